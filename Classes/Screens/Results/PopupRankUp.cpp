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

/// The frames of "my_ani" and "enimy_ani".
enum Phase { Racing = 0, Decided = 1 };

void showPhase(flash::FlashItem* document, Phase phase) {
    parts::showFrame(document, "my_ani", phase);
    parts::showFrame(document, "enimy_ani", phase);
}

}  // namespace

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

PopupRankUp::~PopupRankUp() = default;

void PopupRankUp::loadIterface() {
    engine::Audio::shared().playEffect("sound/bestsound.wav");
    parts::putWords(document(), "title_pos", "title/t_rank.png");
    parts::putWords(document(), "share_pos", "btn/t_share.png");
    document()->playWithCount(1);
    if (auto* frame = document()->findSymbol("baseframe")) frame->playWithCount(1);
    showPhase(document(), Racing);
    schedule("tick", kTickSeconds, [this](float dt) { update(dt); });
}

int PopupRankUp::timeSet(int seconds, TimePart part) {
    constexpr int kSecondsAMinute = 60;
    return part == TimePart::Minutes ? seconds / kSecondsAMinute : seconds % kSecondsAMinute;
}

void PopupRankUp::update(float /*dt*/) {
    if (std::exchange(hasTicked_, true)) showPhase(document(), Decided);
}

void PopupRankUp::showRacer(const std::string& side, const PlayerData* racer, int place,
                            const std::string& time) {
    flash::SymbolItem* stage = document()->findSymbol(side + "_stage");
    parts::put(stage, "order",
               NumberLabel::create(std::to_string(place), "image", "awards_word.png", kPlaceStripCells));
    parts::setText(stage, "recordtime", time);
    if (!racer || !stage) return;

    parts::setText(stage, "nickname", racer->nickname);
    photos_.push_back(std::make_unique<FBPhotoItem>(*racer, stage->findSymbolItem("pos")));
    photoShow_.setPhotoToShow(photos_.back().get());

    auto* car = engine::make<Car>(racer->carHeadID, racer->carBodyID, racer->carTireID);
    cars_.emplace_back(car);
    parts::put(document(), side + "_car_pos", car->createFlash());
    car->setScale(kCarScale);
    car->start();
}

void PopupRankUp::onTap(flash::MySpriteBatchNode& part) {
    if (part.getName() == "share") {
        postWallStory("ขอเวลาอีกหน่อย รับรองแซงที่1 ได้แน่นอน", "ฝีมือสุดยอดไปเลย อีกนิดเดียวก็ได้เป็นแชมป์แล้วสินะ!");
    } else if (part.getName() == "close") {
        if (delegate_) delegate_->exeClose(this);
        removeFromParent();
    }
}
