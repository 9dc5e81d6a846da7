#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace localserver {

/// So many of one thing. `type` is a `GameDefine::ITEM_TYPE`; `id` matters for car parts and props.
struct Item {
    int type = 0;
    int id = 0;
    int count = 0;
};

struct Mail {
    Item item;
    std::string sender;
    int senderID = 0;  ///< 0 for the game itself
    std::int64_t id = 0;
    std::int64_t sentAt = 0;
    std::int64_t expiresAt = 0;  ///< 0 for never
};

struct RaceRecord {
    int plays = 0;
    int bestMilliseconds = 0;  ///< 0 until the race has been won
    int stars = 0;
};

/// What starts afresh every day.
struct Today {
    int day = -1;
    int missionID = 0;
    int missionProgress = 0;
    bool slotPulled = false;
    bool shared = false;
    std::set<int> keysSentTo;
};

/// The 24 days of log-in rewards. A day without a visit does not count.
struct Calendar {
    int lastDay = -1;   ///< on which a reward was last granted
    int position = 0;   ///< of that reward, from 1
    bool shown = true;  ///< the player has been told of it
};

struct Invitations {
    int friendsAdded = 0;
    std::set<std::string> invitedIDs;
    int shares = 0;
    bool codeEntered = false;
};

/// All that the server knows of one player. Times are seconds since 1970.
struct Player {
    static constexpr int kTutorialNotStarted = -1;
    static constexpr int kTutorialOver = 99999;

    int id = 0;
    int accountKind = 0;
    std::string nickname;  ///< empty until chosen

    int stars = 0;
    int pcoins = 0;
    int keys = 0;
    std::int64_t keyClock = 0;  ///< when the wait for the next free key began
    int level = 1;
    int exp = 0;
    int pointID = 1;  ///< the first stage not yet won

    /// By part type (tire, body, head): the copies owned of each part, and the part in use.
    std::array<std::map<int, int>, 3> parts;
    std::array<int, 3> equipped{1, 1, 1};
    std::map<int, int> props;
    std::map<int, int> tickets;
    bool hasBoughtPCoins = false;

    /// Taken for the race that was asked for last, until its key is spent. Should that race never begin,
    /// they go back among the props.
    std::vector<int> propsInHand;
    bool racePaid = false;  ///< a key was spent, and no result has been paid for it yet
    int enteredEvent = 0;   ///< the event race for which a ticket was taken
    /// By race type (stage, event), then by race id.
    std::array<std::map<int, RaceRecord>, 2> records;
    int playCount = 0;

    int tutorialStep = kTutorialNotStarted;  ///< the last one finished
    std::set<int> finishedSteps;
    bool tutorialSlotCollected = false;

    Today today;
    bool slotOwed = false;  ///< pulled and not yet collected; it outlasts the day
    Calendar calendar;
    std::map<int, std::int64_t> advertsHiddenAt;  ///< by advert id
    std::set<int> friends;
    Invitations invitations;
    std::vector<Mail> mailbox;
    std::int64_t lastMailID = 0;

    /// Gives back the props of a race that never began.
    void returnPropsInHand() {
        for (const int id : std::exchange(propsInHand, {}))
            ++props[id];
    }

    /// Puts a mail into the mailbox under a new id.
    void post(Mail mail) {
        mail.id = ++lastMailID;
        mailbox.push_back(std::move(mail));
    }
};

}  // namespace localserver
