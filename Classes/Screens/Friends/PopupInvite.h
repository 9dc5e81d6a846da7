#pragma once

#include <string>

#include "Engine/Widgets/EditBox.h"
#include "Screens/Common/ModalPopup.h"
#include "Server/Services/InviteServerHandle.h"
#include "Toolkit/Popups/PopupDelegates.h"

/// Shows the player's own invitation code, and takes the code of the friend who invited them.
class PopupInvite : public ModalPopup, public engine::EditBoxDelegate, public InviteServerHandleDlg {
public:
    static PopupInvite* create(Node* parent, PopupMessageDlg* delegate);
    static std::string getMyInviteCodeString();

    explicit PopupInvite(PopupMessageDlg* delegate);
    ~PopupInvite() override;

    /// What has been typed.
    std::string setInviteCode() const;

    void textChanged(engine::EditBox* box, const std::string& text) override;
    void rec_InviteContent(const std::string& code, int value1, int result, int value2, int value3) override;

private:
    void onTap(flash::MySpriteBatchNode& part) override;
    engine::EditBox* addEditBox(const std::string& field);
    void allowTyping(bool allowed);
    void popDlgFunCommonClose(void* popup);

    zqLib::ZQPtr<PopupMessageDlg> delegate_;
    engine::EditBox* ownCode_;  // these two are null when the document lacks their field
    engine::EditBox* enteredCode_;
};
