/*
 * Carries a choice from the touch to the reply. Beginning records and reports the choice and opens
 * a wait; ending hides the frame, closes the wait and reports again. `idle_` tells whether a wait
 * is open, and the busy indicator also serves as the owner of the lock held meanwhile.
 */
#include "Toolkit/Popups/PopupTemplateIO.h"

#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

namespace {
constexpr const char* kAutoLockTimer = "autoLockLoading";
}

void PopupTemplateIO::beginInputWithSelect(int index) {
    selection_ = index;
    if (beginSelectDlg) beginSelectDlg->exeSelect(this, index);
    openLoading();
}

void PopupTemplateIO::endInputAndClosePopupWithSelect(int index) {
    if (frame_) {
        frame_->setVisible(false);
        frame_->setSymbolActionListener(nullptr);
    }
    closeLoading();
    if (endSelectDlg) endSelectDlg->exeSelect(this, index);
}

void PopupTemplateIO::openLoading() {
    // Only the first opening clears older locks; a repeated call during the wait keeps those taken
    // since.
    if (std::exchange(idle_, false)) unLockAll();
    if (!loading) return;
    CommonFunc::addToParentTop(loading, this);
    loading->start();
    scheduleOnce(kAutoLockTimer, 0, [this](float) { autoLockLoading(); });
}

void PopupTemplateIO::autoLockLoading() {
    lock(loading.get());
}

void PopupTemplateIO::closeLoading() {
    idle_ = true;
    // A lock that came after the wait had ended would have nobody to undo it.
    unschedule(kAutoLockTimer);
    if (!loading) return;
    unLock(loading.get());
    loading->close();
}

void PopupTemplateIO::lock(void* owner) {
    addLockSymbleItemAction(frame_, this);
    LockClass::lock(owner);
}
