#pragma once

#include "Engine/Scene/Node.h"
#include "Toolkit/Lock/LockClass.h"

/// A short-lived child of a document, which switches the document's touches a moment later.
///
/// Switches act in the order they were made, and not at all once their lock is gone.
class RunFlashTouchLock : public engine::Node {
public:
    static void lockFlash(LockClass* lock, flash::FlashItem* item, flash::SymbolActionListener* listener);
    static void unlockFlash(LockClass* lock, flash::FlashItem* item, flash::SymbolActionListener* listener);

    RunFlashTouchLock(const LockClass* lock, flash::SymbolActionListener* listener)
        : lock_(lock), listener_(listener) {}

private:
    void objLockFlash();
    void objUnlockFlash();
    flash::FlashItem* document() const;

    const LockClass* lock_;
    flash::SymbolActionListener* listener_;
};

/// The same for a table view; these act even when their lock is gone.
class RunTableViewTouchLock : public engine::Node {
public:
    static void lockTableView(engine::ScrollView* table);
    static void unlockTableView(engine::ScrollView* table);

    explicit RunTableViewTouchLock(engine::ScrollView* table) : table_(table) {}

private:
    void objLockTableView();
    void objUnlockTableView();

    engine::ScrollView* table_;  // an ancestor
};
