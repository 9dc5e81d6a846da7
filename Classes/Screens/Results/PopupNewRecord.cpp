#include "Screens/Results/PopupNewRecord.h"

#include "Engine/Audio/Audio.h"
#include "Platform/Social/CrossFacebook.h"
#include "Screens/Common/DocumentParts.h"
#include "Screens/Common/WallStory.h"
#include "Screens/Results/RaceClock.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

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
    parts::putWords(document(), "share_pos", "btn/t_share.png");
    time.show(document());
    document()->playWithCount(1);
}

void PopupNewRecord::onTap(flash::MySpriteBatchNode& part) {
    if (part.getName() == "share") {
        postWallStory("เราเก่งหรือเธอห่วยความหมายก็เหมือนกันหละ อิอิ",
                      "เบื่อจังเลยได้ที่1 อีกแล้ว! เมื่อไรจะได้เจอคนเก่งๆบ้างเนี่ย");
    } else if (part.getName() == "close") {
        if (delegate_) delegate_->exeSelect(this, 0);
        removeFromParent();
    }
}
