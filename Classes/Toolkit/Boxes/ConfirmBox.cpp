/*
 * Wraps an inner pop-up in a layer that takes the touches and turns a button press into one yes or
 * no. Both factories go through `open`; the presses come back to `actionWhenClick`, which tells
 * the delegate and then closes the box. Touches reach the inner pop-up only by being passed on
 * from here.
 */
#include "Toolkit/Boxes/ConfirmBox.h"

#include "Toolkit/Boxes/Overlay.h"
#include "Toolkit/Boxes/PopupConfirm.h"
#include "Toolkit/Popups/GlobalLoading.h"
#include "ZQLib/CommonFunc.h"

namespace {

constexpr int kEnsurePriority = -989898;
constexpr int kYesNoPriority = -98989898;

/// Gives a box a fixed answer when a button of its inner pop-up is pressed.
class MyConfirmDelg : public PopupMessageDlg {
public:
    MyConfirmDelg(ConfirmBox* box, bool answer) : box_(box), answer_(answer) {}

    void exeClose(void* /*sender*/) override {
        // The reference is weak because the box may be gone before the pop-up lets go of this
        // object.
        if (box_) box_->actionWhenClick(answer_);
    }

private:
    engine::WeakRef<ConfirmBox> box_;
    bool answer_;
};

}  // namespace

ConfirmBox* ConfirmBox::createByEnsure(const std::string& text, bool aboveScenes, ConfirmBoxDelg* delegate) {
    auto* box = engine::make<ConfirmBox>(delegate);
    auto* acknowledge = engine::make<MyConfirmDelg>(box, true);
    box->open(PopupConfirm::createStrInfo(nullptr, text, acknowledge, acknowledge), kEnsurePriority,
              aboveScenes);
    return box;
}

ConfirmBox* ConfirmBox::createByYesNo(const std::string& text, bool aboveScenes, ConfirmBoxDelg* delegate) {
    auto* box = engine::make<ConfirmBox>(delegate);
    // The box is itself the delegate of the inner `MsgBox`, so no `MyConfirmDelg` is needed.
    box->open(engine::make<MsgBox>("", text, box), kYesNoPriority, aboveScenes);
    return box;
}

void ConfirmBox::open(DocumentBox* inner, int touchPriority, bool aboveScenes) {
    inner_ = inner;
    CommonFunc::addToParentTop(inner, this);
    setTouchPriority(touchPriority);
    setTouchEnabled(true);
    if (!aboveScenes) return;
    // Such a box tells why a wait has failed, so nobody would end the wait's indicator.
    GlobalLoading::stop();
    Overlay::addBox(this);
}

void ConfirmBox::actionWhenClick(bool yes) {
    // The delegate may close the box while it is being told, and `closeBySelf` still runs on it
    // afterwards.
    const engine::KeepAlive self(this);
    // A copy, since closing the box during `click` clears `delegate_` in `cleanup`, and the second
    // call still needs its target.
    if (const auto delegate = delegate_) {
        delegate->click(yes);
        if (yes)
            delegate->clickByYes();
        else
            delegate->clickByNo();
    }
    closeBySelf();
}

bool ConfirmBox::onTouchBegan(const engine::Touch& touch) {
    if (inner_) inner_->onTouchBegan(touch);
    // Claims the touch whatever the inner pop-up answers, which keeps it from what lies beneath.
    return true;
}

void ConfirmBox::onTouchMoved(const engine::Touch& touch) {
    if (inner_) inner_->onTouchMoved(touch);
}

void ConfirmBox::onTouchEnded(const engine::Touch& touch) {
    if (inner_) inner_->onTouchEnded(touch);
}

void ConfirmBox::onTouchCancelled(const engine::Touch& touch) {
    if (inner_) inner_->onTouchCancelled(touch);
}

void ConfirmBox::cleanup() {
    Layer::cleanup();
    // Lets go of the delegate as the box closes, so two objects that hold each other do not stay
    // alive.
    delegate_ = nullptr;
}
