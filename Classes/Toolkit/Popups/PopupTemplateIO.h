#pragma once

#include "Engine/Scene/Layer.h"
#include "Toolkit/Lock/LockClass.h"
#include "Toolkit/Popups/PopupDelegates.h"
#include "Toolkit/Popups/PopupLoading.h"
#include "flash/Listeners.h"

/// The base of a pop-up whose choices need a reply from the server.
///
/// A button calls `beginInputWithSelect`, and the reply's handler `endInputAndClosePopupWithSelect`; a cancel
/// button calls both. The pop-up is only hidden then, so that its host can open it again.
class PopupTemplateIO : public engine::Layer, public LockClass, public flash::SymbolActionListener {
public:
    /// Reports the choice to `beginSelectDlg`, and shows the busy indicator.
    void beginInputWithSelect(int index);
    /// Hides the frame, closes the busy indicator, and reports to `endSelectDlg`. Overrides call it last.
    virtual void endInputAndClosePopupWithSelect(int index);
    int getSelect() const { return selection_; }

    /// Between these two the frame takes no touches, provided there is a busy indicator.
    void openLoading();
    void closeLoading();

    /// Every lock also switches the frame off.
    void lock(void* owner) override;

    // Set by the host; each may stay null.
    zqLib::ZQPtr<PopupSelectDlg> beginSelectDlg;
    zqLib::ZQPtr<PopupSelectDlg> endSelectDlg;
    zqLib::ZQPtr<PopupLoading> loading;

protected:
    bool isIdle() const { return idle_; }

    /// The pop-up's own document, which the deriving class loads and adds as its child.
    flash::FlashItem* frame_ = nullptr;

private:
    void autoLockLoading();

    bool idle_ = true;
    int selection_ = -1;
};
