/*
 * Counts who covers a screen and leaves the touch switching of its documents and tables to the
 * short-lived nodes of `TouchSwitches`. Locking adds an owner and arms the off switches, even when
 * other owners are already there; unlocking arms the on switches once no owner remains. Each
 * instance also stands in a static list, by which a delayed document switch can tell whether its
 * lock still lives.
 */
#include "Toolkit/Lock/LockClass.h"

#include <algorithm>

#include "Engine/Base/Log.h"
#include "Toolkit/Lock/TouchSwitches.h"
#include "flash/FlashItem.h"

// Never destroyed, since a lock may outlive the statics.
std::vector<const LockClass*>& LockClass::gVecLockClassInstance = *new std::vector<const LockClass*>;

LockClass::LockClass() {
    gVecLockClassInstance.push_back(this);
}

LockClass::~LockClass() {
    std::erase(gVecLockClassInstance, this);
}

// Compares addresses and reads nothing behind the pointer, so a pointer to a lock that has been
// destroyed may be passed. Null gives false.
bool LockClass::isLockClassInstanceExist(const LockClass* lock) {
    return std::ranges::count(gVecLockClassInstance, lock) > 0;
}

void LockClass::lock(void* owner) {
    if (!owner) return;
    engine::logInfo(isLock(owner) ? "無法lock:%p" : "lock:%p", owner);
    owners_.push_back(owner);

    for (const auto& [item, listener] : documents_)
        RunFlashTouchLock::lockFlash(this, item, listener);
    for (engine::ScrollView* table : tables_)
        RunTableViewTouchLock::lockTableView(table);
}

void LockClass::unLock(void* owner) {
    if (!owner) return;
    const auto held = std::ranges::find(owners_, owner);
    engine::logInfo(held == owners_.end() ? "無法unlock:%p" : "unlock:%p", owner);
    if (held != owners_.end()) owners_.erase(held);
    // With owners A and B, `unLock(A)` ends here, and `unLock(B)` goes on to switch touch on.
    if (isLock()) return;

    for (const auto& [item, listener] : documents_)
        RunFlashTouchLock::unlockFlash(this, item, listener);
    for (engine::ScrollView* table : tables_)
        RunTableViewTouchLock::unlockTableView(table);
}

bool LockClass::isLock(const void* owner) const {
    return std::ranges::count(owners_, owner) > 0;
}

void LockClass::addLockSymbleItemAction(flash::FlashItem* item, flash::SymbolActionListener* listener) {
    if (!item || !listener) return;
    const auto known =
        std::ranges::find_if(documents_, [&](const Document& one) { return one.item == item; });
    if (known == documents_.end()) {
        documents_.push_back({item, listener});
        return;
    }
    // The document that is unlocked last is asked first about a touch.
    known->listener = listener;
    // This swaps rather than shifts: with A, B, C listed, adding A again gives C, B, A.
    std::swap(*known, documents_.back());
}

void LockClass::removeLockSymbleItemAction(const flash::FlashItem* item) {
    std::erase_if(documents_, [&](const Document& one) { return one.item == item; });
}

void LockClass::addLockTableView(engine::ScrollView* table) {
    if (table && std::ranges::none_of(tables_, [&](const auto& known) { return known == table; }))
        tables_.emplace_back(table);
}

void LockClass::removeLockTableView(const engine::ScrollView* table) {
    std::erase_if(tables_, [&](const auto& known) { return known == table; });
}
