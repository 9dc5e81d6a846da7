// The fake answers about the player.

#include "DataBase/DataBase.h"
#include "DataBase/Tables/Cells.h"
#include "Game/GameScene/PlaySetting.h"
#include "Server/Fake/Handlers/FKHandlers.h"
#include "Server/Messages/FriendMessages.h"
#include "Server/Messages/PlayerMessages.h"
#include "ZQLib/CommonFunc.h"

namespace {

constexpr int kEventRanks = 99;
// Ranks are drawn from 1 to 99, so 50 of the 99 possible ranks earn the ticket.
constexpr int kLastRankWithNationTicket = 50;
constexpr int kRaceWithAreaTicket = 1;
constexpr int kRaceWithNationTicket = 2;
constexpr int kMoneyPerCoin = 3;
constexpr int kRivalUID = 2;

constexpr int kCalendarDays = 24;
// Lies below kCalendarDays, so whichever day is drawn, the calendar still has days after it.
constexpr int kLatestLoginDay = 12;
constexpr int kCalendarItemIDs = 5;
constexpr int kCalendarItemCount = 4;

constexpr int kFullKeys = 5;
constexpr int kKeysPerPurchase = 5;
constexpr double kRefillMinutes = 300;
constexpr double kMillisecondsPerMinute = 60'000;

// The name comes from one record and the car from the other, so the caller must pass the member
// and the player that share a uid.
FriendBaseData nameAndCarOf(const FKDBMemberData& member, const FKDBPlayerData& player) {
    FriendBaseData record;
    record.uid = player.uid;
    record.nickname = member.nickname;
    record.eqCarBodyID = player.bodyID;
    record.eqCarHeadID = player.headID;
    record.eqCarTireID = player.tireID;
    return record;
}

void giveRecord(const GM_InitData& /*request*/, GM_InitData& reply, FKDBPlayerData& player) {
    reply.playerData = FKPlayerClientClass::newPlayerData(player);
    // Copied from the finished record, so the two places that hold the name in the reply agree.
    reply.nickname = reply.playerData.nickname;
    player.writeToStorage();
}

void equip(const GM_UpdateDress& request, GM_UpdateDress& reply, FKDBPlayerData& player) {
    reply.isRequest = true;
    // Each chain runs from right to left: the player takes the requested part, then the reply
    // repeats what the player now has.
    reply.carBodyID = player.bodyID = request.carBodyID;
    reply.carTireID = player.tireID = request.carTireID;
    reply.carHeadID = player.headID = request.carHeadID;
    for (const auto& [type, id] : request.dressPairs) {
        // Parts that the store does not hold for this player are skipped.
        if (FKDBPlayerDressData* part = fakeStore().getPlayerDress(player.uid, type, id)) part->isNew = false;
    }
}

// Reads the race from the reply, not from the request, so raceID must be filled in before the
// call. Race 1 gives its ticket at any rank, race 2 at ranks 1 to 50; other races leave ticketType
// as it was.
void rankEventRace(GM_Result& reply) {
    reply.pvpRank = fakeStore().random.between(1, kEventRanks);
    if (reply.raceID == kRaceWithAreaTicket) reply.ticketType = GameDefine::ItemAreaTicket;
    if (reply.raceID == kRaceWithNationTicket && reply.pvpRank <= kLastRankWithNationTicket)
        reply.ticketType = GameDefine::ItemNationTicket;
}

/// True for a level-up. The step to the highest level does not count as one.
bool settleLevel(FKDBPlayerData& player) {
    const DataBase* tables = DataBase::share();
    // One call raises the level by one at most, and the surplus is dropped. If the level needs 100
    // and the player has 130, the next level starts from 0, not from 30.
    if (player.experience < tables->getUpgradeExp(player.level)) return false;
    // With a highest level of 10, level 8 becomes 9 and returns true, while level 9 falls through
    // to the lines below.
    if (player.level < tables->getMaxLV() - 1) {
        ++player.level;
        player.experience = 0;
        return true;
    }
    // At the top the experience is pinned to the full amount for that level. Later gains are cut
    // back to it here, so they do not pile up.
    player.level = tables->getMaxLV();
    player.experience = tables->getUpgradeExp(player.level);
    return false;
}

/// True for a new best time. The run time is taken as it comes, although the store began in milliseconds.
bool keepBest(const GM_Result& request, FKDBPlayerRaceData& race) {
    // A worse run never takes stars away.
    race.stars = std::max(race.stars, request.star);
    // An equal time is no record, since the comparison is strict.
    const bool isFaster = request.runTime < static_cast<float>(race.bestTime);
    if (isFaster) race.bestTime = cells::truncate(request.runTime);
    return isFaster;
}

/// The chance is drawn for every stage race, whether or not the store holds the rival.
void nameRival(GM_Result& reply) {
    reply.hasRival = reply.raceID != 0 && fakeStore().random.oneIn(3);
    const FKDBPlayerData* rival = fakeStore().getPlayer(kRivalUID);
    if (!rival) return;
    reply.rivalData.uid = rival->uid;
    reply.rivalData.accountType = rival->accountType;
    reply.rivalData.fbID = rival->socialID;
    reply.rivalData.carBodyID = rival->bodyID;
    reply.rivalData.carHeadID = rival->headID;
    reply.rivalData.carTireID = rival->tireID;
}

void takeResult(const GM_Result& request, GM_Result& reply, FKDBPlayerData& player) {
    // Must come first: rankEventRace and nameRival both decide by reply.raceID.
    reply.raceID = request.raceID;
    reply.requestFlag = request.requestFlag;
    reply.isWin = request.isWin;
    reply.raceType = request.raceType;
    if (request.raceType == PlaySetting::EventRace) rankEventRace(reply);
    // Every opponent that opponentOf builds gets these figures, so the fake racers play the way
    // this last run was played.
    if (request.statistics && fakeStore().raceStatistics)
        fakeStore().raceStatistics->speed = request.statistics;

    const PointInfo* stage = DataBase::share()->getPointInfo(request.raceID);
    // An unknown race or a lost one leaves reply.exp untouched, and the steps below then add just
    // that.
    if (stage && request.isWin) reply.exp = stage->exp;
    addWithinRange(player.experience, reply.exp);
    // Needs the new experience, and must run before newLV is read, because it may change the
    // level.
    reply.isLevelUp = settleLevel(player);
    reply.newLV = player.level;

    if (request.isRankFirst) addWithinRange(player.pointID, 1);
    if (FKDBPlayerRaceData* race = fakeStore().getPlayerRace(player.uid, request.raceID))
        reply.isNewRecord = keepBest(request, *race);
    reply.moneyType = GameDefine::ItemStars;
    // Widened before multiplying, so a large gameMoney cannot overflow int; addWithinRange then
    // stops the sum at the int limits.
    addWithinRange(reply.money, std::int64_t{request.gameMoney} * kMoneyPerCoin);
    nameRival(reply);
    player.writeToStorage();
}

void announce(const GM_Announce& /*request*/, GM_Announce& reply) {
    reply.announcements = fakeStore().getAnnounce();
}

void listFriendGifts(const GM_FriendGift& /*request*/, GM_FriendGift& reply) {
    reply.clearFriendGiftDatas();
}

void giveCalendar(const GM_DayLogin& /*request*/, GM_DayLogin& reply, FKDBPlayerData& player) {
    reply.loginDay = fakeStore().random.between(1, kLatestLoginDay);
    // Hands back the old flag while setting it. The first request is told false, later ones true,
    // until the player is reset.
    reply.isReceived = std::exchange(player.hasTakenDayLogin, true);
    for (int index = 0; index < kCalendarDays; ++index) {
        DayData& day = reply.days.emplace_back();
        day.day = index + 1;
        day.itemType = fakeStore().random.oneIn(2) ? GameDefine::ItemStars : GameDefine::ItemPCoins;
        // Runs through 1 to 5 over and over: index 4 gives 5, index 5 gives 1 again, index 7 gives
        // 3.
        day.itemID = index % kCalendarItemIDs + 1;
        day.itemCount = kCalendarItemCount;
    }
    player.writeToStorage();
}

/// The time that is left until the next key; -1 while the keys are full.
int runRefillClock(FKDBPlayerData& player) {
    if (player.keys >= kFullKeys) {
        // Forgets the old start, so that the wait begins anew when the keys next drop below full.
        player.keyRefillStart.reset();
        return -1;
    }
    // The clock starts when the state is first asked for with keys short, not at the moment a key
    // is spent.
    if (!player.keyRefillStart) player.keyRefillStart = CommonFunc::getSystemTime();
    // Counted in minutes. After 5,400,000 milliseconds, which are 90 minutes, 210 of the 300 are
    // left; the cast below drops any fraction.
    const double left =
        kRefillMinutes - CommonFunc::millisecondsSince(*player.keyRefillStart) / kMillisecondsPerMinute;
    if (left <= 0) ++player.keys;
    return static_cast<int>(left);
}

void handleKeys(const GM_updateAct& request, GM_updateAct& reply, FKDBPlayerData& player) {
    if (request.kind == GM_updateAct::kBuyKeys && player.pcoins >= request.price) {
        player.addMoney(GameDefine::ItemPCoins, -std::int64_t{request.price});
        // Purchases may go past kFullKeys: 3 keys become 8. That is why runRefillClock tests for
        // at least the full number rather than for equality.
        player.keys += kKeysPerPurchase;
    }
    if (request.kind == GM_updateAct::kSpendKey) player.keys = std::max(player.keys - 1, 0);
    // Runs before actValue is read, since the clock can change the number of keys.
    if (request.kind == GM_updateAct::kAskState) reply.nextTime = runRefillClock(player);
    reply.kind = request.kind;
    reply.actValue = static_cast<std::int16_t>(player.keys);
    reply.pmoney = player.pcoins;
    player.writeToStorage();
}

void useTools(const GM_UseTools& request, GM_UseTools& reply, FKDBPlayerData& player) {
    for (const int id : request.toolIDs) {
        const SpecialInfo* row = DataBase::share()->getSpecialInfo(id);
        // A tool in stock is used up before cookies are spent, even if the table has no row for
        // it. The test is repeated for each id, so with one piece left and the same id sent twice,
        // the first comes from stock and the second is bought.
        if (player.isHaveTool(id)) {
            player.addToolCount(id, -1);
        } else if (row && player.cookies >= row->money) {
            player.cookies -= row->money;
            reply.costCookie += row->money;
        } else {
            // Neither in stock nor affordable: the tool is left out of the reply, and the
            // remaining ids are still tried.
            continue;
        }
        reply.toolIDs.push_back(id);
    }
    // Holds the tools that were really granted, replacing those of the race before. opponentOf
    // later shows them as the player's tools.
    player.toolsUsed = reply.toolIDs;
    player.writeToStorage();
}

void handleMail(const GM_MailSystem& request, GM_MailSystem& reply, FKDBPlayerData& player) {
    reply.mode = request.mode;
    reply.mailIDs = request.mailIDs;
    // Listing returns early and changes nothing. Any other mode goes on to take the named mails
    // out of the box.
    if (request.mode == GM_MailSystem::kListMails) {
        reply.mails = player.mails;
        return;
    }
    for (const std::int64_t id : request.mailIDs) {
        // A mail is erased once it is handled, so an id sent twice finds nothing the second time
        // and gives no second key.
        const auto mail = std::ranges::find(player.mails, id, &MailData::mailID);
        if (mail == player.mails.end()) continue;
        // Only key mails have an effect beyond their removal, and the key is added even when the
        // player is already full.
        if (mail->itemType == GameDefine::ItemKey) ++player.keys;
        player.mails.erase(mail);
    }
}

}  // namespace

// Some of these handlers take the player's record and others do without it; answer accepts both
// shapes.
FKPlayerClientClass::FKPlayerClientClass() {
    answer(giveRecord);
    answer(equip);
    answer(takeResult);
    answer(announce);
    answer(handleKeys);
    answer(listFriendGifts);
    answer(giveCalendar);
    answer(useTools);
    answer(handleMail);
}

// Builds the client's view of a player from the player's own record and from the store, which
// supplies the name, the values of the equipped parts and the shop bonuses. The ranking in the
// race handlers uses it too, so a change here reaches both replies.
PlayerData FKPlayerClientClass::newPlayerData(const FKDBPlayerData& player) {
    PlayerData record;
    record.uid = player.uid;
    record.nickname = fakeStore().getNickname(player.uid);
    record.cookie = player.cookies;
    record.reward = player.reward;
    record.pmoney = player.pcoins;
    record.playCount = player.playCount;
    record.carBodyID = player.bodyID;
    record.carHeadID = player.headID;
    record.carTireID = player.tireID;
    record.carHeadAttrValue = fakeStore().getEquippedAttrValue(player, GameDefine::ItemHead);
    record.carBodyAttrValue = fakeStore().getEquippedAttrValue(player, GameDefine::ItemBody);
    record.carTireAttrValue = fakeStore().getEquippedAttrValue(player, GameDefine::ItemTire);
    record.exp = player.experience;
    record.lv = player.level;
    record.pointID = player.pointID;
    record.shopBonus = fakeStore().firstPurchaseBonus;
    // The flag is turned round: 1 once the first purchase has been made.
    record.isShopBonusByItem = player.isFirstPurchase ? 0 : 1;
    record.pcoinBonusMap = fakeStore().shopBonus;
    record.ToolData = player.tools;
    record.ticketMap = player.tickets;
    for (const auto& entry : player.friends) {
        const FKDBMemberData* member = fakeStore().getMember(entry.uid);
        const FKDBPlayerData* other = fakeStore().getPlayer(entry.uid);
        // A friend needs both records, for the name and for the car. Entries that lack one are
        // left out, so the list can be shorter than player.friends.
        if (member && other) record.friendList.push_back(nameAndCarOf(*member, *other));
    }
    return record;
}
