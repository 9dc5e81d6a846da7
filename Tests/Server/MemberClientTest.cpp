/*
 * Runs the member client, the general HTTP helper and the developer's login scene against a web
 * server on the loopback address. The fixture redirects the client's static addresses to that
 * server, listens as the client's delegate and notes each callback as a short line in one list.
 * Requests are answered while frames run, so a test calls finishRequests() before it looks at that
 * list or at the requests the server saw.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "BuildSettings.h"
#include "Engine/Base/Clock.h"
#include "FrontEnd/Developer/TestLoginScene.h"
#include "Server/Member/HttpRequestHelper.h"
#include "Server/Member/ZandorMember.h"
#include "Tests/Support/Game/GameTest.h"
#include "Tests/Support/LoopbackHttpServer.h"

namespace {

using testing::ElementsAre;

class MemberClientTest : public support::GameTest, public ZandorMemberDlg {
protected:
    MemberClientTest() {
        for (auto& [url, setting] : addresses) {
            setting = *url;
            // Swaps the service's address at the front for the local server's root and keeps the
            // path behind it, such as Member/Login.aspx. The cut goes by length alone, so each
            // address must begin with the one in the settings.
            url->replace(0, std::string_view(settings::kMemberServiceAddress).size(), web.url("/"));
        }
        member->setDelegate(this);
    }
    // The addresses serve the whole process, so the next test finds the game's own.
    ~MemberClientTest() override {
        for (auto& [url, setting] : addresses)
            *url = setting;
    }

    // One body and status serve all three requests, which lets a test compare how each of them
    // judges the same answer.
    void answerAll(const std::string& body, int status = 200) {
        for (const char* path : {"/Member/Register.aspx", "/Member/Login.aspx", "/UserLogin"})
            web.serve(path, body, status);
    }

    /// The clock stands still meanwhile, since signatures depend on it.
    static void finishRequests() {
        // The deadline uses the steady clock, because the game's own clock may be frozen. After
        // two minutes the loop gives up without an error, and the caller's expectations then miss
        // their answers.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!engine::HttpClient::shared().isIdle() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
            engine::Director::shared().runFrame(nullptr);
        }
    }

    void note(const std::string& what, long long value) {
        heard.push_back(what + " " + std::to_string(value));
    }
    void ZandorMember_Rec_ZandorRegisterOK(const char* account, const char* password, const char*) override {
        heard.emplace_back("registered");
        // Sends the next request from inside the callback of the last one, which the client has to
        // allow.
        if (logsInOnceRegistered) member->sendZandorLogin(account, password);
    }
    void ZandorMember_Rec_ZandorLoginOK(const char*, const char*, const char*, long long value) override {
        note("in", value);
    }
    void ZandorMember_Rec_FBLoginOK(const zqLib::ZQString&, long long value) override {
        note("social", value);
    }
    void ZandorMember_Rec_ZandorRegisterError(const char*, const char*, const char*,
                                              long long value) override {
        note("not registered", value);
    }
    void ZandorMember_Rec_ZandorLoginError(const char*, const char*, const char*, long long value) override {
        note("not in", value);
    }
    void ZandorMember_Rec_FBLoginError(const std::string&, long long value) override {
        note("not social", value);
    }

    // Each request is finished before the next is sent, since a newer one would displace it. The
    // mail and the login name contain & and =, so a value sent without encoding would add a false
    // field to the form.
    void sendAll() {
        member->sendZandorRegister("fern", "123456", "a&Sign=b@x");
        finishRequests();
        member->sendZandorLogin("a b&gid=9", "123456");
        finishRequests();
        member->sendFBLogin("77");
        finishRequests();
    }

    // Each pair is one of the client's addresses and the text to put back into it at the end.
    std::pair<std::string*, std::string> addresses[3] = {{&ZandorMember::ZandorRegisterURL, {}},
                                                         {&ZandorMember::ZandorLoginURL, {}},
                                                         {&ZandorMember::FBLoginURL, {}}};
    support::LoopbackHttpServer web;
    engine::Ref<ZandorMember> member = engine::make<ZandorMember>();
    std::vector<std::string> heard;
    bool logsInOnceRegistered = false;
};

TEST_F(MemberClientTest, PostsEncodedFormsThatAreSignedOverTheRawValues) {
    // The clock counts milliseconds and the forms carry seconds, so this moment appears as
    // 1780000000 in the bodies below.
    engine::Clock::shared().freeze(1'780'000'000'000);
    member->setZandorRegisterData("ABCDEF0123", 3, 10);
    member->setZandorLoginData(1, 2);
    member->setFBLoginData(3, 4, "KEY");
    answerAll("1");
    sendAll();

    std::vector<std::string> sent;
    for (const auto& request : web.requests())
        sent.push_back(request.method + " " + request.path + " " + request.body);
    // The comparison fixes the order of the fields as well as their values. In the login name the
    // space becomes %20, & becomes %26 and = becomes %3D, so its "gid=9" stays inside userid and
    // the real gid is the 1 set above.
    EXPECT_THAT(sent,
                ElementsAre("POST /Member/Register.aspx UserID=ZmVybg%3D%3D&UserPwd=MTIzNDU2"
                            "&UserMail=a%26Sign%3Db%40x&Time=1780000000&Sign=864FB88033",
                            "POST /Member/Login.aspx userid=a%20b%26gid%3D9&gid=1&sid=2"
                            "&passwd=e14fcd72fc01736928c70c08a0328de5&sign=fb7cf9560cc676e8474c528f6c7c3f3e",
                            "POST /UserLogin userid=77&timeStamp=1780000000&lid=11"
                            "&sign=365F6F617BC9A59F999F1A67419D2F58&gid=3&sid=4"));
}

TEST_F(MemberClientTest, TheAnswersNumberDecides) {
    // The number at the start of the answer counts. Among these rows registration accepts just the
    // 1, while both logins accept the positive numbers. 5000000000 does not fit 32 bits, and the
    // text behind it is ignored; an empty body reads as 0. With status 500 the 1 in the body has
    // no effect: registration reports 999 and the logins -999.
    const struct {
        const char* body;
        int status;
        std::vector<std::string> expected;
    } cases[] = {
        {"1", 200, {"registered", "in 1", "social 1"}},
        {"5000000000 ok", 200, {"not registered 5000000000", "in 5000000000", "social 5000000000"}},
        {"-5", 200, {"not registered -5", "not in -5", "not social -5"}},
        {"", 200, {"not registered 0", "not in 0", "not social 0"}},
        {"1", 500, {"not registered 999", "not in -999", "not social -999"}},
    };
    for (const auto& row : cases) {
        answerAll(row.body, row.status);
        sendAll();
        // Taking the list out with exchange leaves it empty for the next row.
        EXPECT_EQ(std::exchange(heard, {}), row.expected);
    }
}

TEST_F(MemberClientTest, OneReplyEndsTheLatestRequestAndMayLeadToTheNext) {
    answerAll("1");
    member->sendFBLogin("1");
    // Sent before the first request is finished, so the first is displaced and a single "social 1"
    // is heard for the two.
    member->sendFBLogin("2");
    finishRequests();
    // From here on the registration's callback starts a login. finishRequests() covers both, as
    // the client is not idle again until the login is answered.
    logsInOnceRegistered = true;
    member->sendZandorRegister("fern", "123456", "");
    finishRequests();
    EXPECT_THAT(heard, ElementsAre("social 1", "registered", "in 1"));
}

TEST_F(MemberClientTest, TheGeneralClientIsPolled) {
    web.serve("/form", "thanks");
    const engine::Ref<HttpRequestHelper> helper = engine::make<HttpRequestHelper>();
    helper->setURL(web.url("/form"), false);
    helper->appandParam("a", "1");
    helper->appandParam("b", "2");
    helper->sendRequest("mine");
    // The tag stays null until the reply has come. A caller can therefore poll it, and learns from
    // its text which request was answered.
    EXPECT_EQ(helper->getTag(), nullptr);
    finishRequests();
    EXPECT_STREQ(helper->getTag(), "mine");
    EXPECT_EQ(helper->getResponseStr(), "thanks");
    EXPECT_EQ(web.requests().at(0).body, "a=1&b=2");

    // Nothing is served under this path, so the reply counts as failed. The same helper is used
    // again after a finished request.
    helper->setURL(web.url("/missing"), true);
    helper->sendRequest("lost");
    finishRequests();
    EXPECT_FALSE(helper->isResponseOK());
}

TEST_F(MemberClientTest, TheDevelopersSceneRegistersAtATouchAndKeepsThePasswordOutOfTheLog) {
    answerAll("1");
    engine::Director::shared().runScene(TestLoginScene::scene());
    play(1);
    savePicture("developer_login");
    tap(engine::Point{320, 300});
    finishRequests();
    // Contains looks for one whole line that equals this text, so a password added to the line
    // would break the match.
    EXPECT_THAT(logLines(),
                testing::Contains(std::string("ZandorMember_Rec_ZandorRegisterOK account:") +
                                  settings::kTestAccount + " email:" + settings::kTestEmail + " value:1"));

    // The reply to a scene that is gone reaches nobody.
    tap(engine::Point{320, 300});
    // The tap has started a request, and the scene is replaced before its reply is handled. The
    // frames that follow let the old scene go before finishRequests() waits for the reply. No
    // expectation follows: the test passes by getting through without a crash.
    engine::Director::shared().runScene(engine::make<engine::Scene>());
    step(2);
    finishRequests();
}

}  // namespace
