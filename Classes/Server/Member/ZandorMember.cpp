#include "Server/Member/ZandorMember.h"

#include <algorithm>

#include "BuildSettings.h"
#include "Engine/Base/Clock.h"
#include "Platform/CBased64.h"
#include "ZQLib/JavaMD5.h"

namespace {

constexpr long long kRegistered = 1;
constexpr long long kRegistrationNotSent = 999;
constexpr long long kLoginNotSent = -999;
constexpr const char* kSocialLoginKind = "11";

std::string serviceAddress(const char* path) {
    return std::string(settings::kMemberServiceAddress) + path;
}

std::string base64(const std::string& text) {
    return CBased64::encode(reinterpret_cast<const unsigned char*>(text.data()),
                            static_cast<unsigned>(text.size()));
}

std::string lowerCaseMD5(const std::string& text) {
    std::string digest = ZandorMember::getMD5String(text);
    ZandorMember::strToLower(&digest);
    return digest;
}

std::string timeNow() {
    return std::to_string(engine::Clock::shared().epochSeconds());
}

}  // namespace

std::string ZandorMember::ZandorRegisterURL = serviceAddress("Member/Register.aspx");
std::string ZandorMember::ZandorLoginURL = serviceAddress("Member/Login.aspx");
std::string ZandorMember::FBLoginURL = serviceAddress("UserLogin");

void ZandorMember::setZandorRegisterData(const std::string& key, int start, int length) {
    registerKey_ = key;
    signStart_ = start;
    signLength_ = length;
}

void ZandorMember::setZandorLoginData(int gameID, int serverID) {
    loginGameID_ = gameID;
    loginServerID_ = serverID;
}

void ZandorMember::setFBLoginData(int gameID, int serverID, const std::string& key) {
    socialGameID_ = gameID;
    socialServerID_ = serverID;
    socialKey_ = key;
}

void ZandorMember::sendZandorRegister(const std::string& account, const std::string& password,
                                      const std::string& email) {
    account_ = account;
    password_ = password;
    email_ = email;
    const std::string time = timeNow();
    post(Mode::Register, ZandorRegisterURL, TAGStr_ZandorRegister,
         {{"UserID", base64(account)},
          {"UserPwd", base64(password)},
          {"UserMail", email},
          {"Time", time},
          {"Sign", getZandorRegisterSignStr(base64(account), base64(password), email, time)}});
}

void ZandorMember::sendZandorLogin(const std::string& account, const std::string& password) {
    account_ = account;
    password_ = password;
    const std::string gameID = std::to_string(loginGameID_);
    const std::string serverID = std::to_string(loginServerID_);
    post(Mode::Login, ZandorLoginURL, TAGStr_ZandorLogin,
         {{"userid", account},
          {"gid", gameID},
          {"sid", serverID},
          {"passwd", lowerCaseMD5(password)},
          {"sign", getZandorLoginSignStr(account, password, gameID, serverID)}});
}

void ZandorMember::sendFBLogin(const std::string& socialUserID) {
    socialUserID_ = socialUserID;
    const std::string time = timeNow();
    post(Mode::SocialLogin, FBLoginURL, TAGStr_FBLogin,
         {{"userid", socialUserID},
          {"timeStamp", time},
          {"lid", kSocialLoginKind},
          {"sign", getFBLoginSignStr(socialUserID, time)},
          {"gid", std::to_string(socialGameID_)},
          {"sid", std::to_string(socialServerID_)}});
}

void ZandorMember::post(Mode mode, const std::string& url, const char* tag,
                        std::initializer_list<Field> fields) {
    request_ = zqLib::NEW<engine::HttpRequest>();
    setURL(request_, url, /*isGet=*/false);
    clrParam();
    for (const auto& [name, value] : fields)
        appandParam(name, value);
    mode_ = mode;
    sendRequest(tag);
}

void ZandorMember::onHttpRequestCompleted(const engine::HttpResponse* response) {
    if (!response) {
        logCompletion();
        return;
    }
    // Idle before the delegate hears of it, since the delegate may send the next request.
    const Mode mode = std::exchange(mode_, Mode::Idle);
    if (response->succeeded) {
        report(mode, zqLib::ZQString(response->body).longValue());
        logCompletion();
    } else {
        report(mode, mode == Mode::Register ? kRegistrationNotSent : kLoginNotSent);
        logFailure(*response);
    }
}

void ZandorMember::report(Mode mode, long long value) const {
    ZandorMemberDlg* delegate = delegate_.get();
    if (!delegate) return;
    // Copies, which a request sent from the delegate leaves alone.
    const std::string account = account_;
    const std::string password = password_;
    const std::string email = email_;
    const zqLib::ZQString socialUserID = socialUserID_;
    switch (mode) {
        case Mode::Register:
            if (value == kRegistered)
                delegate->ZandorMember_Rec_ZandorRegisterOK(account.c_str(), password.c_str(), email.c_str());
            else
                delegate->ZandorMember_Rec_ZandorRegisterError(account.c_str(), password.c_str(),
                                                               email.c_str(), value);
            break;
        case Mode::Login:
            if (value > 0)
                delegate->ZandorMember_Rec_ZandorLoginOK(account.c_str(), password.c_str(), email.c_str(),
                                                         value);
            else
                delegate->ZandorMember_Rec_ZandorLoginError(account.c_str(), password.c_str(), email.c_str(),
                                                            value);
            break;
        case Mode::SocialLogin:
            if (value > 0)
                delegate->ZandorMember_Rec_FBLoginOK(socialUserID, value);
            else
                delegate->ZandorMember_Rec_FBLoginError(socialUserID, value);
            break;
        case Mode::Idle: break;
    }
}

std::string ZandorMember::getMD5String(const std::string& text) {
    return JavaMD5::EncryptMD5str(text);
}

std::string ZandorMember::getZandorRegisterSignStr(const std::string& base64Account,
                                                   const std::string& base64Password,
                                                   const std::string& email, const std::string& time) const {
    const std::string digest =
        getMD5String(base64Account + '_' + base64Password + '_' + email + '_' + time + '_' + registerKey_);
    return digest.substr(std::clamp(signStart_, 0, static_cast<int>(digest.size())),
                         std::max(signLength_, 0));
}

std::string ZandorMember::getZandorLoginSignStr(const std::string& account, const std::string& password,
                                                const std::string& gameID, const std::string& serverID) {
    return lowerCaseMD5(account + gameID + serverID + lowerCaseMD5(password));
}

std::string ZandorMember::getFBLoginSignStr(const std::string& socialUserID, const std::string& time) const {
    return getMD5String(socialUserID + time + kSocialLoginKind + socialKey_);
}
