#pragma once

#include "FrontEnd/Account/AccountForm.h"

/// Lets the player choose a way to log in. The selection is the account kind.
///
/// Quick start is always offered, the publisher's web log-in when the server's address file says so, and the
/// social network never.
class PopupSelectMLogin : public AccountForm {
public:
    PopupSelectMLogin();

    void rec_response(int selection) { endInputAndClosePopupWithSelect(selection); }

private:
    void arrangeButtons(bool offersPublisher);
    void onTap(const std::string& name) override;
};
