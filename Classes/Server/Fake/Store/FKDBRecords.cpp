/*
 * Changes the fake server's records and moves players to and from their files. Sums go through
 * addWithinRange, so they stop at the int limits. Writing and reading share one list of fields,
 * which fixes the layout of the file. A player's path is built from storagePath and uid, so both
 * must be set before any file call. Car parts are not written here; they recompute their attribute
 * whenever their count changes.
 */
#include "Server/Fake/Store/FKDBRecords.h"

#include "DataBase/DataBase.h"
#include "DataBase/ParameterInfo.h"
#include "Engine/Files/Files.h"
#include "flash/Save/IFStream.h"
#include "flash/Save/OFStream.h"

namespace {

constexpr int kStarterPartID = 1;

void addItems(std::map<int, int>& counts, int itemID, int count) {
    // Taking 1 from an item that was never owned does nothing, while adding 3 creates the entry at
    // 0 and raises it to 3.
    if (count > 0 || counts.contains(itemID)) addWithinRange(counts[itemID], count);
}

/// Calls `use` with the fields of a player's file, in their order.
template <class Player, class Use>
void withStoredFields(Player& player, Use use) {
    use(player.uid, player.isMissionPassed, player.hasTakenDayLogin, player.accountType, player.socialID,
        player.cookies, player.reward, player.pcoins, player.playCount, player.bodyID, player.headID,
        player.tireID, player.level, player.experience, player.pointID, player.isFirstPurchase,
        player.tutorialStep, player.hasTutorialStars, player.hasTutorialTire);
}

}  // namespace

bool FKDBPlayerData::isFriend(int other) const {
    return other == uid || std::ranges::find(friends, other, &FriendData::uid) != friends.end();
}

void FKDBPlayerData::sendGiftToFriend(int friendUID, int /*giftID*/) {
    if (std::ranges::find(giftRecipients, friendUID) == giftRecipients.end())
        giftRecipients.push_back(friendUID);
}

void FKDBPlayerData::addMoney(int type, std::int64_t amount) {
    if (type == GameDefine::ItemStars) addWithinRange(cookies, amount);
    if (type == GameDefine::ItemPCoins) addWithinRange(pcoins, amount);
}

bool FKDBPlayerData::isHaveTool(int itemID) const {
    const auto tool = tools.find(itemID);
    return tool != tools.end() && tool->second > 0;
}

void FKDBPlayerData::addToolCount(int itemID, int count) {
    addItems(tools, itemID, count);
}

void FKDBPlayerData::addTicketCount(int itemID, int count) {
    addItems(tickets, itemID, count);
}

std::string FKDBPlayerData::filePath() const {
    // No separator is added, so storagePath must bring its own at the end.
    return storagePath + "FKDBPlayer" + std::to_string(uid) + ".resdb";
}

bool FKDBPlayerData::isExistStorage() const {
    return engine::files::exists(filePath());
}

void FKDBPlayerData::writeToStorage() const {
    flash::OFStream file;
    if (file.openFile(filePath())) withStoredFields(*this, [&](auto... fields) { (file << ... << fields); });
}

void FKDBPlayerData::readFromStorage() {
    flash::IFStream file;
    if (!isExistStorage() || !file.openFile(filePath())) return;
    // Reads into a copy, so a failure halfway leaves the player whole. The copy also carries over
    // the fields that the file lacks, such as tools and friends.
    FKDBPlayerData stored = *this;
    withStoredFields(stored, [&](auto&... fields) { (file >> ... >> fields); });
    if (file && stored.uid == uid) *this = std::move(stored);
}

void FKDBPlayerDressData::addCount(int pieces) {
    addWithinRange(count, pieces);
    count = std::max(count, 0);
    attrType = DressInfo::getAttrOfType(type);
    attrValue = 0;
    const DressInfo* row = DataBase::share()->getDressInfo(type, partID);
    if (!row || count == 0) return;
    // The first piece gives the plain bonus, and further ones add to it up to maxUpgrade. With a
    // bonus of 10, an equiprepeat of 0.1 and a maxUpgrade of 5, 3 pieces give 10 * (1 + 2 * 0.1) =
    // 12, and 8 pieces count as 5 and give 14.
    const auto repeats = static_cast<float>(std::min(count, row->maxUpgrade) - 1);
    attrValue = row->getBonus(attrType) * (1 + repeats * ParameterInfo::shared()->equiprepeat);
}

void FKDBPlayerDressData::reset() {
    *this = {.type = type, .partID = partID, .ownerUID = ownerUID};
    // The assignment above has set the count to 0, so this leaves exactly one piece and works out
    // its value.
    if (partID == kStarterPartID) addCount(1);
}
