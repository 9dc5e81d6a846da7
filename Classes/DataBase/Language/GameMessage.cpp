/*
 * Maps message numbers to keys of a property list and shows two of them in native message boxes.
 * The single instance loads its list when it is constructed, and every look-up reads that list.
 */
#include "DataBase/Language/GameMessage.h"

#include "Engine/App/MessageBox.h"

GameMessage* GameMessage::share() {
    static GameMessage messages;
    return &messages;
}

GameMessage::GameMessage() {
    load("common/stringTable.plist");
}

bool GameMessage::load(const std::string& path) {
    texts_ = engine::PropertyList::load(path);
    return texts_.has_value();
}

std::string GameMessage::getString(const std::string& key) const {
    // After a failed load the optional is empty, so each key gives an empty text.
    return texts_ ? texts_->getString(key) : "";
}

std::string GameMessage::getString(int number) const {
    switch (number) {
        case NicknameEmpty: return getString("login_nickname_empty");
        case InviteCodeWrong: return getString("login_invitecode_err");
        case ErrorTitle: return getString("msgbox_title_err");
        case LoginErrorTitle: return getString("msgbox_title_loginerr");
        default: return {};
    }
}

void GameMessage::msgBox(int number) const {
    // The two title numbers have texts but open no box.
    if (number == NicknameEmpty || number == InviteCodeWrong)
        engine::showMessageBox(getString(number), getString(LoginErrorTitle));
}
