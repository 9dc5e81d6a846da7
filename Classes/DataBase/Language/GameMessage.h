#pragma once

#include <optional>
#include <string>

#include "Engine/Files/PropertyList.h"

/// The texts of the log-in forms' native message boxes, from a property list.
class GameMessage {
public:
    enum Number { NicknameEmpty = 1, InviteCodeWrong = 2, ErrorTitle = 100, LoginErrorTitle = 101 };

    /// Loads "common/stringTable.plist" on first use.
    static GameMessage* share();

    /// Drops the texts held so far, even when the new ones cannot be loaded.
    bool load(const std::string& path);

    /// Empty for an unknown key or number.
    std::string getString(const std::string& key) const;
    std::string getString(int number) const;

    /// Shows one of the two messages under the log-in error title; any other number does nothing.
    void msgBox(int number) const;

private:
    GameMessage();

    std::optional<engine::PropertyList> texts_;
};
