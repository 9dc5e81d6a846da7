/*
 * Creates new players, turns a stored player into the record that the game starts from, and keeps
 * the tutorial's progress. A session's opening message makes all pending changes to the player
 * first (name, calendar reward, props handed back) and builds the record last, so that the record
 * shows them. The part values and the invitation code in it come from helpers that other rules can
 * call too.
 */
#include "LocalServer/Rules/Profile.h"

#include <algorithm>

#include "Engine/Base/Clock.h"
#include "Engine/Text/Utf8.h"
#include "LocalServer/Rules/Daily.h"
#include "LocalServer/Rules/Keys.h"
#include "LocalServer/Rules/Routes.h"
#include "LocalServer/Rules/Shop.h"
#include "LocalServer/Rules/Visit.h"
#include "Server/Messages/PlayerMessages.h"
#include "Server/Messages/ProgressMessages.h"

namespace localserver {
namespace {

using enum GameDefine::ITEM_TYPE;

constexpr int kStartingStars = 500;
constexpr int kStartingPCoins = 30;  // the tutorial's second slot pull can cost 14
constexpr Item kWelcomeGift{ItemStars, 0, 300};
const std::set<int> kFirstFriends{1, 4, 9};

constexpr std::size_t kLongestNickname = 20;  // characters
constexpr int kLastTutorialStep = 51;
// By the step that earns them. `keepTutorialStep` hands each out once per player.
const std::map<int, Item> kTutorialGifts{{13, {ItemStars, 0, 9}}, {20, {ItemTire, 2, 1}}};

bool isControl(char32_t character) {
    constexpr char32_t kLastC0 = 0x1F, kDelete = 0x7F, kLastC1 = 0x9F;
    return character <= kLastC0 || (character >= kDelete && character <= kLastC1);
}

/// What is kept of a typed name: sound UTF-8 (a stray byte becomes U+FFFD, as the record would store it
/// anyway), without control characters or spaces at either end, and no longer than the game shows.
std::string tidyNickname(const std::string& typed) {
    std::u32string name;
    for (const char32_t character : engine::utf8::decode(typed)) {
        // Spaces are dropped only while nothing has been kept yet, so those inside a name stay.
        // What is skipped here does not count towards the length.
        if (isControl(character) || (character == U' ' && name.empty())) continue;
        if (name.size() == kLongestNickname) break;
        name += character;
    }
    // Cutting at the limit can leave a space at the end, so this comes after the loop: a name
    // whose 20th character is a space ends up with 19. For an empty name the position wraps round
    // to 0, and nothing is erased.
    name.erase(name.find_last_not_of(U' ') + 1);
    return engine::utf8::encode(name);
}

void sendRecord(Visit& visit, GM_InitData& message) {
    Player& player = visit.player;
    // The typed name counts only while the player has none; later ones are ignored, and the reply
    // carries the stored name. If nothing of the typed name is left after tidying, the name is
    // made from the player's id.
    if (player.nickname.empty()) player.nickname = tidyNickname(message.nickname);
    if (player.nickname.empty())
        player.nickname = visit.catalog.text("nameless") + " " + std::to_string(player.id);
    // The calendar only shows the reward, so it has to be in the record that the game starts from.
    if (const std::optional<Item> reward = advanceCalendar(visit)) visit.grant(*reward);
    // The game starts afresh from this record, so no race that it asked for is under way.
    player.returnPropsInHand();

    message.nickname = player.nickname;
    message.playerData = recordOf(visit.catalog, player);
}

// Stores the step reached and replies with the step now stored, so a refused step is answered with
// the old one. Once the tutorial is over no message can reopen it. Steps need not come in order.
void keepTutorialStep(Visit& visit, GM_Teaching& message) {
    Player& player = visit.player;
    const int step = message.step;
    const bool isStep = step >= 1 && step <= kLastTutorialStep;
    message.grants.clear();

    if (player.tutorialStep != Player::kTutorialOver && (isStep || step == Player::kTutorialOver)) {
        player.tutorialStep = step;
        const auto gift = kTutorialGifts.find(step);
        // The insertion succeeds only the first time, which keeps a repeated step from paying
        // again: step 13 brings 9 stars once, and then nothing. `isStep` is tested first so that
        // the end mark is not itself entered as a finished step.
        if (isStep && player.finishedSteps.insert(step).second && gift != kTutorialGifts.end()) {
            visit.grant(gift->second);
            BaseItemSendData& grant = message.grants.emplace_back();
            grant.itemType = gift->second.type;
            grant.itemID = gift->second.id;
            grant.itemCount = gift->second.count;
        }
    }
    message.step = player.tutorialStep;
}

}  // namespace

Player newcomer(const Catalog& catalog) {
    Player player;
    player.stars = kStartingStars;
    player.pcoins = kStartingPCoins;
    player.keys = kFullKeys;
    // Whatever a new player has equipped must also be among the parts they own.
    for (std::size_t type = 0; type < player.parts.size(); ++type)
        player.parts[type][player.equipped[type]] = 1;
    player.friends = kFirstFriends;
    player.post({.item = kWelcomeGift,
                 .sender = catalog.text("sender"),
                 .sentAt = engine::Clock::shared().epochSeconds()});
    return player;
}

PlayerData recordOf(const Catalog& catalog, const Player& player) {
    PlayerData record;
    record.uid = player.id;
    record.nickname = player.nickname;
    record.accountType = static_cast<std::uint8_t>(player.accountKind);
    record.cookie = player.stars;
    record.pmoney = player.pcoins;
    record.reward = 0;
    record.actValue = static_cast<std::int16_t>(player.keys);
    record.lv = player.level;
    record.exp = player.exp;
    record.pointID = player.pointID;
    record.playCount = player.playCount;
    record.carTireID = player.equipped[ItemTire];
    record.carBodyID = player.equipped[ItemBody];
    record.carHeadID = player.equipped[ItemHead];
    record.carTireAttrValue = equippedValue(catalog, player, ItemTire);
    record.carBodyAttrValue = equippedValue(catalog, player, ItemBody);
    record.carHeadAttrValue = equippedValue(catalog, player, ItemHead);
    record.ToolData = player.props;
    record.ticketMap = player.tickets;
    record.isShopBonusByItem = player.hasBoughtPCoins ? 1 : 0;
    record.shopBonus = kFirstPurchaseBonus;
    record.pcoinBonusMap = packBonuses(catalog, ItemPCoins);
    record.starBonusMap = packBonuses(catalog, ItemStars);
    record.extraText = invitationCode(player.id);
    record.finishedSteps.assign(player.finishedSteps.begin(), player.finishedSteps.end());
    return record;
}

float equippedValue(const Catalog& catalog, const Player& player, int partType) {
    const int id = player.equipped[partType];
    const auto owned = player.parts[partType].find(id);
    // An equipped part that is missing from the owned ones is valued at 1, the same as a
    // newcomer's.
    return catalog.partValue(partType, id, owned == player.parts[partType].end() ? 1 : owned->second);
}

std::string invitationCode(int playerID) {
    // Depends on the id alone, so it needs no storage: player 12 has the code QF12.
    return "QF" + std::to_string(playerID);
}

void addProfileRules(Routes& routes) {
    routes.on(sendRecord);
    routes.on(keepTutorialStep);
}

}  // namespace localserver
