/*
 * Shows the player passing a rival, each side with its place, time, photo and car. `create` builds
 * the pop-up, fills both sides through `showRacer` and only then adds it to the parent. A timer
 * started in the constructor turns the standby animations into a winner and a loser. The photo
 * items and cars are stored in members because they are needed after `showRacer` has returned.
 */
#include "Screens/Results/PopupRankUp.h"

#include <utility>

#include "Engine/Audio/Audio.h"
#include "Game/GameScene/Cars/Car.h"
#include "Platform/Social/CrossFacebook.h"
#include "Screens/Common/DocumentParts.h"
#include "Screens/Common/WallStory.h"
#include "Screens/Results/RaceClock.h"
#include "Server/Records/PlayerData.h"
#include "Toolkit/Labels/StripLabel.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

namespace {

constexpr int kPlaceStripCells = 12;
constexpr float kCarScale = 0.4F;
constexpr float kTickSeconds = 1;

/// The frames of "my_ani" and "enimy_ani", and what each side plays on them.
enum Phase { Racing = 0, Decided = 1 };
constexpr const char* kStandby = "standby";
constexpr const char* kWinnerPlays = "wind";
constexpr const char* kLoserPlays = "lost";

/// Shows the frame of the phase on one side's animation, and plays that frame's part from its start.
void showPhase(flash::FlashItem* document, const char* side, Phase phase, const char* part) {
    flash::SymbolItem* animation = document->findSymbol(side);
    if (!animation) return;
    animation->gotoAndStop(phase);
    // The part is looked up after the frame has been set, and a side that lacks it is left on that
    // frame.
    if (flash::SymbolItem* shown = animation->findSymbolItem(part)) shown->gotoAndPlay(0);
}

void stopStandby(flash::FlashItem* document, const char* side) {
    flash::SymbolItem* animation = document->findSymbol(side);
    if (flash::SymbolItem* standby = animation ? animation->findSymbolItem(kStandby) : nullptr)
        standby->stop();
}

}  // namespace

// Tells the photo loader whose picture to show and where. The ids are copied, so the `PlayerData`
// record need not outlive the call that made the item; the holder is a bare pointer and has to
// stay alive as long as the item is in use.
class PopupRankUp::FBPhotoItem : public FBPhotoBaseLoadItem {
public:
    FBPhotoItem(const PlayerData& racer, Node* holder)
        : holder_(holder), socialID_(racer.fbID), accountType_(racer.accountType), userID_(racer.uid) {}

    Node* getShowPos() override { return holder_; }
    long long getFBID() override { return socialID_; }
    int getAccountType() override { return accountType_; }
    int getUserID() override { return userID_; }

private:
    Node* holder_;
    long long socialID_;
    int accountType_;
    int userID_;
};

// The player's time arrives as finished text, and the number is ignored; the rival's is formatted
// here. The rival stands one place lower: a player at place 4 puts the rival at 5.
PopupRankUp* PopupRankUp::create(Node* parent, std::int64_t /*myTime*/, std::int64_t rivalTime, int place,
                                 const PlayerData* me, const PlayerData* rival, const std::string& myTimeText,
                                 PopupMessageDlg* delegate) {
    auto* popup = engine::make<PopupRankUp>(delegate);
    popup->showRacer("my", me, place, myTimeText);
    popup->showRacer("enimy", rival, place + 1, RaceClock::of(rivalTime).text());
    CommonFunc::addToParentTop(popup, parent);
    return popup;
}

PopupRankUp::PopupRankUp(PopupMessageDlg* delegate) : ModalPopup("iq_rank.fl"), delegate_(delegate) {
    loadIterface();
    CrossFacebook::setDelegate(this);
}

// Stands below `FBPhotoItem`, so that the class is complete where `photos_` destroys its items.
PopupRankUp::~PopupRankUp() = default;

void PopupRankUp::loadIterface() {
    engine::Audio::shared().playEffect("sound/bestsound.wav");
    parts::putWords(document(), "title_pos", "title/t_rank.png");
    parts::putWords(document(), "share_pos", "btn/t_share.png");
    document()->playWithCount(1);
    if (auto* frame = document()->findSymbol("baseframe")) frame->playWithCount(1);
    showPhase(document(), "my_ani", Racing, kStandby);
    showPhase(document(), "enimy_ani", Racing, kStandby);
    schedule("tick", kTickSeconds, [this](float dt) { update(dt); });
}

// Takes one part of a time in seconds: 125 gives 2 as minutes and 5 as seconds.
int PopupRankUp::timeSet(int seconds, TimePart part) {
    constexpr int kSecondsAMinute = 60;
    return part == TimePart::Minutes ? seconds / kSecondsAMinute : seconds % kSecondsAMinute;
}

void PopupRankUp::update(float /*dt*/) {
    // The first second is the race's; from then on the outcome plays again every second.
    if (!std::exchange(hasTicked_, true)) return;
    // Stopping the standby again on later ticks changes nothing.
    stopStandby(document(), "my_ani");
    stopStandby(document(), "enimy_ani");
    // Nothing is compared here: the player's side always wins, so the pop-up fits only a player
    // who has moved up.
    showPhase(document(), "my_ani", Decided, kWinnerPlays);
    showPhase(document(), "enimy_ani", Decided, kLoserPlays);
}

void PopupRankUp::showRacer(const std::string& side, const PlayerData* racer, int place,
                            const std::string& time) {
    flash::SymbolItem* stage = document()->findSymbol(side + "_stage");
    parts::put(stage, "order",
               NumberLabel::create(std::to_string(place), "image", "awards_word.png", kPlaceStripCells));
    parts::setText(stage, "recordtime", time);
    // Place and time are set before this check, so a side without a racer still shows both and
    // lacks only the name, the photo and the car.
    if (!racer || !stage) return;

    parts::setText(stage, "nickname", racer->nickname);
    // The item is stored first, because the photo display gets a bare pointer to it. When the
    // second racer makes the vector grow, only the owning pointers move, so the first item keeps
    // its address.
    photos_.push_back(std::make_unique<FBPhotoItem>(*racer, stage->findSymbolItem("pos")));
    photoShow_.setPhotoToShow(photos_.back().get());

    auto* car = engine::make<Car>(racer->carHeadID, racer->carBodyID, racer->carTireID);
    cars_.emplace_back(car);
    // The car is drawn in a holder of the document, such as "my_car_pos", not inside the stage.
    parts::put(document(), side + "_car_pos", car->createFlash());
    car->setScale(kCarScale);
    car->start();
}

void PopupRankUp::onTap(flash::MySpriteBatchNode& part) {
    if (part.getName() == "share") {
        postWallStory("ขอเวลาอีกหน่อย รับรองแซงที่1 ได้แน่นอน", "ฝีมือสุดยอดไปเลย อีกนิดเดียวก็ได้เป็นแชมป์แล้วสินะ!");
    } else if (part.getName() == "close") {
        // The delegate is told before the removal, while the pop-up it receives is still in the
        // tree.
        if (delegate_) delegate_->exeClose(this);
        removeFromParent();
    }
}
