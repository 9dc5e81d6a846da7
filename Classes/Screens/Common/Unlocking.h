#pragma once

#include "Toolkit/Popups/PopupDelegates.h"

/// The close delegate for a pop-up that asks no more of its opener than to be unlocked again.
template <class Opener>
PopupMessageDlg* unlocking(Opener* opener) {
    return PopupMessageDlg::create(opener, [opener](void* popup) { opener->unLock(popup); });
}
