/*
 * Takes players through the log-in against a local server, from the first start to the story or
 * the unfinished tutorial lesson. A test opens the login scene, taps through its forms and then
 * compares what the client holds, what the server holds and what lies in the writable directory.
 * Many tests damage or block the stored account between two log-ins and check that the player is
 * told before it is replaced. They share the settings, the clock and the data store, so the order
 * of flushing, damaging, reading again and logging in matters throughout.
 */
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "DataBase/Language/LanguageTextReader.h"
#include "Engine/Base/Clock.h"
#include "Engine/Files/Files.h"
#include "Engine/Files/JsonDictionary.h"
#include "Engine/Files/KeyStore.h"
#include "Engine/Files/Settings.h"
#include "FrontEnd/Account/MemberForms.h"
#include "FrontEnd/Account/PopupSelectServer.h"
#include "FrontEnd/Login/LoginLayer.h"
#include "FrontEnd/Login/LoginScene.h"
#include "FrontEnd/Login/ResumePoint.h"
#include "FrontEnd/Notices/PopupActAD.h"
#include "FrontEnd/Notices/PopupDayLogin.h"
#include "Game/GameScene/GameScene.h"
#include "Game/GameScene/PlaySetting.h"
#include "LocalServer/Rules/Accounts.h"
#include "Server/Connection/TimeoutHandle.h"
#include "Server/Messages/LoginMessages.h"
#include "Server/Messages/SettingMessages.h"
#include "Tests/Support/Game/LaunchTest.h"
#include "Tests/Support/Game/RunningJava.h"
#include "Tests/Support/Game/TestServer.h"
#include "Toolkit/Boxes/PopupConfirm.h"
#include "Toolkit/Popups/GlobalLoading.h"
#include "flash/FlashItem.h"
#include "flash/Save/OFStream.h"

namespace {

using Slot = LoginLayer::Slot;
using namespace storedAccounts;

// The fixture sets this step before each test, and a player who has finished no lesson resumes at
// it.
constexpr int kFirstStep = 40;

/// While it lasts, no file of the process grows by a single byte, as on a full disk.
class FullDisk {
public:
    // A write beyond the limit raises SIGXFSZ, which would end the process. With the signal
    // ignored the write fails with an error instead, as it does on a full disk.
    FullDisk() : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &limit_);
        // Only the soft limit drops to zero. The hard limit stays as it was, so the destructor may
        // raise the soft one again without privileges.
        rlimit none = limit_;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    // A copy would lift the limit when it is destroyed, while the other object is still meant to
    // hold it.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    // The limit is lifted before the old signal handling returns, so no write in between can end
    // the process.
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    rlimit limit_{};
    void (*signal_)(int);
};

/// Neither the log nor any file of the writable directory may hold it.
void expectKeptSecret(const support::OffscreenEngine& game, const std::string& secret) {
    // An empty text is found in every file and a very short one by chance, so such a secret would
    // make the search below meaningless.
    ASSERT_GE(secret.size(), 6U);
    EXPECT_FALSE(game.logged(secret));
    // Writes out changes that are still in memory, so that the search covers them too.
    engine::Settings::shared().flush();
    for (const auto& file : std::filesystem::recursive_directory_iterator(game.writable().path())) {
        if (!file.is_regular_file()) continue;
        // A file that cannot be read counts as holding the secret, so it fails the test rather
        // than being passed over.
        EXPECT_EQ(engine::files::readText(file.path()).value_or(secret).find(secret), std::string::npos)
            << file;
    }
}

/// A game that has just been updated, and the real server.
class Login : public support::GameTest {
protected:
    Login() {
        store().playerData = nullptr;
        setTutorialStep(kFirstStep);
        standIn({GotoScene::Story, GotoScene::Race, GotoScene::CountryMap, GotoScene::Garage,
                 GotoScene::EventLobby});
        local.connectGame();
        // Notes the password that the server sends, in clear, so that tests can compare it with
        // the stored one and search the files for it.
        local.onReply<GM_Login>([this](GM_Login& reply) { password = reply.password; });
    }

    void enter(const std::string& field, const std::string& words) {
        tap("inputs/" + field);
        type(words);
    }

    /// The registration form, filled in up to its last button.
    void fillInRegistration(const std::string& name, const std::string& password) {
        openForm(Slot::SignIn);
        tap("button1");
        tap("button2");
        // The button named button1 is tapped both before and after this, so the wait keeps the
        // second tap from coming before the tick is there.
        waitFor("tick");
        tap("button1");
        enter("name", name);
        enter("password", password);
        enter("yes_password", password);
    }

    // Types without tapping a field first, unlike enter(). The name may be empty.
    void giveNickname(const std::string& name) {
        waitFor("ok");
        type(name);
        tap("ok");
    }

    // Leaves a stored quick account and one served log-in behind, on which later counts build. The
    // two closes are for the calendar and the advert, in that order.
    void firstQuickStart() {
        open(GotoScene::Login);
        tap("start");
        giveNickname("Fern");
        tap("close");
        tap("close");
        waitForScene(GotoScene::Story);
    }

    /// As the next start would.
    static void readSettingsAgain() {
        engine::Settings& settings = engine::Settings::shared();
        // Saves what is pending before the directory changes, as it would otherwise be lost or end
        // up in the other folder.
        settings.flush();
        const std::string here = engine::files::writableDirectory();
        {
            // Reading a key while the directory is an empty folder makes the settings let go of
            // what they hold in memory. Back in the old directory, the next read has to take the
            // file as it is on disk.
            const support::TemporaryFolder elsewhere;
            engine::files::setWritableDirectory(elsewhere.path());
            (void)settings.getString(kQuickAccountKey);
        }
        engine::files::setWritableDirectory(here);
    }

    void logInAgain() {
        // Without this the login scene goes on with the session it has and offers no start button.
        store().isLongAbsence = true;
        open(GotoScene::Login);
        tap("start");
    }

    /// For the forms to which no button leads.
    LoginLayer* openForm(Slot slot) {
        open(GotoScene::Login);
        waitFor("start");
        auto* layer = find<LoginLayer>();
        // The chooser is taken away first, so that its buttons cannot be met in place of those of
        // the form.
        layer->clearPopup(Slot::Chooser);
        layer->openPopup(slot);
        return layer;
    }

    support::TestServer local{*this};
    std::string password;  // of the last log-in
};

TEST_F(Login, ANewPlayerGoesThroughNicknameAndNoticesToTheStory) {
    open(GotoScene::Login);
    play();
    savePicture("login_chooser");
    EXPECT_TRUE(TimeoutHandle::isInLoginScene);
    EXPECT_FALSE(find<LoginScene>()->getTopBar()->isVisible());
    tap("start");

    // Thai letters take several bytes each in UTF-8, so the comparisons below also show that the
    // name reaches the server and comes back whole.
    enter("name", "น้องเม่น");
    play();
    savePicture("login_nickname");
    tap("ok");
    play(0.2);
    savePicture("login_waiting");

    waitFor<PopupDayLogin>();
    play();
    savePicture("login_calendar");
    EXPECT_TRUE(showsText("100 stars"));
    tap("close");
    waitFor<PopupActAD>();
    play();
    savePicture("login_advert");
    tap("close");

    waitForScene(GotoScene::Story);
    EXPECT_FALSE(TimeoutHandle::isInLoginScene);
    EXPECT_FALSE(GlobalLoading::isShown());
    EXPECT_EQ(player().nickname, "น้องเม่น");
    EXPECT_EQ(local.player().nickname, "น้องเม่น");
    // The client's cookie is the amount that the server keeps as stars.
    EXPECT_EQ(player().cookie, local.player().stars);
    EXPECT_FALSE(store().inviteList.empty());
    EXPECT_EQ(store().dayLoginCache.datas.size(), 24U);
    EXPECT_NE(engine::Settings::shared().getString("postmessage1"), "");
    expectKeptSecret(*this, password);
}

TEST_F(Login, OnlyALongAbsenceLogsInAgainAndIntoTheSameAccount) {
    firstQuickStart();
    const std::string stored = engine::Settings::shared().getString(kQuickPasswordKey);

    open(GotoScene::Login);
    // After a short absence there is no form to log in with, and the count of served log-ins stays
    // at one.
    EXPECT_FALSE(find<LoginLayer>());
    tap("check");
    tap("close");
    waitForScene(GotoScene::Story);
    EXPECT_EQ(local.served<GM_Login>(), 1);

    // Makes the calendar due again, at position 17. A repeated log-in otherwise goes straight to
    // the advert.
    local.edit([](auto& saved) { saved.calendar = {.lastDay = 0, .position = 17}; });
    logInAgain();
    waitFor<PopupDayLogin>();
    play();
    savePicture("login_calendar_late");
    EXPECT_EQ(player().uid, support::TestServer::kFirstPlayer);
    // The stored text is compared as it stands, so this also fails if the same password were
    // encrypted anew.
    EXPECT_EQ(engine::Settings::shared().getString(kQuickPasswordKey), stored);
    EXPECT_EQ(store().gameSetLists[DataBase::kAdvertList].at(0).info_value, 2) << "the first was hidden";
}

TEST_F(Login, AClearPasswordIsEncrypted) {
    firstQuickStart();
    // Puts the password in clear where the encrypted one belongs. The log-in must still accept it,
    // and afterwards no file may hold it.
    engine::Settings::shared().setString(kQuickPasswordKey, password);
    logInAgain();
    waitFor<PopupActAD>();
    EXPECT_EQ(player().uid, support::TestServer::kFirstPlayer);
    expectKeptSecret(*this, password);
}

TEST_F(Login, AnAccountThatCannotBeReadIsKeptAsideAndNamedBeforeANewOneStarts) {
    firstQuickStart();
    const support::TemporaryFolder& files = writable();
    const std::string sealed = engine::Settings::shared().getString(kQuickPasswordKey);
    // The rows share one directory and run in this order, which decides the numbers in the names.
    // The short key leaves quick-account.corrupt behind, so the missing key leads to -2 and the
    // damaged password to -3. A missing key leaves no key file to keep, so only the account is
    // named there.
    const struct {
        const char* damage;
        std::function<void()> apply;
        std::vector<std::string> kept;
    } cases[] = {
        {"damaged settings",
         [&] { files.write("settings.json", "{\"zeriz_uvaza_dozezuz\": \"fe"); },
         {"settings.json.corrupt"}},
        // Each start would make another account, since none could be saved.
        {"settings that are a folder",
         [&] {
             // The file has to go first, since no folder can be made under a name that is taken.
             std::filesystem::remove(files.path("settings.json"));
             files.write("settings.json/notes", "mine");
         },
         {"settings.json.corrupt-2"}},
        {"a short key",
         [&] { files.write("secret.key", "short"); },
         {"secret.key.corrupt", "quick-account.corrupt"}},
        {"a missing key",
         [&] { std::filesystem::remove(files.path("secret.key")); },
         {"quick-account.corrupt-2"}},
        {"a damaged password",
         [&] {
             std::string altered = engine::Settings::shared().getString(kQuickPasswordKey);
             // Swaps one character for another that surely differs, and leaves the length as it
             // was, so only the content is damaged.
             altered[20] = altered[20] == 'A' ? 'B' : 'A';
             files.write("settings.json",
                         engine::JsonDictionary({{kQuickAccountKey, "someone"}, {kQuickPasswordKey, altered}})
                             .toJson());
         },
         {"quick-account.corrupt-3"}},
    };
    int players = 1;
    for (const auto& [damage, apply, kept] : cases) {
        engine::Clock::shared().advance(localserver::Accounts::kSecondsPerAccount);
        SCOPED_TRACE(damage);
        // Each case makes an account on the same connection, no faster than a person could.
        engine::Clock::shared().advance(localserver::Accounts::kSecondsPerAccount);
        // Taken before the damage, to be looked for in the copy that is kept aside when the key is
        // too short.
        const std::string before = engine::Settings::shared().getString(kQuickPasswordKey);
        // With nothing left to save, the flush in readSettingsAgain() has no reason to write over
        // the damage that apply() does.
        engine::Settings::shared().flush();
        apply();
        readSettingsAgain();
        logInAgain();
        waitFor<PopupConfirm>();
        // The box must come before any request is sent, so the count still stands where the last
        // case left it.
        EXPECT_EQ(local.served<GM_Login>(), players) << "a new account before the player was told";
        for (const std::string& name : kept) {
            EXPECT_TRUE(showsText(files.path(name))) << name;
            EXPECT_TRUE(files.contains(name)) << name;
        }
        // Compares pointers, not texts. That works because damage refers to the member of the row
        // itself.
        if (damage == cases[2].damage) {
            EXPECT_EQ(files.read("secret.key.corrupt"), "short");
            EXPECT_NE(files.read("quick-account.corrupt").find(before), std::string::npos);
        }
        if (damage == cases[0].damage) savePicture("login_account_lost");
        // Only now does the new account start, so the count goes up by one in each case, from 1 to
        // 6 over the five rows.
        tap("yes");
        waitFor("ok");
        ++players;
        EXPECT_EQ(local.served<GM_Login>(), players);
        EXPECT_NE(readQuickAccount().password, "");
    }
    // The folder was moved aside with its contents, not emptied or removed.
    EXPECT_EQ(files.read("settings.json.corrupt-2/notes"), "mine");
    EXPECT_NE(sealed, engine::Settings::shared().getString(kQuickPasswordKey));

    // The last new account is kept as any other.
    const std::string last = readQuickAccount().account;
    readSettingsAgain();
    logInAgain();
    waitFor("ok");
    EXPECT_FALSE(find<PopupConfirm>());
    EXPECT_EQ(local.served<GM_Login>(), players + 1);
    EXPECT_EQ(readQuickAccount().account, last);
}

TEST_F(Login, DamagedSettingsAreToldOfInEveryRunUntilThePlayerHasSeenWhy) {
    firstQuickStart();
    const support::TemporaryFolder& files = writable();
    // In the second row the settings are saved after the damage was found, so the file is in order
    // again when the next run reads it. The notice must outlive that save.
    const struct {
        const char* run;
        std::function<void()> beforeItEnds;
        const char* kept;
    } cases[] = {
        {"a run that saves nothing more", [] {}, "settings.json.corrupt"},
        {"a run whose update saves the settings",
         [] {
             engine::Settings::shared().setString("current-version-code", "1.0.5");
             // A failed assertion leaves only this function, not the test.
             ASSERT_TRUE(engine::Settings::shared().flush());
         },
         "settings.json.corrupt-2"},
    };
    int players = 1;
    for (const auto& [run, beforeItEnds, kept] : cases) {
        engine::Clock::shared().advance(localserver::Accounts::kSecondsPerAccount);
        SCOPED_TRACE(run);
        engine::Settings::shared().flush();
        // The text breaks off in the middle, so it cannot be parsed as JSON.
        files.write("settings.json", "{\"zeriz_uvaza_dozezuz\": ");
        // This reading stands for the run that finds the damage and ends without a log-in. The
        // next one stands for the run in which the player is told.
        readSettingsAgain();
        beforeItEnds();
        readSettingsAgain();
        logInAgain();
        waitFor<PopupConfirm>();
        EXPECT_TRUE(showsText(files.path(kept)));
        EXPECT_EQ(local.served<GM_Login>(), players);
        tap("yes");
        waitFor("ok");
        // Each row adds two log-ins, one after the box and one without it, so the count goes 2, 3
        // and then 4, 5.
        EXPECT_EQ(local.served<GM_Login>(), ++players);

        // Once seen, it is not told again.
        readSettingsAgain();
        logInAgain();
        waitFor("ok");
        EXPECT_FALSE(find<PopupConfirm>());
        EXPECT_EQ(local.served<GM_Login>(), ++players);
    }
}

TEST_F(Login, NoNewPlayerStartsOverAnAccountThatCannotBeKeptAside) {
    firstQuickStart();
    const support::TemporaryFolder& files = writable();
    const std::string sealed = engine::Settings::shared().getString(kQuickPasswordKey);
    // A key of the wrong length makes the stored password unreadable, though the settings
    // themselves are whole.
    files.write("secret.key", "short");
    readSettingsAgain();
    {
        // Lasts only until the box is up, because savePicture() could not write its file either.
        const FullDisk full;
        logInAgain();
        waitFor<PopupConfirm>();
    }
    play();
    savePicture("login_account_not_kept");
    // Nothing could be set aside, so the box names the files where they still lie.
    EXPECT_TRUE(showsText(files.path("settings.json")));
    EXPECT_TRUE(showsText(files.path("secret.key")));
    tap("yes");
    // Confirming leads back to the chooser rather than into a new account, and no log-in has been
    // sent since the first.
    waitFor("start");
    play();
    EXPECT_EQ(local.served<GM_Login>(), 1);
    EXPECT_EQ(files.read("secret.key"), "short");
    EXPECT_FALSE(files.contains("quick-account.corrupt"));
    readSettingsAgain();
    // Read from the file again, the old password is still there, so a repaired key could open it.
    EXPECT_EQ(engine::Settings::shared().getString(kQuickPasswordKey), sealed);

    // With room again, it is kept aside and told of, and then a new player may start.
    tap("start");
    waitFor<PopupConfirm>();
    EXPECT_TRUE(showsText(files.path("quick-account.corrupt")));
    EXPECT_TRUE(showsText(files.path("secret.key.corrupt")));
    tap("yes");
    waitFor("ok");
    EXPECT_EQ(local.served<GM_Login>(), 2);
}

/// A player of this device whom the server no longer knows.
class UnknownQuickAccount : public Login {
protected:
    using Stored = std::pair<std::string, std::string>;  // account, and password as stored

    /// As when its database was moved away, as the box of a damaged one advises, and it started afresh.
    void forgetThePlayers() {
        local.stop();
        // Removed while the server is stopped, so that it starts with a new database and knows no
        // player.
        std::filesystem::remove(local.dataFolder() + "/server.db");
        local.start();
        // The game port was kept in the database, so the title would have asked for the new one.
        local.connectGame();
        // The next account is made no faster than a person could.
        engine::Clock::shared().advance(localserver::Accounts::kSecondsPerAccount);
    }

    // Goes through the file rather than the memory, so it shows what a next start would find.
    static Stored stored() {
        readSettingsAgain();
        engine::Settings& settings = engine::Settings::shared();
        return {settings.getString(kQuickAccountKey), settings.getString(kQuickPasswordKey)};
    }

    Stored kept(const std::string& name) const {
        const auto json = engine::JsonDictionary::parse(files.read(name));
        // A missing or broken file gives two empty texts, which then differ from any real account
        // in the comparisons.
        if (!json) return {};
        return {json->getString(kQuickAccountKey), json->getString(kQuickPasswordKey)};
    }

    // Counts by the beginning of the name, so a copy with any ending or number is found.
    int keptFiles() const {
        int count = 0;
        for (const auto& file : std::filesystem::directory_iterator(files.path()))
            count += file.path().filename().string().starts_with("quick-account") ? 1 : 0;
        return count;
    }

    const support::TemporaryFolder& files = writable();
};

TEST_F(UnknownQuickAccount, IsKeptAsideAndNamedBeforeANewPlayerIsStoredInItsPlace) {
    firstQuickStart();
    const struct {
        const char* button;  // either plays on
        bool clearPassword;  // as an earlier version stored it
        const char* keptAs;
    } cases[] = {
        {"yes", false, "quick-account.replaced"},
        {"no", false, "quick-account.replaced-2"},
        {"yes", true, "quick-account.replaced-3"},
    };
    for (const auto& [button, clearPassword, keptAs] : cases) {
        SCOPED_TRACE(keptAs);
        // In this row the setting holds the password in clear when the account is replaced.
        if (clearPassword) engine::Settings::shared().setString(kQuickPasswordKey, password);
        const Stored before = stored();
        // The next reply overwrites password, so the old one is saved here.
        const std::string oldPassword = password;
        const int logIns = local.served<GM_Login>();
        forgetThePlayers();
        logInAgain();
        waitFor<PopupConfirm>();
        // Unlike with damaged files, the server has to be asked first, since only its reply shows
        // that the account is unknown.
        EXPECT_EQ(local.served<GM_Login>(), logIns + 1);
        // A new password means that the server made a new account instead of finding the old one.
        EXPECT_NE(password, oldPassword) << "the server knew the account";
        EXPECT_TRUE(showsText(files.path(keptAs)));
        EXPECT_FALSE(shows("ok")) << "the nickname form came before the box";
        if (keptAs == cases[0].keptAs) {
            play();
            savePicture("login_account_unknown");
        }

        const Stored inFile = kept(keptAs);
        EXPECT_EQ(inFile.first, before.first);
        // The copy is encrypted even where the setting was in clear, so only its revealed text can
        // be compared in every row.
        EXPECT_TRUE(engine::keystore::isProtected(inFile.second));
        EXPECT_EQ(engine::keystore::reveal(inFile.second), oldPassword);
        if (!clearPassword) {
            // A password that was already encrypted is kept exactly as it was stored.
            EXPECT_EQ(inFile.second, before.second);
        }
        // The new account is already stored while the box is still open, so either button can
        // simply play on.
        EXPECT_NE(stored().first, before.first);
        EXPECT_EQ(readQuickAccount().password, password);

        tap(button);
        waitFor("ok");
        EXPECT_FALSE(find<PopupConfirm>());
        expectKeptSecret(*this, oldPassword);
        expectKeptSecret(*this, password);
    }
    // One copy for each row, so the log-ins in between left no others.
    EXPECT_EQ(keptFiles(), 3);
}

TEST_F(UnknownQuickAccount, IsNotStoredOverWhenItCannotBeKeptAside) {
    firstQuickStart();
    const Stored before = stored();
    forgetThePlayers();
    // From the server's reply on, as the server has saved what it made.
    std::optional<FullDisk> full;
    local.onReply<GM_Login>([&](GM_Login& reply) {
        password = reply.password;
        // From here on the client can save nothing. Had the disk been full before the log-in, the
        // server could not have stored its new player.
        full.emplace();
    });
    logInAgain();
    waitFor<PopupConfirm>();
    // Ends the full disk before the picture is written.
    full.reset();
    play();
    savePicture("login_account_unknown_not_kept");
    EXPECT_TRUE(showsText(files.path("settings.json")));
    tap("yes");
    waitFor("start");
    // The old account must survive even though the server has already made a new one.
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(keptFiles(), 0);

    // With room again, it is kept aside and told of, and then the new player starts.
    local.onReply<GM_Login>([&](GM_Login& reply) { password = reply.password; });
    // Starting again makes a further account on the same connection, so the clock has to move on
    // once more.
    engine::Clock::shared().advance(localserver::Accounts::kSecondsPerAccount);
    tap("start");
    waitFor<PopupConfirm>();
    EXPECT_TRUE(showsText(files.path("quick-account.replaced")));
    EXPECT_EQ(kept("quick-account.replaced"), before);
    tap("yes");
    waitFor("ok");
    EXPECT_EQ(readQuickAccount().password, password);
}

TEST_F(UnknownQuickAccount, NothingIsKeptAsideAtAFirstStartForTheSameAccountOrForAMember) {
    firstQuickStart();
    EXPECT_EQ(keptFiles(), 0) << "a first start";
    const Stored first = stored();

    logInAgain();
    waitFor<PopupActAD>();
    EXPECT_EQ(keptFiles(), 0) << "the same account";

    // The form is opened without logInAgain(), so the absence has to be set here.
    store().isLongAbsence = true;
    fillInRegistration("bramble", "toffee-apple");
    tap("button1");
    giveNickname("Bramble");
    waitFor<PopupDayLogin>();
    EXPECT_EQ(readLoginData().account, "bramble");
    EXPECT_EQ(keptFiles(), 0) << "a member";
    // The member's data lies apart from the quick account, which stays as it was.
    EXPECT_EQ(stored(), first);
}

TEST(StoredAccounts, SettingsThatCanBeNeitherReadNorSetAsideAreLeftInPlaceAndNamed) {
    const support::TemporaryWritableDirectory writable;
    // The folder has room for the name of the settings file but not for a longer one, so the file
    // cannot be renamed to a name with an ending.
    const std::string deep = support::folderWithRoomOnlyFor(writable, engine::Settings::kFileName);
    ASSERT_TRUE(engine::files::setWritableDirectory(deep));
    std::ofstream(deep + engine::Settings::kFileName) << "{\"zeriz_uvaza_dozezuz\": ";

    const auto unreadable = keepUnreadableQuickAccount();
    // The result is dereferenced below, so the test must stop here if there is none.
    ASSERT_TRUE(unreadable);
    EXPECT_EQ(unreadable->keptAs, std::vector<std::string>{});
    EXPECT_EQ(unreadable->leftInPlace, std::vector<std::string>{deep + engine::Settings::kFileName});
    // Points the process back at the outer folder, so that the narrow one is not left as the
    // writable directory.
    ASSERT_TRUE(engine::files::setWritableDirectory(writable.path()));
}

/// A new player on this device whose settings cannot be saved: a folder stands in their file's place once
/// they were read, as a full disk or a file that may not be written would turn the save away.
class UnsavedQuickAccount : public Login {
protected:
    void quickStartUntilTold() {
        open(GotoScene::Login);
        waitFor("start");
        (void)engine::Settings::shared().getString(kQuickAccountKey);
        // The settings were read just before, so they are held in memory and only saving fails.
        // Had the folder been there earlier, it would have been taken for damaged settings and set
        // aside.
        std::filesystem::remove(files.path("settings.json"));
        files.write("settings.json/notes", "mine");
        tap("start");
        waitFor<PopupConfirm>();
    }

    /// As the player might, once told.
    void moveTheFolderAway() const {
        std::filesystem::rename(files.path("settings.json"), files.path("notes"));
    }

    // Reads the account back from the file and checks that repeated attempts to save did not ask
    // the server for another one.
    void expectKept() {
        readSettingsAgain();
        EXPECT_EQ(readQuickAccount().password, password);
        EXPECT_EQ(local.served<GM_Login>(), 1);
    }

    const support::TemporaryFolder& files = writable();
};

TEST_F(UnsavedQuickAccount, IsToldWithItsFileAndWhyAndKeptWhenTriedAgainOnceItCanBe) {
    quickStartUntilTold();
    // The reason in brackets is the system's own text for writing to a path that is a folder.
    EXPECT_TRUE(showsText(files.path("settings.json") + " cannot be written (Is a directory)"));
    EXPECT_FALSE(shows("ok")) << "the nickname form came before the box";
    play();
    savePicture("login_account_unsaved");

    // Here yes tries to save again. The folder is still in the way, so the box has to come back.
    tap("yes");
    play();
    EXPECT_TRUE(find<PopupConfirm>()) << "tried again in vain, and not told";
    EXPECT_FALSE(shows("ok"));

    moveTheFolderAway();
    // With the name free again the same button succeeds and leads on to the nickname.
    tap("yes");
    waitFor("ok");
    EXPECT_FALSE(find<PopupConfirm>());
    EXPECT_EQ(files.read("notes/notes"), "mine");
    expectKept();
}

TEST_F(UnsavedQuickAccount, MayBePlayedOnAndIsKeptWhenTheGameSavesItsSettingsNext) {
    quickStartUntilTold();
    // Plays on with an account that is held in memory only.
    tap("no");
    giveNickname("Fern");
    waitFor("close");
    EXPECT_EQ(files.read("settings.json/notes"), "mine");
    moveTheFolderAway();
    // The flush in readSettingsAgain() is the next save here, and it writes the account without a
    // further log-in.
    expectKept();
}

TEST_F(Login, WithoutAdvertsNoNoticeIsShown) {
    // An empty advert list leaves out the calendar as well, so the story has to come without a
    // single close.
    local.onReply<GM_GameSet>([](GM_GameSet& reply) { reply.gameSetLists[DataBase::kAdvertList].clear(); });
    open(GotoScene::Login);
    tap("start");
    giveNickname("");
    waitForScene(GotoScene::Story);
}

TEST_F(Login, ARefusalLeadsBackToTheChooser) {
    // A result other than that of a normal reply turns the log-in away, and the client must then
    // store no account.
    local.onReply<GM_Login>([](GM_Login& reply) { reply.result = 1; });
    open(GotoScene::Login);
    // The second round shows that the start button is back and works. Each attempt adds one
    // message box, so the count equals the attempt.
    for (std::size_t attempt = 1; attempt <= 2; ++attempt) {
        tap("start");
        waitUntil([&] { return messageBoxes().size() == attempt; });
        EXPECT_FALSE(GlobalLoading::isShown());
    }
    EXPECT_EQ(messageBoxes()[0].message, LanguageTextReader::share()->getConnectMsg(11));
    EXPECT_EQ(readQuickAccount().account, "");
}

TEST_F(Login, HiddenChooserButtonsTakeNoTouches) {
    open(GotoScene::Login);
    play();
    EXPECT_FALSE(shows("kiv"));
    EXPECT_FALSE(shows("facebook"));
    // The lowest strip of the member button sticks out below the quick start's.
    const engine::Point start = support::middleOf(*part("start"));
    tap(start - engine::Point(0, 48));
    play();
    EXPECT_FALSE(find<KIVLoginLayer>());
    // The start button is still there, so the tap has not set off a quick start either.
    EXPECT_TRUE(shows("start"));
}

TEST_F(Login, TheWebLogInCanBeCancelledRefusedAndCompleted) {
    support::RunningJava java{*this};
    java.keepPagesOpen();
    // With this value the chooser shows the second button, which is hidden in the test above.
    store().ipDataValue1 = 1;
    open(GotoScene::Login);
    play();
    savePicture("login_chooser_two");

    tap("kiv");
    // Closing the page counts as a change of mind, so the chooser returns without a box. A
    // refusal, in contrast, has to be confirmed.
    java.closePage();
    waitFor("kiv");
    EXPECT_FALSE(find<PopupConfirm>());

    tap("kiv");
    java.answerWebLogin(KIVLoginLayer::kRefused, "0", "none");
    tap("yes");

    tap("kiv");
    java.answerWebLogin(KIVLoginLayer::kVerified, "member-5521", "open-8834");
    giveNickname("Moss");
    waitFor<PopupDayLogin>();
    EXPECT_TRUE(isExistLoginData());
    // A web log-in is stored as a member's and must not fill the place of the quick account.
    EXPECT_EQ(readQuickAccount().account, "");
    expectKeptSecret(*this, "member-5521");
    expectKeptSecret(*this, "open-8834");
}

TEST_F(Login, AMemberRegistersAndIsRememberedWithAnEncryptedPassword) {
    fillInRegistration("bramble", "toffee-apple");
    savePicture("login_register");
    tap("button1");
    giveNickname("Bramble");
    waitFor<PopupDayLogin>();
    EXPECT_EQ(readLoginData().account, "bramble");
    // Registering stores the name alone. The password is read back only after the sign-in further
    // down.
    EXPECT_EQ(readLoginData().password, "");

    // As an earlier version left it.
    flash::OFStream old;
    old.openFile(engine::files::writableDirectory() + "/" + LOGIN_DATA_FILENAME);
    // The fields have no names in the file, so they must be written in the order in which they are
    // read: account, flag, password.
    old << "bramble" << true << "toffee-apple";
    old.closeFile();
    store().isLongAbsence = true;
    openForm(Slot::SignIn);
    play();
    savePicture("login_sign_in");
    // Nothing is typed here, so the form must have taken both the account and the clear password
    // from the file.
    tap("button2");
    waitFor<PopupActAD>();
    EXPECT_EQ(player().nickname, "Bramble");
    EXPECT_EQ(readLoginData().password, "toffee-apple");
    expectKeptSecret(*this, "toffee-apple");
}

TEST_F(Login, TheBindQuestionAndTheServerChooserAnswerToTouches) {
    LoginLayer* layer = openForm(Slot::Bind);
    play();
    savePicture("login_bind");
    tap("button2");
    waitFor("yes_password");

    // The bind question has led to the registration form, which is cleared so that the chooser
    // stands alone.
    layer->clearPopup(Slot::Register);
    layer->openPopup(Slot::Server);
    auto* chooser = find<PopupSelectServer>();
    // Filled before open(), and only in the view of all servers. The second name is therefore
    // missing until the second tab is tapped.
    chooser->views[PopupSelectServer::All].servers = {{"Meadows", 1}, {"Marsh", 3}};
    chooser->open("Fern", 5);
    EXPECT_EQ(text("server2/server_name"), "");
    tap("tab2");
    EXPECT_EQ(text("server2/server_name"), "Marsh");
    EXPECT_EQ(text("lv"), "LV:5");
    savePicture("login_servers");
}

TEST_F(Login, TheStandInsAnswerTheFormsInTheServersPlace) {
    LoginLayer* layer = openForm(Slot::Register);
    waitFor("yes_password");
    layer->virtualCodeSendRegisterNoBind();
    waitFor("ok");
    EXPECT_FALSE(shows("yes_password"));
    layer->virtualCodeSendNickName();
    play();
    EXPECT_FALSE(shows("ok"));

    layer->openPopup(Slot::Chooser);
    layer->virtualCodeSendFastLogin();
    waitFor("ok");
    // All three calls together have led to a single log-in at the server.
    EXPECT_EQ(local.served<GM_Login>(), 1);
}

TEST_F(Login, ALostConnectionIsReportedAndATimeOutStartsOver) {
    open(GotoScene::Login);
    // Holding the first scene keeps its address from being used again, so the comparison below
    // cannot mistake a new scene for the old one.
    const engine::Ref<LoginScene> first = find<LoginScene>();
    // Both calls are made directly, as a connection would make them, and each adds its own message
    // box.
    first->cltDelg_actionWhenInternetMaybeErr();
    first->cltDelg_actoinWhenConnectTimeout();
    play();
    EXPECT_EQ(messageBoxes().size(), 2U);
    EXPECT_NE(find<LoginScene>(), first.get());
    // The old scene has gone and a new one has come, and the flag must not be left cleared by that
    // change.
    EXPECT_TRUE(TimeoutHandle::isInLoginScene);
    tap("start");
    waitFor("ok");
}

TEST_F(Login, TheTutorialResumesAtTheStartOfTheUnfinishedLesson) {
    using enum GotoScene::Id;
    // Lessons are not numbered in the order they are played, so the rows cannot be derived from
    // each other. A player who stopped after 19 goes back to 14, while one who finished 20 goes on
    // with 22. 99999 stays as it is and leads to the map.
    const struct {
        int lastDone, tickets, step;
        GotoScene::Id scene;
    } cases[] = {
        {-1, 0, 40, Story},      {40, 0, 1, Race},
        {12, 0, 1, Race},        {13, 0, 14, CountryMap},
        {19, 0, 14, CountryMap}, {20, 0, 22, Garage},
        {24, 0, 22, Garage},     {25, 0, 27, CountryMap},
        {41, 0, 28, CountryMap}, {32, 0, 42, CountryMap},
        {49, 0, 42, CountryMap}, {51, 0, 33, CountryMap},
        {50, 0, 42, CountryMap}, {35, 0, 36, CountryMap},
        {36, 1, 37, EventLobby}, {99999, 0, 99999, CountryMap},
    };
    store().setPlayerData(support::samplePlayer());
    player().pointID = store().getEndPointID();
    for (const auto& [lastDone, tickets, step, scene] : cases) {
        SCOPED_TRACE(lastDone);
        // Set back for each row, so that a step left by the row before cannot pass for a result.
        setTutorialStep(kFirstStep);
        store().tutorialProgress = lastDone;
        player().ticketMap[GameDefine::ItemAreaTicket] = tickets;
        gotoResumePoint();
        EXPECT_EQ(tutorialStep(), step);
        EXPECT_EQ(GotoScene::gNowSceneTag, scene);
        // The event lobby is the one scene here that is handed a value, and the others must find
        // -1.
        EXPECT_EQ(GotoScene::DefualtPVPType, scene == EventLobby ? 11 : -1);
        EXPECT_EQ(PlaySetting::GameCountryID, step == 14 ? 1 : 3);
    }
}

using FirstStart = support::LaunchTest;

TEST_F(FirstStart, LeadsIntoTheTutorialRaceAndTheSecondIntoTheSameAccount) {
    std::string password;
    local.onReply<GM_Login>([&](GM_Login& reply) { password = reply.password; });
    launchToLogin();
    tap("start");
    waitFor("ok");
    type("เฟิร์น");
    tap("ok");
    waitFor<PopupDayLogin>();
    tap("close");
    tap("close");
    playStory();
    waitFor<GameScene>();
    play(1.5);
    // The server still has the first step, so the next launch leads into the race again.
    EXPECT_EQ(local.player().tutorialStep, kFirstStep);

    launchToLogin();
    tap("start");
    // The second launch asks for no nickname and shows neither calendar nor story.
    waitFor<PopupActAD>();
    tap("close");
    waitFor<GameScene>();
    EXPECT_EQ(player().uid, support::TestServer::kFirstPlayer);
    EXPECT_EQ(player().nickname, "เฟิร์น");

    // This absence is long enough to require a new log-in, which makes three with the two
    // launches, all for the same player.
    goAway(300);
    tap("start");
    waitFor<PopupActAD>();
    EXPECT_EQ(local.served<GM_Login>(), 3);
    EXPECT_EQ(player().uid, support::TestServer::kFirstPlayer);
    expectKeptSecret(*this, password);
}

}  // namespace
