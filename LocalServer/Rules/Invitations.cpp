/*
 * Rewards a player for bringing others in: by adding friends, inviting people, sharing, and
 * entering another player's code. The first three have separate counts but climb the same tiers,
 * and rewardTiers compares a count before and after a change, so that each tier pays once. Rewards
 * are posted as mail and not put into the purse. A code rewards both sides, and an inviter who is
 * a person is saved here, being a different record from the sender's.
 */
#include "LocalServer/Rules/Invitations.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "LocalServer/Rules/ComputerPlayers.h"
#include "LocalServer/Rules/Profile.h"
#include "LocalServer/Rules/Routes.h"
#include "LocalServer/Rules/Visit.h"
#include "LocalServer/Storage/Store.h"
#include "Server/Messages/FriendMessages.h"

namespace localserver {
namespace {

using enum GameDefine::ITEM_TYPE;

struct Tier {
    int count;
    Item reward;
};

// The counts and the week are what the game's rewards pop-up tells the player.
constexpr std::array<Tier, 6> kTiers{{{5, {ItemStars, 0, 300}},
                                      {15, {ItemPCoins, 0, 10}},
                                      {20, {ItemStars, 0, 1000}},
                                      {30, {ItemPCoins, 0, 30}},
                                      {50, {ItemTire, 13, 1}},
                                      {100, {ItemBody, 16, 1}}}};
constexpr std::int64_t kRewardLifetime = std::int64_t{7} * 24 * 60 * 60;

constexpr Item kCodeReward{ItemPCoins, 0, 10};
// Well above the last tier of 100, so the cap bounds what is stored without costing a reward.
constexpr std::size_t kMostInvited = 1000;
constexpr std::size_t kLongestSocialID = 64;

// The game receives these as numbers, from 0 for Accepted to 3 for OwnCode, so their order must
// stay.
enum class CodeResult { Accepted, Unknown, AlreadyEntered, OwnCode };

// Gives how many tiers a count has reached: 4 gives 0 and 17 gives 2. The result also serves as
// the index of the next tier, which holds only while kTiers is in rising order.
int tierOf(int count) {
    return static_cast<int>(
        std::ranges::count_if(kTiers, [count](const Tier& tier) { return count >= tier.count; }));
}

void describeInvitations(const Invitations& invitations, GM_FriendInvite& reply) {
    for (const Tier& tier : kTiers) {
        GameSetData& row = reply.inviteSettings.emplace_back();
        row.type = tier.reward.type;
        row.info_value = tier.reward.id;
        row.info_value2 = tier.reward.count;
    }
    // The values go in pairs, a count and the tiers it has reached: 17 friends are sent as 17 and
    // 2.
    reply.inviteValue1 = invitations.friendsAdded;
    reply.inviteValue2 = tierOf(reply.inviteValue1);
    reply.inviteValue3 = static_cast<int>(invitations.invitedIDs.size());
    reply.inviteValue4 = tierOf(reply.inviteValue3);
    reply.inviteValue5 = invitations.shares;
    reply.inviteValue6 = tierOf(reply.inviteValue5);
    reply.inviteFlag = true;
}

/// Each person counts once. Gives the number of new ones.
int countInvited(Visit& visit, const std::vector<std::string>& ids) {
    // The set drops repeats, so the growth in its size is the number of new people. Empty or
    // overlong ids, and those beyond the cap, are passed over without an error.
    auto& invited = visit.player.invitations.invitedIDs;
    const int before = static_cast<int>(invited.size());
    for (const std::string& id : ids) {
        if (!id.empty() && id.size() <= kLongestSocialID && invited.size() < kMostInvited) invited.insert(id);
    }
    const int after = static_cast<int>(invited.size());
    rewardTiers(visit, before, after);
    return after - before;
}

/// Nobody can tell whether a share reached anyone, so one a day counts.
int countShare(Visit& visit) {
    // The mark is part of the daily state, so turnDay clears it. A second share on the same day
    // changes nothing and returns 0.
    if (std::exchange(visit.player.today.shared, true)) return 0;
    const int shares = ++visit.player.invitations.shares;
    rewardTiers(visit, shares - 1, shares);
    return 1;
}

void actOnInvitations(Visit& visit, GM_FriendInvite& message) {
    // A friend who was added has been counted by the friend request itself.
    if (message.mode == GM_FriendInvite::kAskState)
        describeInvitations(visit.player.invitations, message);
    else if (message.mode == GM_FriendInvite::kInvitationsSent)
        message.modeValue = countInvited(visit, message.invitedIDs);
    else if (message.mode == GM_FriendInvite::kMessengerShare)
        message.modeValue = countShare(visit);
}

/// The named player, or computer player, whose code that is.
std::optional<Player> inviterOf(const Visit& visit, const std::string& code) {
    constexpr std::size_t kPrefix = 2;  // before the id
    int id = 0;
    // The bound keeps the pointer inside a code shorter than the prefix, which then fails for want
    // of digits.
    const char* digits = code.data() + std::min(code.size(), kPrefix);
    const auto [end, error] = std::from_chars(digits, code.data() + code.size(), id);
    // The number must reach to the end of the code. Making the code again from the id catches a
    // wrong prefix and any other spelling of the same number.
    if (error != std::errc() || end != code.data() + code.size() || invitationCode(id) != code ||
        id == visit.player.id)
        return std::nullopt;
    std::optional<Player> inviter = visit.findPlayer(id);
    if (!inviter || inviter->nickname.empty()) return std::nullopt;
    return inviter;
}

CodeResult redeem(Visit& visit, std::string code) {
    // Spaces and lower case are forgiven, so "ab 12" is read as "AB12". The letter is taken as
    // unsigned because toupper is undefined for negative values.
    std::erase(code, ' ');
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::toupper(letter); });
    if (code == invitationCode(visit.player.id)) return CodeResult::OwnCode;
    if (visit.player.invitations.codeEntered) return CodeResult::AlreadyEntered;

    std::optional<Player> inviter = inviterOf(visit, code);
    if (!inviter) return CodeResult::Unknown;
    // Set only once the inviter is known, so a mistyped code does not use up the single chance.
    visit.player.invitations.codeEntered = true;
    visit.player.post(visit.systemMail(kCodeReward));
    if (!isComputerPlayer(inviter->id)) {
        inviter->post(visit.systemMail(kCodeReward));
        visit.store.save(*inviter);
    }
    return CodeResult::Accepted;
}

void enterCode(Visit& visit, GM_Invite& message) {
    message.inviteResult = static_cast<int>(redeem(visit, message.inviteCode));
}

}  // namespace

void rewardTiers(Visit& visit, int before, int after) {
    // Pays for every tier passed, even several at once: from 14 to 31 posts the rewards for 15, 20
    // and 30. If no tier was passed, the loop does not run.
    for (int tier = tierOf(before); tier < tierOf(after); ++tier) {
        Mail mail = visit.systemMail(kTiers.at(tier).reward);
        mail.expiresAt = visit.now + kRewardLifetime;
        visit.player.post(mail);
    }
}

void addInvitationRules(Routes& routes) {
    routes.on(actOnInvitations);
    routes.on(enterCode);
}

}  // namespace localserver
