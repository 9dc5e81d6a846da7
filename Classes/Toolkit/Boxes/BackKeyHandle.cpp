/*
 * Opens a single question when the back key is pressed, and ends the game on yes. `question_`
 * remembers the open box, so that further presses do not stack a second one.
 */
#include "Toolkit/Boxes/BackKeyHandle.h"

#include "DataBase/Language/LanguageTextReader.h"
#include "Engine/App/Director.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Stage.h"
#include "Platform/CommFunc.h"
#include "Toolkit/Boxes/Overlay.h"
#include "Toolkit/Boxes/PopupConfirm.h"

namespace {
constexpr int kLeaveGameText = 25;
}

BackKeyHandle* BackKeyHandle::shared() {
    static auto* const instance = new BackKeyHandle;
    engine::KeypadDispatcher& keypad = engine::Stage::shared().keypad();
    // Checked at every call, so repeated calls do not register it twice, and one that the keypad
    // has dropped is added again.
    if (!keypad.contains(instance)) keypad.add(instance);
    return instance;
}

bool BackKeyHandle::isAsking() const {
    // A box that has left the overlay no longer counts, even when neither button was pressed, so
    // the key can ask again.
    return question_ && Overlay::holds(question_);
}

void BackKeyHandle::onBackKey() {
    engine::logInfo("back key pressed");
    if (isAsking()) return;
    question_ = PopupConfirm::createStrInfo(nullptr, LanguageTextReader::share()->getUI(kLeaveGameText),
                                            PopupMessageDlg::create(this, &BackKeyHandle::backkey_yes),
                                            PopupMessageDlg::create(this, &BackKeyHandle::backkey_no));
    question_->setPosition(engine::Stage::shared().size().center());
    Overlay::addBox(question_);
}

void BackKeyHandle::backkey_yes(void* /*sender*/) {
    // Has to come before `end`, while the game is still running.
    CommFunc::setLocalPushWhenExit();
    engine::Director::shared().end();
}

void BackKeyHandle::backkey_no(void* /*sender*/) {
    engine::logInfo("exit msg box push no !!!");
    question_ = nullptr;
}
