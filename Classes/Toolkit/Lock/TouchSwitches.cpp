/*
 * Switches touch on documents and tables through a helper node hung under the target, which waits
 * a moment, acts once and removes itself. The static functions skip a null target, make the node
 * and arm it with the member function to run. A document switch acts only while its lock is still
 * registered, whereas a table switch goes straight to the pointer it was given.
 */
#include "Toolkit/Lock/TouchSwitches.h"

#include "Engine/Base/Log.h"
#include "flash/FlashItem.h"

namespace {

constexpr float kSwitchDelay = 0.01F;

// On the main scheduler, which runs timers in the order they were set, and at the same pace however fast
// the document plays.
template <class Switch>
void arm(engine::Node& parent, Switch* node, void (Switch::*step)()) {
    parent.addChild(node);
    node->setScheduler(nullptr);
    node->scheduleOnce("switch", kSwitchDelay, [node, step](float) {
        (node->*step)();
        // Must come last, since losing its parent may destroy the node that the step works on.
        node->removeFromParent();
    });
}

}  // namespace

void RunFlashTouchLock::lockFlash(LockClass* lock, flash::FlashItem* item,
                                  flash::SymbolActionListener* listener) {
    if (item) arm(*item, engine::make<RunFlashTouchLock>(lock, listener), &RunFlashTouchLock::objLockFlash);
}

void RunFlashTouchLock::unlockFlash(LockClass* lock, flash::FlashItem* item,
                                    flash::SymbolActionListener* listener) {
    if (item) arm(*item, engine::make<RunFlashTouchLock>(lock, listener), &RunFlashTouchLock::objUnlockFlash);
}

// The lock's pointer may dangle by now, so it is only looked up in the list and not followed. The
// listener was handed over by that lock, so it too goes unused once the lock is gone.
flash::FlashItem* RunFlashTouchLock::document() const {
    return LockClass::isLockClassInstanceExist(lock_) ? dynamic_cast<flash::FlashItem*>(getParent())
                                                      : nullptr;
}

void RunFlashTouchLock::objLockFlash() {
    flash::FlashItem* item = document();
    if (!item) return;
    item->setSymbolActionListener(nullptr);  // this also releases a button that is held down
    engine::logInfo("objLockFlash:%s", item->getDocumentName().c_str());
}

void RunFlashTouchLock::objUnlockFlash() {
    if (flash::FlashItem* item = document()) item->setSymbolActionListener(listener_);
}

void RunTableViewTouchLock::lockTableView(engine::ScrollView* table) {
    if (table)
        arm(*table, engine::make<RunTableViewTouchLock>(table), &RunTableViewTouchLock::objLockTableView);
}

void RunTableViewTouchLock::unlockTableView(engine::ScrollView* table) {
    if (table)
        arm(*table, engine::make<RunTableViewTouchLock>(table), &RunTableViewTouchLock::objUnlockTableView);
}

void RunTableViewTouchLock::objLockTableView() {
    table_->setTouchEnabled(false);
}

void RunTableViewTouchLock::objUnlockTableView() {
    table_->setTouchEnabled(true);
}
