/*
 * Asks for a nickname, sends the choice on "ok", and closes on the reply even after an error,
 * which the listener reads from `getErrorCode`.
 */
#include "FrontEnd/Account/PopupLoginNickName.h"

namespace {
constexpr int kQuestionText = 54;
constexpr int kHintText = 56;
}  // namespace

PopupLoginNickName::PopupLoginNickName() : AccountForm("login_name.fl"), name_(addInput("name")) {
    setLabel("txt_1", kQuestionText);
    setLabel("txt_2", kHintText);
}

void PopupLoginNickName::open() {
    error_ = 0;
    AccountForm::open();
    name_->beginEditing();
}

void PopupLoginNickName::rec_response(int error) {
    error_ = error;
    endInputAndClosePopupWithSelect(kConfirm);
}

void PopupLoginNickName::onTap(const std::string& name) {
    // Further taps are ignored while a reply is pending.
    if (name == "ok" && isIdle()) beginInputWithSelect(kConfirm);
}
