/*
 * Implements signing in, registering and binding an account. A tap that needs the server only
 * begins a selection, and the form's reply method ends it; going to registration or cancelling
 * does both at once. What was typed stays in the edit boxes, where the listener reads it through
 * the getters.
 */
#include "FrontEnd/Account/MemberForms.h"

#include "Screens/Common/DocumentParts.h"
#include "flash/FlashItem.h"

namespace {
constexpr auto kSecret = engine::EditBox::InputMode::Password;
constexpr int kRememberText = 48;
constexpr int kRepeatPasswordText = 51;
constexpr engine::Point kRegisterCaptionOffset{10, -7};
}  // namespace

// The boxes can be made in the initialiser list because the base class has loaded the document by
// then.
PopupLogin::PopupLogin()
    : AccountForm("login_account.fl"), account_(addInput("name")), password_(addInput("password", kSecret)) {
    parts::putWords(frame_, "info_title", "login_account.png");
    setCaption("button1", "registration.png", kCaptionOffset);
    setCaption("button2", "sign_in.png", kCaptionOffset);
    setLabel("id", kAccountText);
    setLabel("password", kPasswordText);
    setLabel("remember", kRememberText);
    setRememberPwd(false);
}

void PopupLogin::open(const std::string& account, bool remembersPassword, const std::string& password) {
    open();
    setRememberPwd(remembersPassword);
    account_->setText(account);
    account_->setPlaceholder(account);
    password_->setText(password);
    // One asterisk per byte, so "abcd" gives "****" and an empty password gives no placeholder.
    password_->setPlaceholder(std::string(password.size(), '*'));
}

// Changes the flag and the tick together: frame 1 when remembered, frame 0 when not. The
// constructor calls it too, so that the picture matches from the start.
void PopupLogin::setRememberPwd(bool remembers) {
    remembersPassword_ = remembers;
    parts::showFrame(frame_, "tick", remembers ? 1 : 0);
}

void PopupLogin::onTap(const std::string& name) {
    if (name == "button1")
        selectAndClose(Register);
    else if (name == "button2")
        beginInputWithSelect(SignIn);
    else if (name == "tick")
        setRememberPwd(!remembersPassword_);
}

PopupCreateAccount::PopupCreateAccount()
    : AccountForm("login_confirm.fl"),
      account_(addInput("name")),
      password_(addInput("password", kSecret)),
      repeated_(addInput("yes_password", kSecret)) {
    setCaption("button1", "confirm.png", kRegisterCaptionOffset);
    setCaption("button2", "cancel.png", kRegisterCaptionOffset);
    setLabel("id", kAccountText);
    setLabel("password", kPasswordText);
    setLabel("password2", kRepeatPasswordText);
}

void PopupCreateAccount::rec_response(int selection, int error) {
    // Stored before the selection is reported, so that a listener can already read it from
    // `getErrorCode`.
    error_ = error;
    if (error == 0) {
        endInputAndClosePopupWithSelect(selection);
        return;
    }
    closeLoading();
    // Tells the listener without closing, so the typed text is still there for another try.
    if (endSelectDlg) endSelectDlg->exeSelect(this, selection);
}

void PopupCreateAccount::onTap(const std::string& name) {
    if (name == "button1")
        beginInputWithSelect(Confirm);
    else if (name == "button2")
        selectAndClose(Cancel);
}

PopupBindAccount::PopupBindAccount() : AccountForm("login_binding.fl") {
    setCaption("button1", "confirm.png");
    setCaption("button2", "cancel.png");
}

// Confirming waits for `rec_response`, which closes the form whatever the error.
void PopupBindAccount::onTap(const std::string& name) {
    if (name == "button1")
        beginInputWithSelect(Confirm);
    else if (name == "button2")
        selectAndClose(Cancel);
}
