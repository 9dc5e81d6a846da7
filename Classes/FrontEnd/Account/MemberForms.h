#pragma once

#include "FrontEnd/Account/AccountForm.h"

// The three forms of a member account. They open one another, but the log-in offers no way to the first.

/// Signs a member in with account and password.
class PopupLogin : public AccountForm {
public:
    enum Selection { Register = 0, SignIn = 1 };

    PopupLogin();

    using AccountForm::open;
    void open(const std::string& account, bool remembersPassword, const std::string& password);
    void recLoginMsg(int /*result*/) { endInputAndClosePopupWithSelect(SignIn); }

    std::string getAccount() const { return account_->getText(); }
    std::string getPassward() const { return password_->getText(); }
    bool getIsRememberPwd() const { return remembersPassword_; }
    void setRememberPwd(bool remembers);

private:
    void onTap(const std::string& name) override;

    engine::EditBox* account_;
    engine::EditBox* password_;
    bool remembersPassword_ = false;
};

/// Asks for the account and password of a new member.
class PopupCreateAccount : public AccountForm {
public:
    enum Selection { Confirm = 0, Cancel = 1 };

    PopupCreateAccount();

    /// After an error the form reports its end, but stays open.
    void rec_response(int selection, int error);

    std::string getAccount() const { return account_->getText(); }
    std::string getPassward() const { return password_->getText(); }
    /// The repeated password.
    std::string getCheckAccount() const { return repeated_->getText(); }
    int getErrorCode() const { return error_; }

private:
    void onTap(const std::string& name) override;

    engine::EditBox* account_;
    engine::EditBox* password_;
    engine::EditBox* repeated_;
    int error_ = 0;
};

/// Asks whether the progress on this device is to go to the new account.
class PopupBindAccount : public AccountForm {
public:
    enum Selection { Confirm = 0, Cancel = 1 };

    PopupBindAccount();

    void rec_response(int selection, int /*error*/) { endInputAndClosePopupWithSelect(selection); }

private:
    void onTap(const std::string& name) override;
};
