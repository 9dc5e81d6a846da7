/*
 * Checks the unpacking of archives, the joining of package parts and the threaded loader, the last
 * against a local HTTP server. Results are judged by comparing whole folders, so that any leftover
 * file shows. The loader's fixture is also its delegate: callbacks are gathered as words in one
 * string, which is read after the worker has finished and the engine has taken some steps.
 */
#include <sys/stat.h>

#include <filesystem>
#include <future>

#include "Engine/Base/Clock.h"
#include "FrontEnd/Download/Archive.h"
#include "FrontEnd/Download/MergerZip.h"
#include "FrontEnd/Download/ThreadLoader.h"
#include "FrontEnd/Download/Transfer.h"
#include "Tests/FrontEnd/Update/UpdateFiles.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/LoopbackHttpServer.h"

namespace {

using support::Entries;
using support::filesIn;
using support::zipOf;
using Server = support::LoopbackHttpServer;

TEST(Archive, IsRefusedWholeForOneBadPath) {
    const support::TemporaryFolder outside;
    outside.write("game/kept", "");
    for (const std::string& path :
         {std::string("../escaped"), std::string("z/../../escaped"), std::string("./z"),
          std::string("secret.key"), outside.path("escaped"), std::string(600, 'z')}) {
        const support::TemporaryFolder downloads;
        // Entries are sorted by path, and "+" sorts before ".", "/" and letters, so the harmless
        // "+first" leads the archive each time. A check made entry by entry would already have
        // written it when the bad path came up.
        const std::string zip = downloads.write("a.zip", zipOf({{"+first", "1"}, {"z/", ""}, {path, "2"}}));
        EXPECT_EQ(archive::unpack(zip, outside.path("game")), TaskOutcome::Failed) << path;
        // The target is "game" inside this folder, so a file that climbed one level out would be
        // listed here.
        EXPECT_EQ(filesIn(outside.path()), (Entries{{"game/kept", ""}})) << path;
    }
}

TEST(Archive, ADamagedEntryReplacesNothing) {
    const support::TemporaryFolder folder;
    std::string zip = zipOf({{"table", "new rows"}});
    // The entry is stored uncompressed, so its text can be found in the zip. Changing one byte
    // keeps the size right but no longer matches the stored CRC.
    zip[zip.find("new rows")] = 'N';
    folder.write("game/table", "old rows");
    EXPECT_EQ(archive::unpack(folder.write("a.zip", zip), folder.path("game")), TaskOutcome::Failed);
    EXPECT_EQ(filesIn(folder.path("game")), (Entries{{"table", "old rows"}}));
}

TEST(Archive, FoldersHonourTheUmask) {
    const support::TemporaryFolder folder;
    // With 077 masked, a folder made with mode 0777 ends up as 0700, which is owner_all. The mask
    // belongs to the whole process, so it is put back before anything else runs.
    const mode_t before = umask(077);
    EXPECT_EQ(archive::unpack(folder.write("a.zip", zipOf({{"data/", ""}})), folder.path()),
              TaskOutcome::Done);
    umask(before);
    EXPECT_EQ(std::filesystem::status(folder.path("data")).permissions(), std::filesystem::perms::owner_all);
}

TEST(Archive, IsRefusedWholeWhenItInflatesBeyondWhatTheUpdateMayUnpack) {
    // Two entries of 100 bytes make 200 and fit into 250; a third makes 300 and does not. One
    // entry of 101 bytes is refused by itself.
    constexpr archive::Limits kLimits{.entryBytes = 100, .totalBytes = 250};
    const std::string most(100, 'x');
    const std::string beyond(101, 'x');
    const struct {
        const char* name;
        std::vector<Entries> archives;
        TaskOutcome last;
        Entries unpacked;
        // What undo must leave. By default that is the installed file with its old content; only
        // the case that replaces it says otherwise.
        Entries afterUndo = {{"kept", "old"}};
    } cases[] = {
        {"within",
         {{{"d/", ""}, {"d/a", most}, {"b", most}}},
         TaskOutcome::Done,
         {{"d/a", most}, {"b", most}}},
        {"an entry beyond", {{{"d/", ""}, {"d/a", most}, {"b", beyond}}}, TaskOutcome::TooLarge, {}},
        {"all beyond", {{{"d/", ""}, {"d/a", most}, {"b", most}, {"c", most}}}, TaskOutcome::TooLarge, {}},
        {"the second beyond",
         {{{"d/", ""}, {"d/a", most}, {"b", most}}, {{"c", most}}},
         TaskOutcome::TooLarge,
         {{"d/a", most}, {"b", most}}},
        // Deleting the file that took its place would lose the installed one too.
        {"the second beyond, after the first replaced an installed file",
         {{{"kept", most}, {"b", most}}, {{"c", most}}},
         TaskOutcome::TooLarge,
         {{"kept", most}, {"b", most}},
         {{"kept", most}}},
    };
    for (const auto& [name, archives, last, unpacked, afterUndo] : cases) {
        SCOPED_TRACE(name);
        const support::TemporaryFolder downloads;
        const support::TemporaryFolder folder;
        folder.write("kept", "old");
        // One ledger serves all archives of a case, so their sizes add up (200 from the first and
        // 100 from the second exceed 250) and undo reaches back to the first.
        archive::Ledger ledger(kLimits);
        TaskOutcome outcome = TaskOutcome::Done;
        for (const Entries& entries : archives)
            outcome = archive::unpack(downloads.write("a.zip", zipOf(entries, /*deflated=*/true)),
                                      folder.path(), ledger);
        EXPECT_EQ(outcome, last);
        Entries expected = unpacked;
        // Adds the installed file only if the case does not name "kept" itself, so a replaced
        // content stands.
        expected.try_emplace("kept", "old");
        EXPECT_EQ(filesIn(folder.path()), expected);

        ledger.undo();
        EXPECT_EQ(filesIn(folder.path()), afterUndo);
        // The folder needs its own check, because filesIn lists files and would not show an empty
        // folder.
        EXPECT_FALSE(std::filesystem::exists(folder.path("d")));
    }
}

TEST(PackageParts, AreDeletedOnlyOnceAllAreJoined) {
    const support::TemporaryFolder folder;
    folder.write("2_3_0.zip", "a");
    folder.write("2_3_2.zip", "c");
    // Part 1 of 3 is missing. The two others must stay as they are, and no partial "2.zip" may
    // appear.
    EXPECT_FALSE(MergerZip::merger(folder.path(), "2.zip", 3));
    EXPECT_EQ(filesIn(folder.path()), (Entries{{"2_3_0.zip", "a"}, {"2_3_2.zip", "c"}}));

    folder.write("2_3_1.zip", "b");
    {
        // The block destroys the merger before the folder is read, so the joined file is expected
        // only after its end.
        GameMerger merger;
        EXPECT_TRUE(merger.addTask(folder.path(), "2.zip", 3));
        EXPECT_FALSE(merger.addTask(folder.path(), "3.zip", 1));
    }
    EXPECT_EQ(filesIn(folder.path()), (Entries{{"2.zip", "abc"}}));
}

class DownloadWorker : public support::EngineTest, public ThreadLoaderDelegate {
protected:
    DownloadWorker() {
        worker->setDelegate(this);
        server.serve("/line", "text");
        // Tells the test that the request has arrived, then holds the reply back until the fixture
        // is destroyed. A promise can be set only once, so a test may ask for this path a single
        // time.
        server.handle("/silent", [this](const Server::Request&) {
            asked.set_value();
            testOver.wait();
            return Server::Reply{};
        });
    }
    // Runs before any member is destroyed, and so releases a handler that still waits while the
    // server exists.
    ~DownloadWorker() override { ending.set_value(); }

    void onTaskSccess(ThreadLoadTask* /*task*/) override { heard += "task "; }
    void onSuccess() override { heard += "success"; }
    void onError(int code) override { heard += "error " + std::to_string(code); }

    /// Lets the worker finish, and returns all that its delegate is told.
    std::string run() {
        worker->start();
        worker->wait();
        step(10);
        // Empties the string too, so a test can run the worker several times and compare each run
        // alone.
        return std::exchange(heard, "");
    }

    // The order of these members matters. They are destroyed from the last to the first: the
    // worker before the server, and the server before the future and promises that its handler
    // uses. The future is also made from the promise above it.
    std::promise<void> asked;
    std::promise<void> ending;
    std::future<void> testOver = ending.get_future();
    Server server;
    std::string heard;
    std::unique_ptr<ThreadLoader> worker = std::make_unique<ThreadLoader>();
};

TEST_F(DownloadWorker, FetchesToMemoryToFilesAndFromArchives) {
    server.serve("/pack.zip", zipOf({{"unpacked", "1"}}));
    const ThreadLoadTask* line = worker->addLoadToString(server.url("/line"));
    worker->addLoadTo(server.url("/line"), writable().path("deep/er"));
    worker->addLoad(server.url("/pack.zip"), "checksum");
    EXPECT_EQ(run(), "task task task success");
    EXPECT_EQ(line->getLoadString(), "text");
    // The archive leaves only its entry behind; "pack.zip" itself must be gone.
    EXPECT_EQ(filesIn(writable().path()), (Entries{{"deep/er/line", "text"}, {"unpacked", "1"}}));
    EXPECT_EQ(worker->getProgress(), 100);
    EXPECT_EQ(ThreadLoader::getRemoteFileSize(server.url("/line")), 4);
}

TEST_F(DownloadWorker, StopsAtTheFirstFailureAndKeepsNothingOfIt) {
    const support::TemporaryFolder elsewhere;
    server.serve("/moved", "gone", 302);
    server.serve("/full", "no room for this");
    server.serve("/broken.zip", "no archive");
    server.handle("/cut", [](const auto&) { return Server::Reply{.body = "0123456789", .cutOff = true}; });
    // The download of "/full" is to be saved under this name, and writing through the link fails
    // for lack of space.
    std::filesystem::create_symlink("/dev/full", writable().path("full"));

    for (const std::string& url :
         {server.url("/missing"), server.url("/moved"), server.url("/full"), server.url("/broken.zip"),
          server.url("/cut"), "file://" + elsewhere.write("secret", "1"), std::string()}) {
        // A finished worker accepts the reset and can be filled again; a busy one refuses it, as
        // the stalled transfer below shows.
        ASSERT_TRUE(worker->reset());
        worker->addLoadToString(server.url("/line"));
        worker->addLoad(url);
        worker->addLoad(server.url("/line"));
        // A single "task" stands for the first load. The failing one reports only the error, and
        // the third, though it would succeed, is not reported at all.
        EXPECT_EQ(run(), "task error 2") << url;
        EXPECT_EQ(filesIn(writable().path()), Entries{}) << url;
    }
}

TEST_F(DownloadWorker, AStalledTransferFails) {
    worker->addLoadToString(server.url("/line"));
    worker->addLoad(server.url("/silent"));
    worker->addLoad(server.url("/line"));
    worker->start();
    // Once the server has been asked for the second load, the first is done, so the progress can
    // be compared with a fixed number.
    asked.get_future().wait();
    EXPECT_EQ(worker->getProgress(), 34);
    EXPECT_FALSE(worker->reset());

    // Moving the shared clock one second past the limit brings on the stall without a real wait.
    engine::Clock::shared().advance(transfer::kStallSeconds + 1);
    // This calls start on a worker that is already running; the text must still be that of one
    // run.
    EXPECT_EQ(run(), "task error 2");
}

TEST_F(DownloadWorker, MayBeDestroyedDuringATransfer) {
    worker->addLoad(server.url("/silent"));
    worker->start();
    asked.get_future().wait();
    // Destroys the loader through its unique_ptr, unlike the loader's own reset. The server's
    // handler is released only at the end of the fixture, so destruction cannot count on an
    // answer.
    worker.reset();
    step(3);
    EXPECT_EQ(heard, "");
    EXPECT_EQ(filesIn(writable().path()), Entries{});
}

}  // namespace
