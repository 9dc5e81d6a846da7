/*
 * Holds the list of battle players and the small rules about kinds of piece that the race shares
 * through static members. Since all of it is static, a change made anywhere is seen by every user
 * at once.
 */
#include "Game/GameScene/PlaySetting.h"

#include <algorithm>

#include "DataBase/DataBase.h"
#include "Game/GameScene/Board/NormalDonutType.h"
#include "Server/Records/BattlePlayerData.h"

namespace {
constexpr int kPaintPotTaps = 3;
}

std::vector<std::unique_ptr<BattlePlayerData>> PlaySetting::GameBattlePlayers;

void PlaySetting::ClearGameBattlePlayers() {
    GameBattlePlayers.clear();
}

// Only the two pointers trade places, so the other records keep their order and no record moves in
// memory. Without a match, or with an empty list, nothing changes.
void PlaySetting::SetMyDataAtGameBattlePlayersFirst() {
    const int myID = DataBase::share()->getMyID();
    const auto mine = std::find_if(GameBattlePlayers.begin(), GameBattlePlayers.end(),
                                   [myID](const auto& record) { return record->uid == myID; });
    if (mine != GameBattlePlayers.end()) std::iter_swap(GameBattlePlayers.begin(), mine);
}

void PlaySetting::addMyUseToolIDs(int kind) {
    if (std::ranges::find(MyUseToolIDs, kind) == MyUseToolIDs.end()) MyUseToolIDs.push_back(kind);
}

void PlaySetting::resetLinkData() {
    lineType = NormalDonutType::None;
    linkSpecialType = NormalDonutType::None;
}

int PlaySetting::getUseCount(int kind) {
    return kind == NormalDonutType::PaintPot ? kPaintPotTaps : 1;
}

// This is a range test, so the special kinds must stay contiguous in the enumeration, from
// Lightning to Cross.
bool PlaySetting::isSpecialDonut(int kind) {
    return kind >= NormalDonutType::Lightning && kind <= NormalDonutType::Cross;
}
