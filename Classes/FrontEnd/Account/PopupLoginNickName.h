#pragma once

#include "FrontEnd/Account/AccountForm.h"

/// Asks a new player for a nickname.
class PopupLoginNickName : public AccountForm {
public:
    static constexpr int kConfirm = 0;

    PopupLoginNickName();

    /// The player can type at once.
    void open() override;
    void rec_response(int error);

    std::string getNickName() const { return name_->getText(); }
    int getErrorCode() const { return error_; }

private:
    void onTap(const std::string& name) override;

    engine::EditBox* name_;
    int error_ = 0;
};
