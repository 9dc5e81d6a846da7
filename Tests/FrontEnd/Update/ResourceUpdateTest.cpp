/*
 * Plays whole starts of the game against a local update server and checks the installed version,
 * the files on disk, the parts fetched and the message shown. A test publishes a version, may
 * spoil some of the server's answers, and then lets update() drive a loader frame by frame. Files,
 * settings and the download record outlive a start, which is how resuming is tested; rounds that
 * need a clean beginning call emptyDataFolder first.
 */
#include <filesystem>

#include "DataBase/DataBase.h"
#include "DataBase/Language/LanguageTextReader.h"
#include "Engine/Base/Clock.h"
#include "Engine/Files/Settings.h"
#include "FrontEnd/Download/Archive.h"
#include "FrontEnd/Download/MergerZip.h"
#include "FrontEnd/Update/DataVersion.h"
#include "FrontEnd/Update/GameDataLoader.h"
#include "Tests/FrontEnd/Update/UpdateFiles.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Game/RunningJava.h"
#include "Tests/Support/LoopbackHttpServer.h"
#include "Toolkit/Boxes/ConnectionComplaint.h"

namespace {

using support::Entries;
using Server = support::LoopbackHttpServer;
using State = GameDataLoader::State;
using Names = std::vector<std::string>;

constexpr int kThai = 2;
constexpr int kEnglish = 3;
constexpr int kParts = 3;
constexpr float kStepSeconds = 0.8F;
constexpr const char* kRoot = "/1.0.0/";

// Builds a table as a flat list of strings: the number of files, a path and checksum for each, the
// number of packages, then three strings for each package. Paths of folders are left out.
std::string fileTableOf(const std::vector<Entries>& packages) {
    Names items{""};
    for (const Entries& package : packages) {
        for (const auto& [path, content] : package) {
            if (!path.ends_with('/')) items.insert(items.end(), {path, "checksum"});
        }
    }
    // The list holds the placeholder and two strings per file, so integer division drops the
    // placeholder: 2 files give 5 / 2 = 2.
    items.front() = std::to_string(items.size() / 2);
    items.push_back(std::to_string(packages.size()));
    for (std::size_t index = 0; index < packages.size(); ++index)
        items.insert(items.end(), {"name", "50", std::to_string(kParts)});

    std::string table;
    // Each string follows its length in two bytes, high byte first: "checksum" comes after 0 and
    // 8.
    for (const std::string& item : items)
        table += std::string{static_cast<char>(item.size() >> 8), static_cast<char>(item.size())} + item;
    return table;
}

/// An update server with version 1.0.5 in two packages of three parts.
class ResourceUpdate : public support::EngineTest {
protected:
    ResourceUpdate() {
        DataBase::share()->updateAddress = server.url();
        java.setFreeStorage(1000);
        publish("1.0.5");
    }

    // Must match the two packages that publish serves, since expectInstalls compares the whole
    // folder with it.
    static Entries dataOf(const std::string& version) {
        return {{"data/points", version}, {"gui/top", "art"}};
    }
    static std::string installedVersion() {
        return engine::Settings::shared().getString(GameDataLoader::kInstalledVersionKey);
    }

    // Both languages get the same answer, so a test that spoils one path does so for either
    // package type.
    void serve(const std::string& path, const std::string& body, int status = 200) {
        for (const char* language : {"package_th/", "package_en/"})
            server.serve(std::string(kRoot) + language + path, body, status);
    }

    void serveArchive(const std::string& folder, int index, const std::string& zip) {
        // Rounded up so that three parts cover everything: 300 bytes give a size of 101 and parts
        // of 101, 101 and 98.
        const std::size_t size = zip.size() / kParts + 1;
        for (int part = 0; part < kParts; ++part)
            serve(folder + "/" + MergerZip::partName(std::to_string(index), kParts, part),
                  zip.substr(part * size, size));
    }

    void serveFolder(const std::string& folder, const std::vector<Entries>& packages) {
        serve(folder + "/FileTable.ck", fileTableOf(packages));
        for (int index = 0; index < std::ssize(packages); ++index)
            serveArchive(folder, index, support::zipOf(packages[index]));
    }

    // Also restores the normal answers for the full package, which tests use to repair a server
    // they have spoiled.
    void publish(const std::string& version, const Names& increments = {}) {
        server.serve(std::string(kRoot) + "version_game", "1.0.0\n");
        server.serve(std::string(kRoot) + "version_data", version + "\n");
        serveFolder("update",
                    {{{"data/", ""}, {"data/points", version}}, {{"gui/", ""}, {"gui/top", "art"}}});
        std::string folders = "update";
        for (const std::string& increment : increments) {
            // Increments 1.0.6 and 1.0.7 give "update,update1.0.6,update1.0.7". Each is one
            // package of three parts that holds only data/points.
            folders += ",update" + increment;
            serveFolder("update" + increment, {{{"data/points", increment}}});
        }
        serve("folder_data", folders + "\n");
    }

    /// One start of the game, which ends early after that many frames. Each frame brings one message.
    State update(int frames = 1000, int packageType = kThai) {
        // Marks where this start's requests begin, so that partsFetched leaves out those of
        // earlier starts.
        firstRequest_ = server.requests().size();
        // The loader lives only in this call. When the frames run out it is destroyed in whatever
        // state it has reached, which stands for a game that was closed midway.
        GameDataLoader loader(packageType);
        // Relies on the order of the states: Complete and those after it count as final.
        for (; frames > 0 && loader.getState() < State::Complete; --frames) {
            engine::Clock::shared().advance(kStepSeconds);
            loader.update(kStepSeconds);
            // Waiting for the worker in every frame makes the number of frames, not the speed of
            // the machine, decide how far a start gets.
            loader.getWorker().wait();
            step();
        }
        return loader.getState();
    }

    /// What the last start downloaded, as "folder/part".
    Names partsFetched() const {
        Names parts;
        const auto requests = server.requests();
        for (std::size_t index = firstRequest_; index < requests.size(); ++index) {
            const std::string& path = requests[index].path;
            // Cuts "/1.0.0/package_th/update/0_3_0.zip" down to "update/0_3_0.zip".
            if (path.ends_with(".zip")) parts.push_back(path.substr(path.find("update")));
        }
        return parts;
    }

    void expectInstalls(const std::string& version) {
        EXPECT_EQ(update(), State::Complete);
        EXPECT_EQ(installedVersion(), version);
        // Compares everything below the folder, so leftover parts or temporary files fail this as
        // well as missing data.
        EXPECT_EQ(support::filesIn(writable().path()), dataOf(version));
    }

    void expectFails(ConnectionComplaint told = connection_complaint::kUpdateFailed,
                     const std::string& keptVersion = "") {
        const std::size_t boxes = messageBoxes().size();
        EXPECT_EQ(update(), State::Failed);
        EXPECT_EQ(installedVersion(), keptVersion);
        // Exactly one new box may appear. The assertion also guards the call of back() on an empty
        // list.
        ASSERT_EQ(messageBoxes().size(), boxes + 1);
        LanguageTextReader* texts = LanguageTextReader::share();
        EXPECT_EQ(messageBoxes().back(),
                  (engine::MessageBox{texts->getConnectMsg(told.message), texts->getConnectMsg(told.title)}));
    }

    // Forgets the installed version and the download progress along with the data. Other files in
    // the folder stay, so a test must remove those it adds or expect the update to do so.
    void emptyDataFolder() {
        for (const char* folder : {"data", "gui"})
            std::filesystem::remove_all(writable().path(folder));
        engine::Settings::shared().setString(GameDataLoader::kInstalledVersionKey, "");
        DownloadRecord{}.save();
    }

    Server server;
    support::RunningJava java{*this};

private:
    std::size_t firstRequest_ = 0;
};

TEST(DataVersion, ReadsThreeNumbers) {
    // The value is first * 10000 + second * 100 + third: "1.2.30" gives 10000 + 200 + 30. A
    // trailing carriage return is ignored. A second number of two digits, a first of three or a
    // missing number gives 0.
    const struct {
        const char* text;
        int number;
    } cases[] = {{"1.2.30", 10230}, {"12.0.5", 120005}, {"1.0.5\r", 10005}, {"1.10.3", 0},
                 {"123.1.1", 0},    {"1.2.", 0},        {"1.234", 0},       {"", 0}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(convertVersionStrToInt(text), number) << text;
    // A last number too large for an int must not wrap round to zero or below.
    EXPECT_GT(convertVersionStrToInt("1.0.99999999999999"), 0);
    EXPECT_EQ(convertIntToVersionStr(10230), "1.2.30");
}

TEST_F(ResourceUpdate, AFullUpdateReplacesItsFoldersOnceForEachLanguage) {
    // Both files must vanish: this one because the update replaces the whole "data" folder, the
    // next because it is a leftover part.
    writable().write("data/stale", "");
    writable().write("4_7_0.zip", "a part of a version that was given up");
    expectInstalls("1.0.5");
    EXPECT_EQ(partsFetched().size(), 6U);
    expectInstalls("1.0.5");
    EXPECT_EQ(partsFetched(), Names{});

    // The installed version is the same, yet another language needs all six parts again.
    EXPECT_EQ(update(1000, kEnglish), State::Complete);
    EXPECT_EQ(partsFetched().size(), 6U);
    EXPECT_TRUE(server.requests().back().path.starts_with("/1.0.0/package_en/"));
}

TEST_F(ResourceUpdate, TakesIncrementsOnlyWhenAFewLeadAllTheWay) {
    // The cases build on each other, each starting from the version before it. From 1.0.5 two
    // increments lead to 1.0.7. Then 1.0.8 is missing, then five increments are too many, and at
    // last the version goes down, so these three take the full package.
    const struct {
        const char* version;
        Names increments;
        const char* firstPart;
    } cases[] = {
        {"1.0.7", {"1.0.6", "1.0.7"}, "update1.0.6/0_3_0.zip"},
        {"1.0.9", {"1.0.9"}, "update/0_3_0.zip"},
        {"1.0.14", {"1.0.10", "1.0.11", "1.0.12", "1.0.13", "1.0.14"}, "update/0_3_0.zip"},
        {"1.0.2", {}, "update/0_3_0.zip"},
    };
    expectInstalls("1.0.5");
    for (const auto& [version, increments, firstPart] : cases) {
        SCOPED_TRACE(version);
        publish(version, increments);
        expectInstalls(version);
        // Two increments of three parts and two full packages of three parts both make six, so
        // only the name of the first part tells them apart.
        ASSERT_EQ(partsFetched().size(), 6U);
        EXPECT_EQ(partsFetched().front(), firstPart);
    }
}

TEST_F(ResourceUpdate, FallsBackOnTheFullPackageWhenAnIncrementLeavesAFileMissing) {
    expectInstalls("1.0.5");
    // The increment carries only data/points, so this file can come back only with the full
    // package.
    std::filesystem::remove(writable().path("gui/top"));
    publish("1.0.6", {"1.0.6"});
    expectInstalls("1.0.6");
}

TEST_F(ResourceUpdate, AFaultyServerLeavesNoVersionAndALaterStartRecovers) {
    const support::TemporaryFolder outside;
    // Climbs one level and then into another folder. An archive or table that was followed there
    // would change or delete "v", which is compared after every fault.
    const std::string victim =
        "../" + std::filesystem::path(outside.path()).parent_path().filename().string() + "/v";
    outside.write("v", "untouched");
    std::string damaged = support::zipOf({{"gui/", ""}, {"gui/top", "art"}});
    // "art" first occurs as the content, not in a name, so the entry's paths stay intact and only
    // its CRC fails.
    damaged[damaged.find("art")] = 'A';

    // The map runs the faults in the order of their names, which does not matter because every
    // round starts afresh.
    const std::map<std::string, std::function<void()>> faults{
        {"no version", [&] { server.serve("/1.0.0/version_data", ""); }},
        {"missing part", [&] { serve("update/1_3_2.zip", "Not found", 404); }},
        {"no archive", [&] { serveArchive("update", 1, std::string(300, 'x')); }},
        {"damaged archive", [&] { serveArchive("update", 1, damaged); }},
        {"escaping entry",
         [&] {
             serveArchive("update", 1, support::zipOf({{victim, "hit"}}));
         }},
        {"escaping table",
         [&] {
             serve("update/FileTable.ck", fileTableOf({{{victim, ""}}}));
         }},
        {"table of the whole folder",
         [&] {
             // The top folder of this path is the data folder itself, so replacing it would delete
             // everything there.
             serve("update/FileTable.ck", fileTableOf({{{"./x", ""}}}));
         }},
        {"table with the local server's folder",
         [&] {
             // Replacing the folder "server" would delete the players file that each round puts
             // there.
             serve("update/FileTable.ck", fileTableOf({{{"server/x", ""}}}));
         }},
        {"table with a file that no archive has",
         [&] {
             serve("update/FileTable.ck", fileTableOf({dataOf(""), {{"data/extra", ""}}}));
         }},
        {"short table", [&] { serve("update/FileTable.ck", fileTableOf({dataOf("")}).substr(0, 30)); }},
        {"cut connection",
         [&] {
             server.handle("/1.0.0/package_th/update/0_3_1.zip",
                           [](const auto&) { return Server::Reply{.body = "0123456789", .cutOff = true}; });
         }},
    };
    for (const auto& [name, fault] : faults) {
        SCOPED_TRACE(name);
        emptyDataFolder();
        writable().write("server/players", "");
        fault();
        expectFails();
        // Returns true only if the file was still there. Removing it also clears the way for
        // expectInstalls, which allows no extra file.
        EXPECT_TRUE(std::filesystem::remove(writable().path("server/players")));
        EXPECT_EQ(support::filesIn(outside.path()), (Entries{{"v", "untouched"}}));
        publish("1.0.5");
        expectInstalls("1.0.5");
    }
}

TEST_F(ResourceUpdate, NeedsANetworkAndSpaceToSpare) {
    java.setConnected(false);
    expectFails();
    java.setConnected(true);
    // The table lists 50 for each of two packages, 100 together, yet 119 is still too little and
    // 120 is just enough.
    java.setFreeStorage(119);
    expectFails(connection_complaint::kNoSpaceForUpdate);
    java.setFreeStorage(120);
    expectInstalls("1.0.5");
}

TEST_F(ResourceUpdate, RefusesAnArchiveThatUnpacksBeyondTheLimitAndKeepsNothingOfTheUpdate) {
    // A single byte over the limit for an entry. Zeros deflate to very little, so the download
    // stays small.
    const std::string beyond(archive::kMostEntryBytes + 1, '\0');
    const Entries withUnlisted{{"data/points", "1.0.6"}, {"data/unlisted", beyond}};

    expectInstalls("1.0.5");
    publish("1.0.6", {"1.0.6"});
    // Replaces only the archive; the table still lists data/points alone. That entry sorts before
    // the oversized one, so its new content must be taken back as well.
    serveArchive("update1.0.6", 0, support::zipOf(withUnlisted, /*deflated=*/true));
    expectFails(connection_complaint::kUpdateFailed, "1.0.5");
    EXPECT_EQ(support::filesIn(writable().path()), dataOf("1.0.5"));

    // Its first package unpacks, but the second is too large: the update is refused whole.
    emptyDataFolder();
    publish("1.0.6");
    serveArchive("update", 1, support::zipOf({{"gui/", ""}, {"gui/top", beyond}}, /*deflated=*/true));
    expectFails();
    EXPECT_EQ(support::filesIn(writable().path()), Entries{});
    // An empty record makes the next start begin anew rather than resume after a package whose
    // files were removed.
    EXPECT_EQ(DownloadRecord::load(), DownloadRecord{});

    publish("1.0.6");
    expectInstalls("1.0.6");
}

TEST_F(ResourceUpdate, AFullDiskIsToldAsSuchAndLeavesNothingHalfWritten) {
    // Writing to this device fails as on a full disk.
    for (const char* filled : {"0_3_0.zip", "update-temp-entry"}) {
        SCOPED_TRACE(filled);
        emptyDataFolder();
        std::filesystem::create_symlink("/dev/full", writable().path(filled));
        expectFails(connection_complaint::kDiskFullDuringUpdate);
        // The link needs its own check, because filesIn passes over what is not a regular file.
        EXPECT_FALSE(std::filesystem::is_symlink(writable().path(filled)));
        EXPECT_EQ(support::filesIn(writable().path()), Entries{});
        expectInstalls("1.0.5");
    }
}

TEST_F(ResourceUpdate, ResumesAfterThePartsThatAreOnDisk) {
    for (const bool losesAPart : {false, true}) {
        emptyDataFolder();
        // Everything arrives except the last part of package 1, which is why the record below
        // names package 1 and part 2.
        serve("update/1_3_2.zip", "", 500);
        expectFails();
        EXPECT_EQ(DownloadRecord::load(), (DownloadRecord{"1.0.5", 1, 2}));

        if (losesAPart) std::filesystem::remove(writable().path("1_3_1.zip"));
        publish("1.0.5");
        expectInstalls("1.0.5");
        // With all earlier parts on disk only the failed one is fetched. If one of them is lost,
        // the three parts of package 1 are fetched again, but not those of package 0.
        EXPECT_EQ(partsFetched().size(), losesAPart ? 3U : 1U);
    }
}

TEST_F(ResourceUpdate, RecoversFromAnEndAtAnyStep) {
    for (const bool incremental : {false, true}) {
        // Each round lets the start run one frame longer, until it reaches a final state by
        // itself. Every earlier point of interruption is thus tried once, for a full update and
        // for increments.
        for (int frames = 1;; ++frames) {
            SCOPED_TRACE(frames);
            emptyDataFolder();
            publish("1.0.5");
            if (incremental) expectInstalls("1.0.5");
            publish("1.0.7", {"1.0.6", "1.0.7"});
            if (update(frames) >= State::Complete) break;
            // The new version may be recorded only at the end; a start that found it too early
            // would take the half-done data for complete.
            EXPECT_NE(installedVersion(), "1.0.7");
            expectInstalls("1.0.7");
        }
    }
}

}  // namespace
