/*
 * Lets the player read their own invitation code and enter a friend's. A tap on "yes" registers
 * this pop-up with the invite service and sends the typed code. The reply comes back as a result
 * number, which picks the text of a confirmation box. While that box is open the pop-up is locked
 * and both edit boxes are switched off; closing it restores them.
 */
#include "Screens/Friends/PopupInvite.h"

#include <array>

#include "DataBase/DataBase.h"
#include "DataBase/Language/LanguageTextReader.h"
#include "Engine/Base/Log.h"
#include "Screens/Common/DocumentParts.h"
#include "Server/Records/PlayerData.h"
#include "Toolkit/Boxes/PopupConfirm.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"
#include "flash/TextItem.h"

namespace {

constexpr int kOwnCodeCaption = 113;
constexpr int kEntryCaption = 114;
constexpr engine::Color kDefaultTextColor{90, 90, 90};
/// By the server's result number.
constexpr std::array kResultTexts{GameDefine::InfoInviteAccepted, GameDefine::InfoInviteUnknownCode,
                                  GameDefine::InfoInviteAlreadyEntered, GameDefine::InfoInviteOwnCode};

}  // namespace

PopupInvite* PopupInvite::create(Node* parent, PopupMessageDlg* delegate) {
    auto* popup = engine::make<PopupInvite>(delegate);
    CommonFunc::addToParentTop(popup, parent);
    return popup;
}

std::string PopupInvite::getMyInviteCodeString() {
    const PlayerData* player = DataBase::share()->getPlayerData();
    return player ? player->extraText : std::string();
}

PopupInvite::PopupInvite(PopupMessageDlg* delegate)
    : ModalPopup("iq_code.fl"),
      delegate_(delegate),
      ownCode_(addEditBox("mycode")),
      enteredCode_(addEditBox("invitation_code")) {
    // The code is both text and placeholder, so it still shows when the field is emptied during
    // editing.
    if (ownCode_) {
        ownCode_->setText(getMyInviteCodeString());
        ownCode_->setPlaceholder(getMyInviteCodeString());
    }
    parts::putWords(document(), "info_title", "title/t_code.png");
    parts::setText(document(), "code_1", LanguageTextReader::share()->getUI(kOwnCodeCaption));
    parts::setText(document(), "code_2", LanguageTextReader::share()->getUI(kEntryCaption));
    document()->playWithCount(1);
}

// The service holds its listener weakly, so there is nothing to clear here.
PopupInvite::~PopupInvite() {
    engine::logInfo("test");
}

engine::EditBox* PopupInvite::addEditBox(const std::string& field) {
    flash::TextItem* text = document()->findTextItem(field);
    if (!text) return nullptr;
    engine::EditBox* box = text->initEditBox("");
    box->setFontColor(text->getLabel() ? text->getColor() : kDefaultTextColor);
    box->setDelegate(this);
    return box;
}

std::string PopupInvite::setInviteCode() const {
    return enteredCode_ ? enteredCode_->getText() : std::string();
}

void PopupInvite::textChanged(engine::EditBox* box, const std::string& /*text*/) {
    // The own-code box can be tapped and typed in, so each change is undone by writing the code
    // back.
    if (box == ownCode_) box->setText(getMyInviteCodeString());
}

void PopupInvite::onTap(flash::MySpriteBatchNode& part) {
    if (part.getName() == "yes") {
        // The listener must be in place before the request goes out, since the reply is delivered
        // to it.
        InviteServerHandle::singleton()->setDelegate(this);
        InviteServerHandle::singleton()->send_InviteSet(setInviteCode());
    } else if (part.getName() == "no") {
        if (delegate_) delegate_->exeClose(this);
        removeFromParent();
    }
}

void PopupInvite::rec_InviteContent(const std::string& /*code*/, int /*value1*/, int result, int /*value2*/,
                                    int /*value3*/) {
    // The result indexes the table of four texts, so 0 to 3 open a box, while -1 or 4 is dropped
    // without any message.
    if (result < 0 || result >= std::ssize(kResultTexts)) return;
    // One callback serves both buttons of the box, because either answer only dismisses it.
    auto* closed = PopupMessageDlg::create(this, &PopupInvite::popDlgFunCommonClose);
    lock(PopupConfirm::createInfo(this, kResultTexts.at(result), closed, closed));
    allowTyping(false);
}

void PopupInvite::popDlgFunCommonClose(void* popup) {
    unLock(popup);
    // The lock is read after the release, so typing returns only if no other pop-up still holds
    // it.
    allowTyping(!isLock());
}

// Edit boxes hear of a touch before any pop-up does, so the lock does not reach them.
void PopupInvite::allowTyping(bool allowed) {
    for (engine::EditBox* box : {ownCode_, enteredCode_}) {
        if (!box) continue;
        // Editing is ended first, as a box that is being typed in would otherwise keep its input
        // session despite ignoring new touches.
        if (!allowed) box->endEditing();
        box->setTouchEnabled(allowed);
    }
}
