#pragma once

#include "Engine/Scene/Layer.h"
#include "Toolkit/Popups/PopupDelegates.h"

class LockClass;

namespace flash {
class FlashItem;
}

/// The busy indicator of a screen that waits for the server. It stays with its parent, and can be started
/// any number of times.
class PopupLoading : public engine::Layer {
public:
    /// The priority at which an indicator comes before every screen and box.
    static constexpr int kBlockingPriority = -98989898;

    /// Hidden until started. The delegate hears yes at each start, and no at each close.
    static PopupLoading* create(engine::Node* parent, PopupConfirmDlg* delegate = nullptr);

    PopupLoading();

    /// Shows it above its siblings, in the middle of the screen.
    void start();
    /// Moves to the host first, and holds the lock, if there is one, until `close`.
    void start(engine::Node* host, LockClass* lock);
    void startAtCenter() { start(); }
    void startAtWorldPosition(float x, float y);
    void close();
    virtual bool getIsShow() const { return shown_; }

    /// From now on it swallows every touch while it is shown. Without this it takes none.
    void blockTouches();
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    LockClass* lock_ = nullptr;
    flash::FlashItem* document_;
    zqLib::ZQPtr<PopupConfirmDlg> delegate_;
    bool shown_ = false;
};
