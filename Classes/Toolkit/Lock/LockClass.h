#pragma once

#include <vector>

#include "Engine/Base/Object.h"

namespace engine {
class ScrollView;
}

namespace flash {
class FlashItem;
class SymbolActionListener;
}  // namespace flash

/// A mix-in that keeps touches from a screen's documents and tables while something stands in front of it.
///
/// Whoever covers the screen locks it with the cover as owner, and unlocks it with the same pointer. Owners
/// are compared as addresses, so a pop-up's layer base must be its first. The switching happens a moment
/// later, so that a touch handler may lock its own document.
class LockClass {
public:
    LockClass();
    LockClass(const LockClass&) = delete;
    LockClass& operator=(const LockClass&) = delete;
    virtual ~LockClass();

    /// An owner that locks twice must unlock twice. Null is ignored.
    virtual void lock(void* owner);
    /// Switches touch on when no owner is left, even if this one held no lock.
    virtual void unLock(void* owner);
    /// Forgets the owners, and switches nothing.
    void unLockAll() { owners_.clear(); }

    bool isLock() const { return !owners_.empty(); }
    bool isLock(const void* owner) const;

    /// The listener is what the document gets back on unlocking. Takes effect with the next `lock`.
    void addLockSymbleItemAction(flash::FlashItem* item, flash::SymbolActionListener* listener);
    void removeLockSymbleItemAction(const flash::FlashItem* item);
    void addLockTableView(engine::ScrollView* table);
    void removeLockTableView(const engine::ScrollView* table);

    static bool isLockClassInstanceExist(const LockClass* lock);

private:
    struct Document {
        engine::WeakRef<flash::FlashItem> item;
        flash::SymbolActionListener* listener;
    };

    static std::vector<const LockClass*>& gVecLockClassInstance;

    std::vector<const void*> owners_;
    std::vector<Document> documents_;
    std::vector<engine::WeakRef<engine::ScrollView>> tables_;
};
