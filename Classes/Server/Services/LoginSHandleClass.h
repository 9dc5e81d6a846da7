#pragma once

#include <cstdint>
#include <string>

#include "Server/Services/Service.h"

class GM_Login;

/// Hears the replies of `LoginSHandleClass`.
class LoginDelegate : public zqLib::WeakListener {
public:
    virtual void rec_requestNewAccountOK(int accountKind, const char* account, const char* password) = 0;
    virtual void rec_LoginOK(const GM_Login* reply) = 0;
    /// Also for a new account that the server refuses.
    virtual void rec_LoginFailed(int result) = 0;
};

/// The version check, log-ins and new accounts.
///
/// It also tells the client which account to authenticate with from then on.
class LoginSHandleClass : public Service<LoginSHandleClass, LoginDelegate> {
public:
    void send_versionCheck();
    /// The kinds are in `account_kind`.
    void send_login(std::int8_t accountKind, const std::string& account, const std::string& password,
                    const std::string& openIDtype, const std::string& openID);
    void send_requestNewAccount(const std::string& account, const std::string& password, int accountKind);
    void send_requestNewAccount();

    /// Keeps an account in the settings, its password encrypted. False when it could not be saved.
    static bool saveAccountPwd(const std::string& account, const std::string& password);
    static std::string getAccount();
    static std::string getPassword();
    static bool bFirstPlay();

    void packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) override;

private:
    friend Service;
    LoginSHandleClass();

    void handleLogin(zqLib::ZQByteBuffer* buffer);
    void handleNewAccount(int packetType, zqLib::ZQByteBuffer* buffer);
};
