#pragma once

#include "Server/Member/HttpFormClient.h"
#include "ZQLib/WeakListener.h"
#include "ZQLib/ZQString.h"

/// Hears the answers of the member platform. The value is the number that it answered with, or 999 for a
/// registration and -999 for a log-in that did not get through. The e-mail is the last registration's.
class ZandorMemberDlg : public zqLib::WeakListener {
public:
    virtual void ZandorMember_Rec_ZandorRegisterOK(const char* /*account*/, const char* /*password*/,
                                                   const char* /*email*/) {}
    virtual void ZandorMember_Rec_ZandorLoginOK(const char* /*account*/, const char* /*password*/,
                                                const char* /*email*/, long long /*value*/) {}
    virtual void ZandorMember_Rec_FBLoginOK(const zqLib::ZQString& /*socialUserID*/, long long /*value*/) {}
    virtual void ZandorMember_Rec_ZandorRegisterError(const char* /*account*/, const char* /*password*/,
                                                      const char* /*email*/, long long /*value*/) {}
    virtual void ZandorMember_Rec_ZandorLoginError(const char* /*account*/, const char* /*password*/,
                                                   const char* /*email*/, long long /*value*/) {}
    virtual void ZandorMember_Rec_FBLoginError(const std::string& /*socialUserID*/, long long /*value*/) {}
};

/// The client of the member platform, a web service that keeps accounts apart from the game server.
///
/// Send one request at a time: whichever reply comes first is taken for the latest. Signatures cover the
/// values as they are, before the form encodes them.
class ZandorMember : public HttpFormClient {
public:
    static constexpr const char* TAGStr_ZandorRegister = "ZandorRegister";
    static constexpr const char* TAGStr_ZandorLogin = "ZandorLogin";
    static constexpr const char* TAGStr_FBLogin = "FBLogin";
    static std::string ZandorRegisterURL;
    static std::string ZandorLoginURL;
    static std::string FBLoginURL;

    /// The delegate is not kept alive, and one that is destroyed is forgotten.
    void setDelegate(ZandorMemberDlg* delegate) { delegate_ = delegate; }
    /// A registration is signed with `length` digits of a digest, from `start` on.
    void setZandorRegisterData(const std::string& key, int start, int length);
    void setZandorLoginData(int gameID, int serverID);
    void setFBLoginData(int gameID, int serverID, const std::string& key);

    void sendZandorRegister(const std::string& account, const std::string& password,
                            const std::string& email);
    void sendZandorLogin(const std::string& account, const std::string& password);
    void sendFBLogin(const std::string& socialUserID);
    void onHttpRequestCompleted(const engine::HttpResponse* response) override;

    void safeDisconnect() { request_.reset(); }
    static void setURL(engine::HttpRequest* request, const std::string& url, bool isGet) {
        address(request, url, isGet);
    }

    /// In upper-case hexadecimal digits.
    static std::string getMD5String(const std::string& text);
    std::string getZandorRegisterSignStr(const std::string& base64Account, const std::string& base64Password,
                                         const std::string& email, const std::string& time) const;
    static std::string getZandorLoginSignStr(const std::string& account, const std::string& password,
                                             const std::string& gameID, const std::string& serverID);
    std::string getFBLoginSignStr(const std::string& socialUserID, const std::string& time) const;

private:
    enum class Mode { Idle, Register, Login, SocialLogin };
    using Field = std::pair<const char*, std::string>;

    void post(Mode mode, const std::string& url, const char* tag, std::initializer_list<Field> fields);
    void report(Mode mode, long long value) const;

    Mode mode_ = Mode::Idle;
    std::string account_;
    std::string password_;
    std::string email_;
    std::string socialUserID_;

    std::string registerKey_;
    int signStart_ = 0;
    int signLength_ = 0;
    int loginGameID_ = 0;
    int loginServerID_ = 0;
    int socialGameID_ = 0;
    int socialServerID_ = 0;
    std::string socialKey_;
    zqLib::ListenerRef<ZandorMemberDlg> delegate_;
};
