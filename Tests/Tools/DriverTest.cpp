/*
 * Tests which jobs the build driver runs again, what it writes or removes, and how it reports
 * mistakes. The jobs are tiny: planNotes() makes one for each note, and the text of the note
 * selects an extra action. Tests edit the sources between runs and compare the report with the
 * package.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "Tests/Tools/ContentBuild.h"

namespace content {
namespace {

using testing::ElementsAre;

/// Each note becomes a file of its name that holds the note and the shared signature.
void planNotes(Plan& plan) {
    for (const std::string& path : plan.list("notes")) {
        plan.add({path, {}, [path](JobContext& context) {
                      // Sources are read through the context, which lets the driver know what a
                      // job depends on, including a signature that was not there.
                      const std::string note = context.read(path);
                      context.write(stemOf(path), note + context.tryRead("signature").value_or(""));
                      // The output is already written when this throws, so the tests can tell
                      // whether a failed job's files reach the package.
                      if (note == "bad") throw SourceError(path, 3, "no good");
                      // The place given here is the one reported when nothing makes the original.
                      if (note == "copy") context.copy("a", "again", {"notes/b", 1});
                      if (note == "clash") context.write("a", "other");
                  }});
    }
}

class Driver : public testing::Test {
protected:
    BuildReport run() const { return content.run(planNotes); }

    ContentBuild content{{{"notes/a", "A"}, {"notes/b", "B"}}};
};

TEST_F(Driver, RedoesOnlyWhatAnEditAffects) {
    EXPECT_EQ(run().jobsRun, 2);
    EXPECT_EQ(run().filesWritten, 0);

    content.write("notes/b", "new");
    EXPECT_EQ(run().jobsRun, 1);

    content.write("signature", "!");  // a file that the jobs looked for and missed
    EXPECT_EQ(run().jobsRun, 2);
    EXPECT_EQ(content.output("b"), "new!");
}

TEST_F(Driver, RestoresLostFilesAndRemovesOnlyItsOwnStaleOnes) {
    run();
    writeFile(content.settings.output + "/foreign", "kept");
    std::filesystem::remove(content.settings.output + "/a");
    std::filesystem::remove(content.settings.source + "/notes/b");

    // No job runs: a comes back from the cache, and b goes because its note is gone. The foreign
    // file stays, as no job made it.
    EXPECT_EQ(run().jobsRun, 0);
    EXPECT_THAT(listFiles(content.settings.output), ElementsAre("a", "foreign"));
}

TEST_F(Driver, LeavesThePackageAloneOnAnyMistake) {
    run();
    content.write("notes/a", "changed");
    const std::pair<const char*, const char*> cases[] = {{"bad", "notes/b:3: no good"},
                                                         {"clash", "notes/b: a is also made by notes/a"}};
    for (const auto& [note, error] : cases) {
        content.write("notes/b", note);
        // The job for notes/a succeeds with its new text, yet the package keeps the old A, because
        // one mistake holds back the whole build.
        EXPECT_THAT(run().errors, ElementsAre(error));
        EXPECT_EQ(content.output("a"), "A");
        EXPECT_EQ(content.output("b"), "B");
    }
}

TEST_F(Driver, CopiesFollowTheirOriginal) {
    content.write("notes/b", "copy");
    run();
    content.write("notes/a", "changed");
    run();
    EXPECT_EQ(content.output("again"), "changed");

    std::filesystem::remove(content.settings.source + "/notes/a");
    EXPECT_THAT(run().errors, ElementsAre("notes/b:1: nothing makes a"));
}

TEST_F(Driver, SharesItsCacheWithAnotherCheckout) {
    run();
    ContentBuild other({{"notes/a", "A"}, {"notes/b", "different"}});
    other.settings.cache = content.settings.cache;
    // The entry for notes/a is found in the shared cache, so just the different note costs a job.
    EXPECT_EQ(other.run(planNotes).jobsRun, 1);
    EXPECT_EQ(other.output("a"), "A");
    // The other build's result for notes/b has not displaced this one's.
    EXPECT_EQ(run().jobsRun, 0);
}

}  // namespace
}  // namespace content
