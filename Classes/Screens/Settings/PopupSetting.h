#pragma once

#include "Screens/Common/ModalPopup.h"
#include "Toolkit/Popups/PopupDelegates.h"

/// The pause menu of a race: a tip, switches for music and sound, and the ways back and out.
///
/// The switches last until the program ends, and are not stored. The menu removes itself when it reports.
class PopupSetting : public ModalPopup {
public:
    /// What the delegate is told.
    enum Selection : int { Resume = 0, Quit = 1 };

    static PopupSetting* create(Node* parent, PopupSelectDlg* delegate, bool canQuit);

    PopupSetting(PopupSelectDlg* delegate, bool canQuit);

    void setIsPlayMusic(bool on);
    void setIsPlaySound(bool on);

private:
    void onTap(flash::MySpriteBatchNode& part) override;
    void showSwitch(const std::string& name, bool on);
    void PopupQuitOK(void* question);
    void PopupQuitNO(void* question) { unLock(question); }
    void closeWith(Selection selection);

    zqLib::ZQPtr<PopupSelectDlg> delegate_;
    bool canQuit_;
};

/// Asks whether the race is really to be left.
class PopupSureQuitGame : public ModalPopup {
public:
    static PopupSureQuitGame* create(Node* parent, PopupConfirmDlg* delegate);

    explicit PopupSureQuitGame(PopupConfirmDlg* delegate);

private:
    void onTap(flash::MySpriteBatchNode& part) override;

    zqLib::ZQPtr<PopupConfirmDlg> delegate_;
};
