#pragma once

class DressInfo;

namespace flash {
class FlashItem;
}

/// The card that comes out of an egg, with the buttons "ok", "again" and "share".
namespace capsuleCard {

/// Autoreleased. It pops in as soon as it is visible.
flash::FlashItem* getShowItemInfo(const DressInfo& part, bool isLevelUp);

/// Posts the player's luck on the social network.
void share();

}  // namespace capsuleCard
