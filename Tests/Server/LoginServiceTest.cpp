/*
 * Tests logging in, creating an account and saving a password. Replies to these requests change
 * the account and password that the client puts in the header of later requests, so the tests read
 * those headers as well as the callbacks on the screen.
 */
#include "Engine/Base/Log.h"
#include "Engine/Files/Settings.h"
#include "Server/Messages/LoginMessages.h"
#include "Server/Messages/MessageCatalogue.h"
#include "Server/Messages/PlayerMessages.h"
#include "Server/Services/LoginSHandleClass.h"
#include "Server/Services/PlayerServerClass.h"
#include "Tests/Server/ServiceFixture.h"

namespace {

using namespace testing;

struct Screen : LoginDelegate {
    MOCK_METHOD(void, rec_requestNewAccountOK, (int, const char*, const char*), (override));
    MOCK_METHOD(void, rec_LoginOK, (const GM_Login*), (override));
    MOCK_METHOD(void, rec_LoginFailed, (int), (override));
};

class LoginService : public ServiceFixture {
protected:
    // The members declared further down are initialised before this body runs, so both the screen
    // and the service can be used here.
    LoginService() { login->setDelegate(&screen); }

    /// The account text and password with which the client authenticates a request.
    std::string credentials() {
        // This request serves just for its header. The peer's queue must be empty beforehand, or
        // receiveAny() would hand over an older request with older credentials.
        PlayerServerClass::singleton()->send_getDayLoginData();
        const auto request = peer.receiveAny();
        return request->account.str() + " " + request->password.str();
    }

    StrictMock<Screen> screen;
    LoginSHandleClass* login = LoginSHandleClass::singleton();
};

TEST_F(LoginService, AFirstQuickStartGoesOnWithTheIssuedAccountAndNeverLogsItsPassword) {
    std::string logged;
    // The sink has to exist before the login is sent, so that the lines of both the request and
    // the reply are collected.
    const engine::LogSink sink([&](engine::LogLevel, const std::string& line) { logged += line; });
    login->send_login(account_kind::kQuickStart, "", "", "", "");
    const auto reply = takeRequest<GM_Login>();
    // The header's account text is the name, a comma and the number of the account kind. No name
    // exists yet, which leaves ",3"; after the reply it is "guest7,3".
    EXPECT_EQ(reply->DataHeader::account, ",3");
    reply->account = "guest7";
    reply->password = "s3cret";
    EXPECT_CALL(screen, rec_LoginOK(Field(&GM_Login::account, "guest7")));
    peer.reply(*reply);
    EXPECT_EQ(credentials(), "guest7,3 s3cret");
    EXPECT_THAT(logged, Not(HasSubstr("s3cret")));
}

TEST_F(LoginService, ARefusedLoginReportsItsCode) {
    login->send_login(account_kind::kPublisher, "jo", "pw", "web", "55");
    const auto reply = takeRequest<GM_Login>();
    EXPECT_EQ(std::tuple(reply->account, reply->password, reply->openIDtype, reply->openID),
              std::tuple("jo", "pw", "web", "55"));
    // A result of 200 turns the reply into a refusal, and the same number is passed on as the
    // code.
    reply->result = 200;
    EXPECT_CALL(screen, rec_LoginFailed(200));
    peer.reply(*reply);
}

TEST_F(LoginService, ANewAccountIsRefusedOrCreatedUnderEitherType) {
    login->send_requestNewAccount("jo", "pw", 2);
    const auto reply = takeRequest<FIT_RequestNormalUserAct>();
    EXPECT_FALSE(reply->needAuthenticate);
    // The name and password are taken over when the request is sent, before any reply. The text
    // ends in 0, not in the 2 that was passed as type.
    EXPECT_EQ(credentials(), "jo,0 pw");
    // The reply's accountType doubles as its result: the 2 left over from the request is reported
    // as a failure, while the 0 set below means success.
    EXPECT_CALL(screen, rec_LoginFailed(2));
    peer.reply(*reply);

    reply->accountType = 0;
    reply->account = "jo2";
    EXPECT_CALL(screen, rec_requestNewAccountOK(0, StrEq("jo2"), StrEq("pw"))).Times(2);
    peer.reply(*reply);
    // A packet starts with four bytes of size and four of type, so overwriting the integer at
    // offset 4 sends the same body under the other type. The length does not change, so the size
    // stays right.
    auto packet = encodePacket(*reply);
    constexpr int kTypeOffset = 4;
    zqLib::ZQByteBuffer(packet.data(), static_cast<int>(packet.size()))
        .putInt(kTypeOffset, packet_type::kServerNewAccount);
    peer.replyBytes(packet);
    EXPECT_EQ(credentials(), "jo2,0 pw");
}

TEST_F(LoginService, ASavedPasswordIsNotStoredInTheClear) {
    EXPECT_TRUE(LoginSHandleClass::bFirstPlay());
    ASSERT_TRUE(LoginSHandleClass::saveAccountPwd("jo", "s3cret"));
    EXPECT_FALSE(LoginSHandleClass::bFirstPlay());
    EXPECT_EQ(LoginSHandleClass::getPassword(), "s3cret");
    // getPassword() gives the original back, so the setting holds a reversible form, which must
    // not contain the password itself.
    EXPECT_THAT(engine::Settings::shared().getString("password"), Not(HasSubstr("s3cret")));
}

}  // namespace
