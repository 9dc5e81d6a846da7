#pragma once

#include "Server/Messages/TypedMessage.h"
#include "Server/Records/PlayerData.h"

#include <cstdint>
#include <string>
#include <string_view>

/// The version check. The versions themselves travel in the header.
class GM_VerErr : public TypedMessage<packet_type::kVerErr> {
public:
    static constexpr std::string_view kMaintenance = "maintain";

    /// In a reply: `kMaintenance`, the base address of the resource updates, or nothing.
    std::string serverState;

private:
    void layoutFields(Wire& wire) override;
};

/// A log-in. The header's `accountType` names the kind of account, in the reply too.
///
/// `account` and `password` are the body's own, and hide the header's fields of the same names.
class GM_Login : public TypedMessage<packet_type::kLogin> {
public:
    std::string account;
    std::string password;     ///< the web log-in puts the social-network user id here
    std::uint8_t result = 0;  ///< reply: 0 for success, else the failure code
    std::string openIDtype;
    std::string openID = "0";
    int loginType = 0;  ///< reply: 0 when the player has yet to choose a nickname

private:
    void layoutFields(Wire& wire) override;
};

/// The request for a new account, and the server's answer.
///
/// The header's `accountType` is the kind of account in the request and the outcome in the reply,
/// where 0 means created. `account` and `password` hide the header's fields of the same names.
class FIT_RequestNormalUserAct : public TypedMessage<packet_type::kNewAccount> {
public:
    std::string account;
    std::string password;
    std::string infoText1;
    std::string infoText2;
    int infoValue = -1;
    PlayerData playerData;

private:
    void layoutFields(Wire& wire) override;
};
