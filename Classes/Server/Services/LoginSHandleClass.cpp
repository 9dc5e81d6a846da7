#include "Server/Services/LoginSHandleClass.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/KeyStore.h"
#include "Engine/Files/Settings.h"
#include "Server/Messages/LoginMessages.h"
#include "Server/Services/PowerClientClass.h"

namespace {

constexpr const char* kAccountKey = "account";
constexpr const char* kPasswordKey = "password";

void authenticateAs(const std::string& account, int accountKind, const std::string& password) {
    const std::string accountText = account + "," + std::to_string(accountKind);
    PowerClientClass::share()->setAccount(accountText, password);
}

}  // namespace

LoginSHandleClass::LoginSHandleClass()
    : Service({packet_type::kServerNewAccount, packet_type::kLogin, packet_type::kNewAccount}) {}

void LoginSHandleClass::send_versionCheck() {
    send(zqLib::NEW<GM_VerErr>(), /*needsReply=*/true, /*authenticate=*/false);
}

void LoginSHandleClass::send_login(std::int8_t accountKind, const std::string& account,
                                   const std::string& password, const std::string& openIDtype,
                                   const std::string& openID) {
    authenticateAs(account, accountKind, password);
    auto* request = zqLib::NEW<GM_Login>();
    request->accountType = accountKind;
    request->account = account;
    request->password = password;
    request->openIDtype = openIDtype;
    request->openID = openID;
    send(request);
}

void LoginSHandleClass::send_requestNewAccount(const std::string& account, const std::string& password,
                                               int accountKind) {
    authenticateAs(account, account_kind::kPublisher, password);
    auto* request = zqLib::NEW<FIT_RequestNormalUserAct>();
    request->accountType = static_cast<std::int8_t>(accountKind);
    request->account = account;
    request->password = password;
    send(request, /*needsReply=*/true, /*authenticate=*/false);
}

void LoginSHandleClass::send_requestNewAccount() {
    send(zqLib::NEW<FIT_RequestNormalUserAct>(), /*needsReply=*/true, /*authenticate=*/false);
}

bool LoginSHandleClass::saveAccountPwd(const std::string& account, const std::string& password) {
    const auto encrypted = engine::keystore::protect(password);
    if (!encrypted) return false;
    auto& settings = engine::Settings::shared();
    settings.setString(kAccountKey, account);
    settings.setString(kPasswordKey, *encrypted);
    return settings.flush();
}

std::string LoginSHandleClass::getAccount() {
    return engine::Settings::shared().getString(kAccountKey);
}

std::string LoginSHandleClass::getPassword() {
    return engine::keystore::reveal(engine::Settings::shared().getString(kPasswordKey)).value_or("");
}

bool LoginSHandleClass::bFirstPlay() {
    return getAccount().empty();
}

void LoginSHandleClass::handleLogin(zqLib::ZQByteBuffer* buffer) {
    GM_Login reply;
    if (!decode(reply, buffer)) return;
    const bool accepted = reply.result == 0;
    // A first quick start is sent without an account, and the reply brings the one that was issued.
    if (accepted && reply.accountType == account_kind::kQuickStart && !reply.account.empty() &&
        !reply.password.empty())
        authenticateAs(reply.account, reply.accountType, reply.password);

    LoginDelegate* listener = getDelegate();
    if (!listener) return;
    if (accepted)
        listener->rec_LoginOK(&reply);
    else
        listener->rec_LoginFailed(reply.result);
}

void LoginSHandleClass::handleNewAccount(int packetType, zqLib::ZQByteBuffer* buffer) {
    FIT_RequestNormalUserAct reply;
    if (!decode(reply, buffer)) return;
    const int outcome = reply.accountType;
    if (packetType == packet_type::kServerNewAccount)
        engine::logInfo("request = %s", reply.infoText2.c_str());
    engine::logInfo("request = %d", outcome);

    LoginDelegate* listener = getDelegate();
    if (!listener) return;
    if (outcome != 0) {
        listener->rec_LoginFailed(outcome);
        return;
    }
    engine::logInfo("request_uid = %d", reply.playerData.uid);
    listener->rec_requestNewAccountOK(account_kind::kPublisher, reply.account.c_str(),
                                      reply.password.c_str());
    authenticateAs(reply.account, account_kind::kPublisher, reply.password);
}

void LoginSHandleClass::packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) {
    if (packetType == packet_type::kLogin)
        handleLogin(buffer);
    else if (packetType == packet_type::kNewAccount || packetType == packet_type::kServerNewAccount)
        handleNewAccount(packetType, buffer);
}
