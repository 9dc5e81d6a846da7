/*
 * Dresses the symbol of one stage with its frame, number and stars, and fills its places with
 * portraits that arrive later. Adding a friend reserves the next slot and hands a load item to the
 * photo service. When that item has loaded, its picture is cut to the mask, framed and put into
 * the reserved slot. The load items count as used slots, so the old ones must be cleared before a
 * new set is added.
 */
#include "FrontEnd/Maps/MapPointItem.h"

#include "DataBase/Rows/PointInfo.h"
#include "Engine/Nodes/ClippingNode.h"
#include "Engine/Nodes/Sprite.h"
#include "Platform/Social/GetFBPhotoShow.h"
#include "Screens/Common/DocumentParts.h"
#include "Toolkit/Labels/StripLabel.h"
#include "flash/SymbolItem.h"

using PointItem = CountryMapScene::PointItem;

namespace {
constexpr int kStars = 3;
constexpr int kFriendSlots = 3;
constexpr float kMaskScale = 0.9F;
constexpr float kMaskThreshold = 0.06F;

constexpr int kSelectedFrame = 0;
constexpr int kOpenFrame = 1;
constexpr int kLockedFrame = 2;

// Slots count from 0 but the symbol's parts from 1, so "star" and 0 give "star1".
std::string numbered(const char* name, int index) {
    return name + std::to_string(index + 1);
}
}  // namespace

/// One player's portrait, on its way to a place beside the stage.
class PointItem::FriendItem : public FBPhotoBaseLoadItem {
public:
    FriendItem(PointItem& point, int slot, const PointPlayerData& player)
        : point_(point), slot_(slot), player_(player) {}

    Node* getShowPos() override { return holder_; }
    long long getFBID() override { return player_.fbID; }
    int getAccountType() override { return player_.accountType; }
    int getUserID() override { return player_.uid; }

    void exeLoad() override {
        FBPhotoBaseLoadItem::exeLoad();
        // If the load left no sprite under this tag, the slot stays as it is.
        if (auto* picture = dynamic_cast<engine::Sprite*>(holder_->getChildByTag(TAG_SHOW_PHOTO)))
            point_.showPortrait(slot_, *picture);
    }

private:
    // A plain reference is enough, because the stage owns this object and so outlives it.
    PointItem& point_;
    int slot_;
    PointPlayerData player_;
    // The node gets no parent here, so this reference is what keeps it alive.
    engine::Ref<Node> holder_{engine::make<Node>()};
};

PointItem::PointItem(flash::SymbolItem& symbol, const PointInfo& info)
    : symbol_(symbol),
      info_(info),
      button_(symbol.findSymbolItem("point_num")),
      numberPlace_(symbol.findSymbolItem("point_num_pos")) {
    setStars(0);
    for (int slot = 0; slot < kFriendSlots; ++slot)
        parts::setShown(&symbol_, numbered("frame", slot), false);
    if (numberPlace_)
        numberPlace_->addChild(parts::digits(std::to_string(info.getPointsID()), "country_number.png"));
}

// Defined here because the owning pointers can delete a FriendItem only where its class is
// complete.
PointItem::~PointItem() = default;

int PointItem::getID() const {
    return info_.getID();
}

engine::Point PointItem::getParkingPlace() const {
    // A symbol without a place for the number parks the aircraft at its own position.
    return (numberPlace_ ? *numberPlace_ : symbol_).getWorldPosition();
}

void PointItem::setSelect(SelectType select) {
    select_ = select;
    // The values of the enum are not the frame numbers: Locked is 0 but stands on frame 2. A cast
    // could not replace this switch.
    switch (select) {
        case SelectType::Selected: symbol_.gotoAndStop(kSelectedFrame); break;
        case SelectType::Open: symbol_.gotoAndStop(kOpenFrame); break;
        case SelectType::Locked: symbol_.gotoAndStop(kLockedFrame); break;
    }
}

void PointItem::setStars(int count) {
    // A count of 2 shows the first two stars and hides the third, so a lower count also takes
    // stars away.
    for (int star = 0; star < kStars; ++star)
        parts::setShown(&symbol_, numbered("star", star), star < count);
}

void PointItem::clearFriends() {
    friends_.clear();
    for (int slot = 0; slot < kFriendSlots; ++slot)
        parts::put(&symbol_, numbered("friend", slot), nullptr);
}

void PointItem::addFriend(GetFBPhotoShow& photos, const PointPlayerData& player) {
    const int slot = static_cast<int>(friends_.size());
    // A fourth friend is dropped. A slot counts as taken from the request on, even if its picture
    // never arrives.
    if (slot >= kFriendSlots) return;
    // The list owns the item before the service gets its plain pointer. When the list grows, only
    // the owning pointers move, so that address stays valid until the friends are cleared.
    photos.setPhotoToShow(friends_.emplace_back(std::make_unique<FriendItem>(*this, slot, player)).get());
}

void PointItem::showPortrait(int slot, engine::Sprite& picture) {
    auto* mask = engine::Sprite::create("image/friend_mask.png");
    mask->setScale(kMaskScale);
    auto* clip = engine::make<engine::ClippingNode>(mask);
    clip->setAlphaThreshold(kMaskThreshold);
    clip->setContentSize(mask->getContentSize());

    // A node can have only one parent, so the picture must leave the load item's holder before it
    // joins the clip.
    picture.removeFromParent();
    const engine::Size size = picture.getContentSize();
    // An empty picture would cause a division by zero. Otherwise each axis is scaled on its own,
    // so a picture of 50 by 100 under a mask of 100 by 100 is stretched to twice its width.
    if (size.width > 0 && size.height > 0) {
        picture.setScaleX(mask->getContentSize().width / size.width);
        picture.setScaleY(mask->getContentSize().height / size.height);
    }
    clip->addChild(&picture);

    // The round frame is a sibling of the clip and not its child, so the mask does not cut it.
    auto* portrait = engine::make<Node>();
    portrait->addChild(clip);
    portrait->addChild(engine::Sprite::create("image/friend_circleframe.png"));
    parts::put(&symbol_, numbered("friend", slot), portrait);
}

bool PointItem::takesTouch(const Node* part, engine::Point point) const {
    // Every named part under the finger is reported, and one tap must not count as several.
    return part == button_ && symbol_.isVisible() && select_ != SelectType::Locked &&
           parts::rectangleOf(*button_).contains(point);
}
