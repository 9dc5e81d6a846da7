#pragma once

#include <string>

#include "Toolkit/Boxes/MsgBox.h"

/// Hears the answer to a `ConfirmBox`: first `click`, then one of the other two.
class ConfirmBoxDelg {
public:
    virtual ~ConfirmBoxDelg() = default;

    virtual void click(bool /*yes*/) {}
    virtual void clickByYes() {}
    virtual void clickByNo() {}
};

/// A modal box: nothing else gets a touch until it is answered.
///
/// With `aboveScenes` it shows itself in the `Overlay`, and outlasts scene switches; otherwise the caller
/// adds it to a parent. A delegate that is an engine object is held for as long as the box is open.
class ConfirmBox : public engine::Layer, public MsgBoxDelegate {
public:
    /// An acknowledgement: whichever button is pressed, the answer is yes.
    static ConfirmBox* createByEnsure(const std::string& text, bool aboveScenes, ConfirmBoxDelg* delegate);
    /// Reconnect (yes) or log in again (no).
    static ConfirmBox* createByYesNo(const std::string& text, bool aboveScenes, ConfirmBoxDelg* delegate);

    explicit ConfirmBox(ConfirmBoxDelg* delegate) : delegate_(delegate) {}

    void actionWhenClick(bool yes) override;
    void actionWhenYes(void* /*sender*/) { actionWhenClick(true); }
    void actionWhenNo(void* /*sender*/) { actionWhenClick(false); }
    /// Closes without an answer.
    void closeBySelf() { removeFromParent(); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    void cleanup() override;

private:
    void open(DocumentBox* inner, int touchPriority, bool aboveScenes);

    zqLib::ZQPPtr<ConfirmBoxDelg> delegate_;
    engine::WeakRef<DocumentBox> inner_;
};
