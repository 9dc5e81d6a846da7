/*
 * Tests the local server's account rules through the client's own service classes. The fixture is
 * itself the log-in delegate: logIn and enrol clear its result fields, send a request, let the
 * server settle, and then read what the callbacks left behind. Where progress has to outlive the
 * server, a restart stands between the steps.
 */
#include "DataBase/DataBase.h"
#include "LocalServer/Rules/Accounts.h"
#include "Server/Services/LoginSHandleClass.h"
#include "Server/Services/PowerClientClass.h"
#include "Tests/LocalServer/ServerFixture.h"

namespace localserver {
namespace {

class Accounts : public ServerFixture, public LoginDelegate {
protected:
    Accounts() { LoginSHandleClass::singleton()->setDelegate(this); }

    /// The reply; nothing when the log-in was refused.
    std::optional<GM_Login> logIn(std::int8_t kind, const std::string& account, const std::string& password) {
        // Cleared before sending, so that the result of an earlier attempt cannot pass for the
        // answer to this one.
        accepted_.reset();
        refused_ = false;
        LoginSHandleClass::singleton()->send_login(kind, account, password, "", "");
        server.settle();
        return accepted_;
    }

    bool enrol(const std::string& account, const std::string& password) {
        created_ = false;
        // A refused registration is reported through rec_LoginFailed too, so this flag serves both
        // kinds of attempt.
        refused_ = false;
        LoginSHandleClass::singleton()->send_requestNewAccount(account, password, 0);
        server.settle();
        return created_;
    }

    PlayerData fetchRecord(const std::string& nickname = "") {
        return ask<GM_InitData>([&](auto& request) { request.nickname = nickname; }).playerData;
    }

    void restartServer() {
        server.restart();
        stepSeconds(1);  // for the client to notice
    }

private:
    void rec_requestNewAccountOK(int, const char*, const char*) override { created_ = true; }
    // The reply is copied, so accepted_ does not depend on how long the packet lives.
    void rec_LoginOK(const GM_Login* reply) override { accepted_ = *reply; }
    void rec_LoginFailed(int) override { refused_ = true; }

    std::optional<GM_Login> accepted_;
    bool created_ = false;

protected:
    // Open to the test bodies, which are derived classes and read it directly; the two results
    // above reach them as return values.
    bool refused_ = false;  ///< the last attempt was answered as a failed log-in
};

constexpr auto kQuick = account_kind::kQuickStart;

TEST_F(Accounts, AQuickAccountFindsItsProgressAfterARestart) {
    // Empty credentials ask for a new account. Its loginType is 0, and a later log-in to the same
    // account gives another value.
    const auto first = logIn(kQuick, "", "");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->loginType, 0);
    EXPECT_EQ(first->accountType, kQuick);
    const PlayerData newcomer = fetchRecord("  Pip\n");
    EXPECT_EQ(newcomer.uid, first->userUID);
    EXPECT_EQ(newcomer.nickname, "Pip");
    EXPECT_EQ(newcomer.actValue, 5);
    EXPECT_GE(newcomer.pmoney, 14);
    EXPECT_GT(newcomer.carBodyAttrValue, 0);
    // One purchase adds five keys, which is why the 5 above has become 10 after the restart.
    ask<GM_updateAct>([](auto& request) { request.kind = GM_updateAct::kBuyKeys; });

    restartServer();
    EXPECT_FALSE(logIn(kQuick, first->account, first->password + "x"));
    EXPECT_FALSE(logIn(kQuick, first->account, ""));
    const auto second = logIn(kQuick, first->account, first->password);
    ASSERT_TRUE(second);
    EXPECT_NE(second->loginType, 0);
    // A nickname already stored wins over the one sent with the request.
    const PlayerData returning = fetchRecord("Someone else");
    EXPECT_EQ(returning.uid, newcomer.uid);
    EXPECT_EQ(returning.nickname, "Pip");
    EXPECT_EQ(returning.actValue, 10);
    EXPECT_EQ(returning.cookie, newcomer.cookie);
    EXPECT_FALSE(logged(first->password));
}

TEST_F(Accounts, ANicknameIsAnsweredAsItIsStored) {
    const int id = server.logInGame("");
    // Each of the 25 characters takes three bytes in UTF-8. The last case keeps 20 of them, 60
    // bytes, which shows that the limit counts characters and not bytes.
    const std::string twentyThai = [] {
        std::string name;
        for (int i = 0; i < 25; ++i)
            name += "\u0E01";
        return name;
    }();
    const struct {
        std::string typed, kept;
    } cases[] = {
        {"  Pip\n", "Pip"},
        {"Pi\x7Fp\t", "Pip"},
        {"\xC2\x85Pip\xC2\x9F", "Pip"},  // controls of the second range
        {"Pip\xFF", "Pip\uFFFD"},
        {"P\xE0\xB8ip", "P\uFFFD\uFFFDip"},  // a character cut short, byte by byte
        {"Pip Squeak  ", "Pip Squeak"},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst"},
        {twentyThai, twentyThai.substr(0, 20 * 3)},
    };
    for (const auto& nickname : cases) {
        const std::string& typed = nickname.typed;
        const std::string& kept = nickname.kept;
        // The server keeps a nickname it already has, so without this every case after the first
        // would get the first one's name back.
        server.edit([](Player& player) { player.nickname.clear(); }, id);
        const auto reply = ask<GM_InitData>([&](auto& request) { request.nickname = typed; });
        EXPECT_EQ(reply.nickname, kept) << typed;
        EXPECT_EQ(reply.playerData.nickname, kept) << typed;
        EXPECT_EQ(server.player(id).nickname, kept) << typed;
    }
}

TEST_F(Accounts, ARestartedServerPicksItsClientUpAndServesEachRequestOnce) {
    server.logInGame("Pip");
    const int pcoins = server.player().pcoins;
    restartServer();

    // Both purchases are queued before the server settles. At 10 coins for five keys, serving each
    // once costs 20 and takes the keys from 5 to 15; serving them twice would cost 40 and give 25.
    for (int i = 0; i < 2; ++i) {
        auto* purchase = engine::make<GM_updateAct>();
        purchase->kind = GM_updateAct::kBuyKeys;
        PowerClientClass::share()->pushPacketToSend(purchase, true, true);
    }
    server.settle();
    EXPECT_EQ(server.player().pcoins, pcoins - 20);
    EXPECT_EQ(server.player().keys, 15);
}

TEST_F(Accounts, AnUnknownQuickAccountIsReplacedByANewOne) {
    // An account the server does not know leads to a fresh one under another name, whereas a wrong
    // password for a known account is refused.
    const auto reply = logIn(kQuick, "racer-of-a-lost-database", "secret");
    ASSERT_TRUE(reply);
    EXPECT_NE(reply->account, "racer-of-a-lost-database");
    EXPECT_EQ(fetchRecord().nickname, "Racer 1001");
}

TEST_F(Accounts, OneConnectionMakesAccountsNoFasterThanAPersonWould) {
    const auto first = logIn(kQuick, "", "");
    ASSERT_TRUE(first);
    // Together with the first log-in this makes five accounts, as many as one connection may open
    // at a stretch.
    for (int i = 1; i < 5; ++i)
        EXPECT_TRUE(logIn(kQuick, "", "")) << i;
    // Each of these would have to create an account, so all are refused while the allowance is
    // used up. Logging in to an existing account, as below, is not held back.
    const struct {
        std::function<bool()> attempt;
        const char* what;
    } beyond[] = {
        {[&] { return logIn(kQuick, "", "").has_value(); }, "a quick start"},
        {[&] { return logIn(kQuick, "racer-of-a-lost-database", "secret").has_value(); },
         "a lost quick account"},
        {[&] { return logIn(0, "", "member-77").has_value(); }, "a first web log-in"},
        {[&] { return enrol("clover", "carrots"); }, "a registration"},
    };
    for (const auto& [attempt, what] : beyond) {
        EXPECT_FALSE(attempt()) << what;
        EXPECT_TRUE(refused_) << what << " is answered as a failed log-in";
    }
    EXPECT_TRUE(logIn(kQuick, first->account, first->password)) << "an account that exists";

    // The qualified name reaches the server's class, since plain Accounts means the fixture in
    // here. The wait earns exactly one more account: the registration takes it, and the quick
    // start after it is refused.
    pass(localserver::Accounts::kSecondsPerAccount);
    EXPECT_TRUE(enrol("clover", "carrots"));
    EXPECT_FALSE(logIn(kQuick, "", ""));
    EXPECT_TRUE(refused_);
}

TEST_F(Accounts, MembersRegisterOnceAndWebLogInsKeepTheirPlayer) {
    EXPECT_FALSE(logIn(0, "clover", "carrots"));
    EXPECT_TRUE(enrol("clover", "carrots"));
    EXPECT_FALSE(enrol("clover", "turnips"));
    EXPECT_FALSE(enrol("web x", "turnips"));
    EXPECT_FALSE(logIn(0, "clover", "turnips"));
    EXPECT_EQ(logIn(0, "clover", "carrots").value().userUID, 1001);

    // With an empty account name the web member is identified by the second string. The number
    // follows directly on 1001, so the refused registrations used none up.
    EXPECT_EQ(logIn(0, "", "member-77").value().userUID, 1002);
    restartServer();
    EXPECT_EQ(fetchRecord().uid, 1002);
}

TEST_F(Accounts, NothingHappensForAClientThatWouldDiscardTheReply) {
    server.logInGame("Pip");
    // The client now claims a data version other than the server's. The request to spend a key is
    // still answered, with the server's version, but the five keys stay untouched.
    DataBase::share()->dataVersion = "0.0.1";
    const auto reply = ask<GM_updateAct>([](auto& request) { request.kind = GM_updateAct::kSpendKey; });
    EXPECT_EQ(reply.dataVersion, server.dataVersion());
    EXPECT_EQ(server.player().keys, 5);
}

}  // namespace
}  // namespace localserver
