/*
 * Fills a level-up document once, in the constructor, and from then on only waits for a tap on its
 * close part. The level and coin figures become images or text at that moment, so a later change
 * to the player's record does not reach an open pop-up.
 */
#include "Screens/Results/PopupUpgrade.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Nodes/Sprite.h"
#include "Screens/Common/DocumentParts.h"
#include "Toolkit/Labels/StripLabel.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

PopupUpgrade* PopupUpgrade::create(Node* parent, int level, int pCoins, int /*keys*/,
                                   PopupMessageDlg* delegate) {
    auto* popup = engine::make<PopupUpgrade>(level, pCoins, delegate);
    CommonFunc::addToParentTop(popup, parent);
    return popup;
}

PopupUpgrade::PopupUpgrade(int level, int pCoins, PopupMessageDlg* delegate)
    : ModalPopup("iq_upgrade.fl"), delegate_(delegate) {
    loadIterface(level, pCoins);
}

void PopupUpgrade::loadIterface(int level, int pCoins) {
    engine::Audio::shared().playEffect("sound/bestsound.wav");
    parts::putWords(document(), "info_title", "title/t_lv.png");
    parts::put(document(), "lv_pos", parts::digits(std::to_string(level), "up_number.png"));
    parts::put(document(), "pcoin_icon", engine::Sprite::create("image/upgrade_pcoin_icon.png"));
    parts::play(document(), "up_icon");
    parts::setText(document(), "picon_num", std::to_string(pCoins));
    parts::put(document(), "key_icon", engine::Sprite::create("image/upgrade_key_icon.png"));
    parts::setText(document(), "key_num", "MAX");
    document()->playWithCount(1);
    parts::play(document(), "animation");
}

void PopupUpgrade::onTap(flash::MySpriteBatchNode& part) {
    if (part.getName() != "close") return;
    // The delegate hears of the close while the pop-up is still in its parent. On a result screen
    // this call already opens the next follow-up, so that one is made before this one leaves.
    if (delegate_) delegate_->exeClose(this);
    removeFromParent();
}
