/*
 * Sends a registration at each touch and logs whatever comes back. The constructor gives the
 * member object its delegate and its register and login data before it enables touches, since a
 * touch uses that object at once. Answers arrive later through the delegate methods, which differ
 * only in their arguments and pass them to one of two log helpers.
 */
#include "FrontEnd/Developer/TestLoginScene.h"

#include "BuildSettings.h"
#include "Engine/Base/Log.h"
#include "Platform/Social/CrossFacebook.h"
#include "Toolkit/Scenes/GameUISetting.h"

namespace {

constexpr int kSignatureLength = 10;
constexpr int kGameID = 1;
constexpr int kServerID = 1;
// Logged as the value of a successful registration, the one member answer that brings no value of
// its own.
constexpr long long kRegistered = 1;

// Operation is the __func__ of the calling method, so renaming a delegate method also changes its
// log line. The callers leave the password out.
void logAnswer(const char* operation, const char* account, const char* email, long long value) {
    engine::logInfo("%s account:%s email:%s value:%lld", operation, account, email, value);
}

void logSocialAnswer(const char* operation, const std::string& userID, long long value) {
    engine::logInfo("%s user:%s value:%lld", operation, userID.c_str(), value);
}

}  // namespace

engine::Scene* TestLoginScene::scene() {
    return GameUISetting::sceneOf(engine::make<TestLoginScene>());
}

TestLoginScene::TestLoginScene() : member_(zqLib::NEW<ZandorMember>()) {
    member_->setDelegate(this);
    // The register and login data are separate settings: touches here use only the registration,
    // while the other two prepare logins that this scene does not start itself.
    member_->setZandorRegisterData(settings::kMemberSigningKey, settings::kMemberSignatureStart,
                                   kSignatureLength);
    member_->setZandorLoginData(kGameID, kServerID);
    member_->setFBLoginData(kGameID, kServerID, settings::kMemberSigningKey);
    HideCoverLayer::setTouchEnabled(true);
    CrossFacebook::setDelegate(this);
}

bool TestLoginScene::onTouchBegan(const engine::Touch& /*touch*/) {
    // Sent when the finger goes down, without waiting for an earlier answer. The account is the
    // same each time, so a second touch asks for one that was already requested.
    member_->sendZandorRegister(settings::kTestAccount, settings::kTestPassword, settings::kTestEmail);
    return true;
}

void TestLoginScene::loginSuccess() {
    engine::logInfo("登入成功");
}

void TestLoginScene::ZandorMember_Rec_ZandorRegisterOK(const char* account, const char* /*password*/,
                                                       const char* email) {
    logAnswer(__func__, account, email, kRegistered);
}

void TestLoginScene::ZandorMember_Rec_ZandorLoginOK(const char* account, const char* /*password*/,
                                                    const char* email, long long value) {
    logAnswer(__func__, account, email, value);
}

// The ID comes as a ZQString here but as a std::string in the error answer; the helper's parameter
// accepts both.
void TestLoginScene::ZandorMember_Rec_FBLoginOK(const zqLib::ZQString& socialUserID, long long value) {
    logSocialAnswer(__func__, socialUserID, value);
}

void TestLoginScene::ZandorMember_Rec_ZandorRegisterError(const char* account, const char* /*password*/,
                                                          const char* email, long long value) {
    logAnswer(__func__, account, email, value);
}

void TestLoginScene::ZandorMember_Rec_ZandorLoginError(const char* account, const char* /*password*/,
                                                       const char* email, long long value) {
    logAnswer(__func__, account, email, value);
}

void TestLoginScene::ZandorMember_Rec_FBLoginError(const std::string& socialUserID, long long value) {
    logSocialAnswer(__func__, socialUserID, value);
}
