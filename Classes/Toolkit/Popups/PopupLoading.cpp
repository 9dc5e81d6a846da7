/*
 * Shows a looping document as a busy sign and tells its delegate of each start and close. A start
 * may also lock a screen, with the indicator itself as owner, and `close` gives that lock back
 * before the delegate hears no. Closing hides the document but leaves the indicator with its
 * parent.
 */
#include "Toolkit/Popups/PopupLoading.h"

#include "Toolkit/Lock/LockClass.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

namespace {
constexpr float kDocumentScale = 0.7F;
}

PopupLoading* PopupLoading::create(engine::Node* parent, PopupConfirmDlg* delegate) {
    auto* indicator = engine::make<PopupLoading>();
    indicator->delegate_ = delegate;
    CommonFunc::addToParentTop(indicator, parent);
    return indicator;
}

PopupLoading::PopupLoading() : document_(flash::FlashItem::createItemFromApp("load", "loading3.fl")) {
    document_->setScale(kDocumentScale);
    addChild(document_);
    document_->setVisible(false);
    document_->stop();
}

void PopupLoading::start() {
    shown_ = true;
    if (delegate_) delegate_->exeYes(this);
    CommonFunc::addToParentTop(this, getParent());
    document_->setVisible(true);
    document_->play();
}

void PopupLoading::start(engine::Node* host, LockClass* lock) {
    // Comes first, because the plain `start` raises the indicator within whatever parent it has
    // then.
    CommonFunc::addToParentTop(this, host);
    lock_ = lock;
    if (lock) lock->lock(this);
    start();
}

void PopupLoading::startAtWorldPosition(float x, float y) {
    start();
    if (getParent()) CommonFunc::setWorldPosition(this, {x, y});
}

void PopupLoading::close() {
    shown_ = false;
    // The pointer is emptied first, so a second close unlocks nothing. The screen may have been
    // destroyed meanwhile, hence the lookup.
    if (LockClass* lock = std::exchange(lock_, nullptr); LockClass::isLockClassInstanceExist(lock))
        lock->unLock(this);
    if (delegate_) delegate_->exeNo(this);
    document_->setVisible(false);
    document_->stop();
}

void PopupLoading::blockTouches() {
    setTouchPriority(kBlockingPriority);
    setTouchEnabled(true);
}

bool PopupLoading::onTouchBegan(const engine::Touch& /*touch*/) {
    return getParent() && document_->isVisible();
}
