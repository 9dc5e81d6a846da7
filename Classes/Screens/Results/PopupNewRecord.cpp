/*
 * Celebrates a new best time and lets the player boast of it. The constructor fills the document,
 * starts its animations and registers for Facebook, all before `create` puts the pop-up on top of
 * its parent. From then on only taps matter: sharing posts a story and leaves the pop-up open,
 * while closing ends it.
 */
#include "Screens/Results/PopupNewRecord.h"

#include "DataBase/GameDefine.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Nodes/Sprite.h"
#include "Platform/Social/CrossFacebook.h"
#include "Screens/Common/DocumentParts.h"
#include "Screens/Common/WallStory.h"
#include "Screens/Results/RaceClock.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

namespace {
// Where the word stands in its holder on the share button.
constexpr engine::Point kShareWordsAt{5, 0};
}  // namespace

PopupNewRecord* PopupNewRecord::create(int minutes, int seconds, int hundredths, Node* parent,
                                       PopupSelectDlg* delegate) {
    auto* popup = engine::make<PopupNewRecord>(RaceClock{minutes, seconds, hundredths}, delegate);
    CommonFunc::addToParentTop(popup, parent);
    return popup;
}

PopupNewRecord::PopupNewRecord(const RaceClock& time, PopupSelectDlg* delegate)
    : ModalPopup("iq_best_record.fl"), delegate_(delegate) {
    loadInterface(time);
    CrossFacebook::setDelegate(this);
}

void PopupNewRecord::loadInterface(const RaceClock& time) {
    engine::Audio::shared().playEffect("sound/highpoint.wav");
    parts::putWords(document(), "info_title", "title/t_bestrecord.png");
    // This word is moved before it is put in its holder, so it needs its own null check; without a
    // picture the button simply stays wordless.
    if (engine::Sprite* share = GameDefine::getWordSprite("btn/t_share.png")) {
        share->setPosition(kShareWordsAt);
        parts::put(document(), "share_pos", share);
    }
    time.show(document());
    document()->playWithCount(1);
    if (flash::SymbolItem* frame = document()->findSymbol("baseframe")) frame->playWithCount(1);
    parts::play(document(), "bear");
    parts::play(document(), "best_icon");
}

void PopupNewRecord::onTap(flash::MySpriteBatchNode& part) {
    if (part.getName() == "share") {
        postWallStory("เราเก่งหรือเธอห่วยความหมายก็เหมือนกันหละ อิอิ",
                      "เบื่อจังเลยได้ที่1 อีกแล้ว! เมื่อไรจะได้เจอคนเก่งๆบ้างเนี่ย");
    } else if (part.getName() == "close") {
        // The delegate is told while the pop-up is still in the tree. Removal may drop the last
        // reference to it, so nothing may touch a member afterwards.
        if (delegate_) delegate_->exeSelect(this, 0);
        removeFromParent();
    }
}
