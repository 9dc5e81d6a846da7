#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Server/Records/MailData.h"
#include "Server/Records/NewPlayStatistics.h"
#include "Server/Records/PlayStatistics.h"

// The records of the fake server's store.

/// Amounts come from requests and files, so sums stop at the ends of their range.
inline void addWithinRange(int& total, std::int64_t amount) {
    using Limits = std::numeric_limits<int>;
    total = static_cast<int>(std::clamp<std::int64_t>(total + amount, Limits::min(), Limits::max()));
}

struct FKDBMemberData {
    int id = 0;
    std::string nickname;
};

/// What starts afresh when a fake player is reset.
struct FKDBPlayerProgress {
    bool isMissionPassed = false;
    bool hasTakenDayLogin = false;
    int cookies = 1000;
    int reward = 9999;
    int pcoins = 20;
    int playCount = 0;
    int bodyID = 1;
    int headID = 1;
    int tireID = 1;
    int keys = 5;
    std::optional<int> keyRefillStart;  ///< a `CommonFunc::getSystemTime`
    int level = 1;
    int experience = 0;
    int pointID = 1;
    bool isFirstPurchase = true;
    int tutorialStep = -1;
    bool hasTutorialStars = false;
    bool hasTutorialTire = false;
    std::vector<int> giftRecipients;
};

/// A fake player. Keys, props, tickets, friends and mail are not saved.
class FKDBPlayerData : public FKDBPlayerProgress {
public:
    struct FriendData {
        int uid = 0;
        bool isGiftAvailable = true;
        std::optional<int> giftTime;  ///< a `CommonFunc::getSystemTime`
    };

    void initialize() { static_cast<FKDBPlayerProgress&>(*this) = {}; }

    /// Players count as their own friends.
    bool isFriend(int other) const;
    void sendGiftToFriend(int friendUID, int giftID);

    /// Stars or P-coins, by `GameDefine::ITEM_TYPE`; any other type is no money. A balance may go below 0.
    void addMoney(int type, std::int64_t amount);

    bool isHaveTool(int itemID) const;
    /// Only a positive count makes a new entry.
    void addToolCount(int itemID, int count);
    void addTicketCount(int itemID, int count);

    bool isExistStorage() const;
    void writeToStorage() const;
    /// A file that is missing, cut short or another player's changes nothing.
    void readFromStorage();

    int uid = 0;
    std::uint8_t accountType = 0;
    long long socialID = 0;
    std::map<int, int> tools;
    std::map<int, int> tickets;
    std::vector<int> toolsUsed;
    std::vector<FriendData> friends;
    std::vector<MailData> mails;
    std::string storagePath;  ///< the folder of the player's file

private:
    std::string filePath() const;
};

/// What one player has of one car part.
struct FKDBPlayerDressData {
    /// The count stops at 0, and the attribute follows it.
    void addCount(int pieces);
    /// As for a new player, who owns one piece of each starter part.
    void reset();

    int type = 0;
    int partID = 0;
    int ownerUID = 0;
    int attrType = 0;
    float attrValue = 0;
    bool isBought = false;
    bool isNew = true;
    int count = 0;
    int limitTime = -1;
};

/// How one player has done on one stage.
struct FKDBPlayerRaceData {
    int playerUID = 0;
    int raceID = 0;
    int rank = 0;
    int playCount = 0;
    std::int64_t bestTime = 0;
    std::int8_t stars = 0;
    bool isBought = false;
    bool isNew = true;
    int limitTime = -1;
};

/// The way of playing that every fake opponent shares.
struct FKDBPlayerRaceStatisticsData {
    PlayStatistics links;
    std::optional<NewPlayStatistics> speed = NewPlayStatistics();
};
