/*
 * Builds small CSV sources in a temporary folder and compares the written files, text look-ups and
 * reported errors with exact expectations. TableBuild writes the sources, plans texts and then
 * tables, and builds in its constructor, so a test only inspects the finished result. The Csv test
 * parses a string directly and needs no folder.
 */
#include <gmock/gmock.h>

#include "Tools/ContentCompiler/Driver/Build.h"
#include "Tools/ContentCompiler/Driver/Files.h"
#include "Tools/ContentCompiler/Tables/Csv.h"
#include "Tools/ContentCompiler/Tables/Tables.h"
#include "Tools/ContentCompiler/Tables/Texts.h"

namespace content {
namespace {

using namespace std::string_literals;
using Sources = std::map<std::string, std::string>;

/// One build of the given sources.
class TableBuild {
public:
    explicit TableBuild(const Sources& sources, const std::string& language = "en") {
        Settings settings;
        settings.source = folder_.path() + "/source";
        settings.output = folder_.path() + "/package";
        settings.cache = folder_.path() + "/cache";
        settings.language = language;
        for (const auto& [name, text] : sources)
            writeFile(settings.source + '/' + name, text);

        plan.emplace(settings);
        planTexts(*plan);
        planTables(*plan);
        errors = build(*plan).errors;
    }

    std::optional<std::string> output(const std::string& name) const {
        return readFile(folder_.path() + "/package/" + name);
    }

    std::optional<Plan> plan;
    std::vector<std::string> errors;

private:
    TemporaryFolder folder_;
};

TEST(Csv, ReadsQuotesCommentsAndLineBreaks) {
    const Csv csv("a.csv", "\xEF\xBB\xBF# note\r\na, b\r\n\n \"x, \"\"y\"\"\" , one\\ntwo \r\nlast,");
    ASSERT_EQ(csv.rows().size(), 2u);
    EXPECT_EQ(csv.rows()[0].where.line, 4);
    EXPECT_EQ(csv.rows()[0].text("a"), "x, \"y\"");
    EXPECT_EQ(csv.rows()[0].text("b"), "one\ntwo");
    EXPECT_EQ(csv.rows()[1].cells.at("b"), "");
}

TEST(Tables, WriteCellsInTheGamesOrderWhateverTheSourcesOrder) {
    const TableBuild built(Sources{{"tables/ranges.csv", "bounds,table,id\n1 20,ab,2"}});
    // Big-endian: a four-byte row count of 1, the id 2 as the float 0x40000000, then each text
    // behind a two-byte length. The list 1 20 becomes the six characters {1,20}. The s suffix
    // keeps the zero bytes, at which a plain literal would be cut off.
    EXPECT_EQ(built.output("data/tablerange"), "\0\0\0\1\x40\0\0\0\0\2ab\0\6{1,20}"s);
}

TEST(Texts, TheBuildsLanguageFillsTheSecondColumnAndAnswersTheLookUp) {
    const TableBuild built(
        {{"texts/w_ui.csv", "id,en,th\n1,E,T"}, {"texts/words.csv", "key,en,th\na.b,Go,Pai"}}, "th");
    // 0x3F800000 is the id 1 as a float. E stays in the first text column and the th text T takes
    // the second.
    EXPECT_EQ(built.output("data/language/w_ui"), "\0\0\0\1\x3F\x80\0\0\0\1E\0\1T"s);
    EXPECT_EQ(built.plan->lookUp("text", "w_ui.1"), "T");
    // The key itself is a.b, so only the first dot separates table from key.
    EXPECT_EQ(built.plan->lookUp("text", "words.a.b"), "Pai");
    for (const char* unknown : {"w_ui.2", "nowhere.1", "words"})
        EXPECT_EQ(built.plan->lookUp("text", unknown), std::nullopt) << unknown;
}

TEST(Tables, ABadSourceStopsTheBuildWithFileLineAndReason) {
    const std::string levels = "id,base_speed,upgrade_exp\n1,10,40\n";
    const struct {
        std::string file, source, error;
    } cases[] = {
        {"tables/levels.csv", levels + "2,10", ":3: 2 cells for 3 columns"},
        {"tables/levels.csv", levels + "1,10,40", ":3: duplicate id 1"},
        {"tables/levels.csv", levels + "3,10,40", ":3: ids must run from 1 without gaps"},
        {"tables/levels.csv", levels + "2,10.5,40", ":3: base_speed: \"10.5\" is not a whole number"},
        {"tables/levels.csv", levels + "2,10,16777217", ":3: upgrade_exp: 16777217 is too large"},
        {"tables/levels.csv", "id,base_speed,exp", ":1: unknown column \"exp\""},
        {"tables/levels.csv", "# note\nid,base_speed", ":2: column \"upgrade_exp\" is missing"},
        {"tables/parameters.csv", "key,value\na,nan", ":2: value: \"nan\" is not a number"},
        {"tables/parameters.csv", "key,value\na,1\na,2", ":3: duplicate key a"},
        {"tables/missions.csv", "id,values\n303,1", ":2: the text w_condition.303 is missing"},
        {"tables/level.csv", levels, ": the game has no such table"},
        {"texts/w_ui.csv", "id,en,th\n1,Go,", ":2: the translation in column th is missing"},
        {"texts/w_ui.csv", "id,en,th\n1,a,b\n01,c,d", ":3: duplicate id 1, first on line 2"},
        {"texts/w_ui.csv", "id,en,th\n1,<#name>,<#number>", ":2: en and th have different placeholders"},
        {"texts/words.csv", "key,en,th\na,\"b,c", ":2: a quote is never closed"},
    };
    for (const auto& [file, source, error] : cases)
        EXPECT_THAT(TableBuild(Sources{{file, source}}).errors,
                    testing::Contains(testing::HasSubstr(file + error)));
}

TEST(Tables, RoundsAndStagesMustMatch) {
    // The stage file stays fixed with the one stage 1. A single round can break several rules, so
    // each check looks for its own message among all the errors.
    const auto errorsFor = [](const std::string& rounds) {
        return TableBuild({{"tables/stages.csv", "id,country,stage\n1,1,1"},
                           {"tables/rounds.csv", "stage,seconds,goals,targets,bonus_seconds\n" + rounds}})
            .errors;
    };
    using testing::Contains, testing::HasSubstr;
    EXPECT_THAT(errorsFor("1,12,203,8,0"),
                Contains(HasSubstr("stages.csv:2: the stage needs two or more rounds")));
    EXPECT_THAT(errorsFor("2,12,203,8,0"),
                Contains(HasSubstr("rounds.csv:2: stage: tables/stages.csv has no row 2")));
    // 203 204 is two goals against the single target 8.
    EXPECT_THAT(errorsFor("1,12,203 204,8,0"),
                Contains(HasSubstr("rounds.csv:2: each goal needs one target")));
}

}  // namespace
}  // namespace content
