/*
 * Exercises file lookup, saving, locking and logging on real temporary folders. A package folder
 * and a writable one are set up for each test, and lookups prefer the writable one, which is how a
 * downloaded file replaces a packaged one. Saves are checked from outside, by what is on disk
 * after a failure or after the saving process was killed. Two tests fork, and their children leave
 * through _exit() so that they do not run the test program's own cleanup.
 */
#include "Engine/Files/Files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <memory>

#include "Engine/Files/FileLock.h"
#include "Engine/Files/LogFile.h"
#include "Tests/Support/TemporaryFolder.h"

namespace engine {
namespace {

class Files : public testing::Test {
protected:
    support::TemporaryPackage package;
    support::TemporaryWritableDirectory writable;
};

TEST_F(Files, OneDownloadedFileShadowsOnlyItself) {
    package.write("gui/a.fl", "packaged a");
    package.write("gui/b.fl", "packaged b");
    writable.write("gui/a.fl", "downloaded a");

    // Whichever of the two folders this names, one of the reads below has to cross over to the
    // other, as each file is looked up by itself.
    const std::string folder = files::fullPath("gui") + "/";
    EXPECT_EQ(files::readText(folder + "a.fl"), "downloaded a");
    EXPECT_EQ(files::readText(folder + "b.fl"), "packaged b");

    files::setSearchPaths({});
    EXPECT_EQ(files::readText("gui/a.fl"), "packaged a");
}

TEST_F(Files, ANewFileShowsAfterAPurgeAndADeletedOneGivesWayAtOnce) {
    const auto packaged = package.write("table", "old");
    EXPECT_EQ(files::fullPath("table"), packaged);

    const auto downloaded = writable.write("table", "new");
    // The lookup above may have been remembered, so a file that appears later counts only after a
    // purge.
    files::purgeCache();
    EXPECT_EQ(files::fullPath("table"), downloaded);

    std::filesystem::remove(downloaded);
    // No purge here: a remembered path whose file has vanished must not be returned.
    EXPECT_EQ(files::fullPath("table"), packaged);
}

TEST_F(Files, MissingFilesAreReportedAndEmptyOnesAreNot) {
    package.write("folder/empty", "");
    // Makes "empty" reachable through the working directory, so the read below would succeed if
    // that were searched.
    std::filesystem::current_path(package.path("folder"));
    std::vector<std::string> missing;
    const LogSink sink([&](LogLevel, const std::string& line) { missing.push_back(line); });

    // An empty file gives a present but empty value, a missing one no value at all.
    EXPECT_EQ(files::read("folder/empty"), files::Bytes());
    EXPECT_FALSE(files::read("folder"));
    EXPECT_FALSE(files::read("empty")) << "the working directory is no search path";
    EXPECT_FALSE(files::exists("optional.png"));

    // The probe for optional.png is absent, since exists() does not report what it fails to find.
    EXPECT_EQ(missing, (std::vector<std::string>{"File not found: folder", "File not found: empty"}));
    // The working directory belongs to the whole process, so it is moved out of the package's
    // folder again.
    std::filesystem::current_path("/");
}

TEST_F(Files, AnUnwritableDirectoryIsRefused) {
    // No folder can be made below a plain file, whatever rights the user has.
    EXPECT_FALSE(files::setWritableDirectory(writable.write("file", "") + "/below"));
    EXPECT_FALSE(files::setWritableDirectory("/proc"));
    EXPECT_EQ(files::writableDirectory(), writable.path());

    EXPECT_TRUE(files::setWritableDirectory(writable.path("new/folder")));
    // Missing folders are created on the way, and the kept path ends in a slash.
    EXPECT_EQ(files::writableDirectory(), writable.path("new/folder/"));
}

TEST_F(Files, AFailedSaveLeavesNothingBehindAndTellsWhichFileFailedAndWhy) {
    ASSERT_TRUE(files::saveAtomically("saves/one", files::Bytes{'a', 0, 'b'}));
    EXPECT_FALSE(files::lastSaveFailure());
    // The save before made "saves" a folder, so a file of that name cannot take its place.
    EXPECT_FALSE(files::saveAtomically("saves", "a folder is in the way"));
    const auto failure = files::lastSaveFailure();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->path, writable.path("saves"));
    EXPECT_EQ(failure->error, std::errc::is_a_directory);
    EXPECT_FALSE(failure->isNoSpace());

    // The length is given because the text holds a zero byte.
    EXPECT_EQ(writable.read("saves/one"), std::string("a\0b", 3));
    // The one entry is the folder itself. A temporary file left beside it would make two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(writable.path()), {}), 1);
    ASSERT_TRUE(files::saveAtomically("saves/two", "room again"));
    // A save that works clears the failure noted before.
    EXPECT_FALSE(files::lastSaveFailure());
}

TEST_F(Files, ASaveIsWholeAtEveryMomentAndAfterAKill) {
    // The lengths and letters differ, so a cut-off or mixed file equals neither text.
    const std::string first(200'000, 'a');
    const std::string second(100'000, 'b');
    // A save that need not outlast a power cut skips waiting for the disk, but never the rename.
    for (const auto durability : {files::Durability::PowerCut, files::Durability::Crash}) {
        SCOPED_TRACE(durability == files::Durability::Crash ? "outlasting a crash"
                                                            : "outlasting a power cut");
        ASSERT_TRUE(files::saveAtomically("save", first, durability));
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // Alternates between the two texts until the parent kills it, and gives up if a save
            // fails.
            while (files::saveAtomically("save", second, durability) &&
                   files::saveAtomically("save", first, durability))
                continue;
            _exit(1);
        }

        std::string seen = first;
        const auto isWhole = [&] { return seen == first || seen == second; };
        // Waits for four changes, to be sure that the reads fell among running saves.
        for (int changes = 0; changes < 4 && isWhole();) {
            const auto previous = std::exchange(seen, writable.read("save"));
            changes += seen != previous ? 1 : 0;
        }
        kill(saver, SIGKILL);
        // Once the child has been waited for, nothing writes any more, and the read below sees
        // what the kill left.
        waitpid(saver, nullptr, 0);
        EXPECT_TRUE(isWhole());
        seen = writable.read("save");
        EXPECT_TRUE(isWhole());
    }
}

TEST_F(Files, AForkedChildDoesNotKeepTheLockOfAGameThatEnded) {
    const std::string path = writable.path("game.lock");
    std::array<int, 2> started{};
    std::array<int, 2> held{};
    ASSERT_EQ(pipe(started.data()), 0);
    ASSERT_EQ(pipe(held.data()), 0);
    // On the heap, so that the game can end in the middle of the test. A forked child receives
    // copies of open descriptors, and a lock bound to the open file could live on through them.
    auto game = std::make_unique<FileLock>(path);
    ASSERT_TRUE(game->tryLock());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Lives on until the test has looked.
        char byte = 0;
        // Without this the child would hold a writing end of the pipe it reads from, and would not
        // notice the parent closing the other.
        close(held[1]);
        (void)write(started[1], &byte, 1);
        (void)read(held[0], &byte, 1);
        _exit(0);
    }
    close(held[0]);
    // With its own writing end closed, the parent's read returns 0 instead of waiting forever if
    // the child dies early.
    close(started[1]);
    char byte = 0;
    ASSERT_EQ(read(started[0], &byte, 1), 1);
    game.reset();
    EXPECT_TRUE(FileLock(path).tryLock());
    // Ends the child's read and with it the child.
    close(held[1]);
    close(started[0]);
    waitpid(child, nullptr, 0);
}

TEST_F(Files, WhatAKilledSaveLeftIsRemovedAndNothingElse) {
    const auto leftOvers = {writable.write("settings.json.saving-a1B2c3", ""),
                            writable.write("pictures/7.png.saving-000000", "")};
    // The second name has the mark but only two characters after it, where the left-overs have
    // six, so it must be kept.
    const auto others = {writable.write("settings.json", ""), writable.write("notes.saving-up", "")};

    files::removeUnfinishedSaves();

    for (const auto& path : leftOvers)
        EXPECT_FALSE(files::exists(path)) << path;
    for (const auto& path : others)
        EXPECT_TRUE(files::exists(path)) << path;
}

TEST_F(Files, TheLogIsOnDiskAtOnceAndKeepsOneOlderFile) {
    writable.write("game.log", "last run");
    // Opening the log moves the last run's text to the .old file.
    const LogFile file(writable.path("game.log"), 100);
    logWarning("low on %s", "fuel");
    EXPECT_TRUE(writable.read("game.log").ends_with(" warning: low on fuel\n"));
    EXPECT_EQ(writable.read("game.log.old"), "last run");

    for (int lap = 1; lap <= 50; ++lap)
        logInfo("lap %d", lap);
    EXPECT_TRUE(writable.read("game.log").ends_with(" lap 50\n"));
    // The file is started anew around its limit of 100, so fifty laps do not pile up in it.
    EXPECT_LT(writable.read("game.log").size(), 200U);
}

TEST(SafeRelativePath, StaysBelowItsFolder) {
    for (const char* path : {"a", "gui/a.fl", "gui/", "a..b/..c", "./a", "ไทย.png"})
        EXPECT_TRUE(files::isSafeRelativePath(path)) << path;
    // A ".." is refused as a whole part of the path, even in "a/..", whereas dots within a name,
    // as in "a..b", are allowed.
    for (const char* path : {"", "/etc/passwd", "..", "../a", "a/../../b", "a/..", "..\\a", "a\nb"})
        EXPECT_FALSE(files::isSafeRelativePath(path)) << path;
    // A C interface would stop at the zero byte and see "..".
    EXPECT_FALSE(files::isSafeRelativePath(std::string("..\0/a", 5)));
}

}  // namespace
}  // namespace engine
