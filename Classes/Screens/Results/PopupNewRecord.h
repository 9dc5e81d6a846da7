#pragma once

#include "Platform/Social/FBDelegate.h"
#include "Screens/Common/ModalPopup.h"
#include "Toolkit/Popups/PopupDelegates.h"

struct RaceClock;

/// Celebrates a new best time, and offers to boast of it on the player's wall. Closing reports selection 0.
class PopupNewRecord : public ModalPopup, public FBDelegate {
public:
    static PopupNewRecord* create(int minutes, int seconds, int hundredths, Node* parent,
                                  PopupSelectDlg* delegate);

    PopupNewRecord(const RaceClock& time, PopupSelectDlg* delegate);

private:
    void loadInterface(const RaceClock& time);
    void onTap(flash::MySpriteBatchNode& part) override;

    zqLib::ZQPtr<PopupSelectDlg> delegate_;
};
