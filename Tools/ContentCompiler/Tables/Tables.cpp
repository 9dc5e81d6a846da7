/*
 * Plans one job for each CSV source in tables/ and holds the layouts of the files made from them.
 * Most sources go through compileTable: it finds the layout by path, checks the columns, the ids
 * and any rule that spans rows, then writes one file. The rounds are split into a file for each
 * stage instead, and the parameters are pairs of key and number without an id. A failed check
 * throws before the file concerned is written.
 */
#include "Tools/ContentCompiler/Tables/Tables.h"

#include <set>

#include "Tools/ContentCompiler/Driver/BinaryWriter.h"
#include "Tools/ContentCompiler/Driver/Job.h"
#include "Tools/ContentCompiler/Tables/Columns.h"
#include "Tools/ContentCompiler/Tables/Csv.h"

namespace content {

namespace {

using namespace column;

// These paths serve both as keys of tables() and as targets of references, so the two uses cannot
// drift apart.
constexpr const char* kTires = "tables/tires.csv";
constexpr const char* kBodies = "tables/bodies.csv";
constexpr const char* kHeads = "tables/heads.csv";
constexpr const char* kBackgrounds = "tables/backgrounds.csv";
constexpr const char* kStages = "tables/stages.csv";
constexpr const char* kRounds = "tables/rounds.csv";
constexpr const char* kParameters = "tables/parameters.csv";

// The two currencies are neighbours, so they also serve as the least and greatest money_type.
constexpr int kStars = 3, kPCoins = 4;
// kStarGrades limits the stars of a car part and also sets how many base and scale pairs a capsule
// has.
constexpr int kStarGrades = 4, kRarities = 5, kTerrains = 5, kDecorations = 5;
constexpr int kFirstSpecialPiece = 11, kLastSpecialPiece = 21;
constexpr std::size_t kLeastRounds = 2;

/// Screens find the rows of some tables by counting, so their ids must run from 1 without gaps.
enum class Ids { Unique, Counted };

/// A table source and the file that is made of it; the columns are in the order in which the game reads them.
struct Table {
    // The path below data/ that compileTable writes to.
    std::string output;
    Ids ids;
    Columns columns;
    // For rules that compare rows or need other sources. It runs after the id check, and null
    // means that there is no such rule.
    void (*checkRows)(const std::vector<CsvRow>&, JobContext&) = nullptr;
};

// The file number is part of the text keys: part 5 of file 1 needs the texts "w_car.car01_5" and
// "w_carinfo_1.5".
Columns carPart(int fileNumber, bool hasTerrains) {
    const std::string type = std::to_string(fileNumber);
    Columns columns = {integer("id"),
                       textOfRow("w_car.car0" + type + '_'),
                       integer("stars", 1, kStarGrades),
                       integer("rarity", 1, kRarities),
                       number("sale"),
                       number("speed"),
                       number("stability"),
                       number("dress"),
                       integer("max_upgrade")};
    // Without terrains these columns are not in the layout, so a source that has them is rejected.
    if (hasTerrains) {
        for (const char* terrain : {"road", "grass", "sand", "mud", "ice"})
            columns.push_back(number(terrain));
    }
    // This column writes no bytes. It is in the layout so that compileRows fails a row whose
    // description is missing.
    columns.push_back({{}, [type](const CsvRow& row, JobContext& context, BinaryWriter&) {
                           requireText("w_carinfo_" + type + '.' + row.text("id"), row, context);
                       }});
    return columns;
}

Columns background() {
    Columns columns = {integer("id"),   integer("scroll_length"), integer("sky1"),
                       integer("sky2"), integer("sky3"),          integer("road")};
    // Adds decor1, z1, fill1, then decor2 and so on: 15 cells after the 6 fixed ones.
    for (int i = 1; i <= kDecorations; ++i) {
        const std::string n = std::to_string(i);
        // The race view places nothing at all for 100 percent.
        columns.insert(columns.end(), {integer("decor" + n), integer("z" + n), integer("fill" + n, 0, 99)});
    }
    return columns;
}

Columns capsule() {
    Columns columns = {integer("id"), translated("label"), integer("money_type", kStars, kPCoins),
                       integer("price"), integer("draws")};
    // Grade 1 adds base1 and scale1, up to base4 and scale4.
    for (int grade = 1; grade <= kStarGrades; ++grade) {
        const std::string n = std::to_string(grade);
        columns.insert(columns.end(), {number("base" + n), number("scale" + n)});
    }
    return columns;
}

// The fixed cells hold places that the source has no columns for; dropping one would shift the
// cells after it. The rival's parts must exist in their own tables and are written as names, such
// as "car01_4" for tire 4.
Columns stage() {
    return {integer("id"),
            integer("country"),
            integer("stage"),
            fixedNumber(0),   // goal kind
            fixedText("{}"),  // goal values
            number("path_length"),
            integer("track"),
            reference("background", kBackgrounds),
            integer("terrain", 1, kTerrains),
            integer("laps", 1, 9),
            number("coin_percent"),
            integer("exp"),
            fixedText("{}"),  // the rival's props
            fixedText("{}"),  // and how often it uses them
            fixedNumber(0),   // music
            text("picture"),
            namedReference("rival_tire", kTires, "car01_"),
            namedReference("rival_body", kBodies, "car02_"),
            namedReference("rival_head", kHeads, "car03_"),
            translated("goal"),
            number("rival_max_speed"),
            number("rival_min_speed")};
}

// Tracks the country and stage number that the next row must have. Countries count from 1, and
// stages start again at 1 in each: 1_1, 1_2, 2_1 is valid. After 1_2, a row of country 3 is taken
// as the start of country 2, does not match, and the error asks for 2_1.
void checkStages(const std::vector<CsvRow>& rows, JobContext& context) {
    int country = 0;
    int number = 0;
    for (const CsvRow& row : rows) {
        // Nothing precedes the first row, so the test for 0 makes it open country 1 even if its
        // own cell says 0.
        const bool continues = country > 0 && row.integer("country") == country;
        country += continues ? 0 : 1;
        number = continues ? number + 1 : 1;
        const std::string key = std::to_string(country) + '_' + std::to_string(number);
        if (row.integer("country") != country || row.integer("stage") != number)
            row.fail("stages must be in order; the next is " + key);
        // Equal speeds are allowed.
        if (row.number("rival_min_speed") <= 0 ||
            row.number("rival_min_speed") > row.number("rival_max_speed"))
            row.fail("rival_min_speed must be above 0 and at most rival_max_speed");
        // The text key uses the same pair, for example "w_track_name.2_1".
        requireText("w_track_name." + key, row, context);
    }
}

const std::map<std::string, Table>& tables() {
    // Built on the first call and constant afterwards. The language makes this initialization safe
    // when several threads arrive at once.
    static const std::map<std::string, Table> bySource = {
        {"tables/ranges.csv", {"tablerange", Ids::Unique, {integer("id"), text("table"), list("bounds")}}},
        {kBackgrounds, {"racebg", Ids::Counted, background()}},
        {kTires, {"car01", Ids::Counted, carPart(1, true)}},
        {kBodies, {"car02", Ids::Counted, carPart(2, false)}},
        {kHeads, {"car03", Ids::Counted, carPart(3, true)}},
        {"tables/shop.csv",
         {"cash_android",
          Ids::Counted,
          {integer("id"), translated("name"), integer("money_type", kStars, kPCoins), integer("amount"),
           number("price"), text("product")}}},
        {"tables/capsules.csv", {"gachainfo", Ids::Unique, capsule()}},
        {kStages, {"points", Ids::Counted, stage(), checkStages}},
        {"tables/specials.csv",
         {"special",
          Ids::Unique,
          {integer("id", kFirstSpecialPiece, kLastSpecialPiece), integer("open_level"),
           integer("money_type", kStars, kPCoins), integer("price"), number("duration"), number("value"),
           list("uses"), textOfRow("w_special.", "_info"), integer("in_store", 0, 1)}}},
        {"tables/gifts.csv",
         {"gift",
          Ids::Counted,
          {integer("id"), number("lower_rate"), number("upper_rate"), translated("name")}}},
        {"tables/missions.csv",
         {"dailymission", Ids::Unique, {integer("id"), list("values"), textOfRow("w_condition.")}}},
        {"tables/levels.csv",
         {"playerinfo", Ids::Counted, {integer("id"), integer("base_speed"), integer("upgrade_exp")}}},
    };
    return bySource;
}

// The columns must match exactly, so a misspelt one is an error rather than being ignored.
Csv readCsv(const std::string& source, const std::vector<std::string>& columns, JobContext& context) {
    Csv csv(source, context.read(source));
    csv.expectColumns(columns);
    return csv;
}

void checkIds(const std::vector<CsvRow>& rows, Ids rule) {
    std::set<int> seen;
    for (const CsvRow& row : rows) {
        const int id = row.integer("id");
        if (!seen.insert(id).second) row.fail("duplicate id " + std::to_string(id));
        // After the insert, the size of the set is the position of the row. With ids 1, 2, 4 the
        // third row finds size 3 and fails, so the order of the rows matters as well as the set of
        // ids.
        if (rule == Ids::Counted && id != static_cast<int>(seen.size()))
            row.fail("ids must run from 1 without gaps; the next is " + std::to_string(seen.size()));
    }
}

void compileTable(const std::string& source, JobContext& context) {
    const auto entry = tables().find(source);
    if (entry == tables().end()) throw SourceError(source, 0, "the game has no such table");
    const Table& table = entry->second;

    const Csv csv = readCsv(source, sourcesOf(table.columns), context);
    // Ids and row rules are checked before any cell is compiled, so their errors come first.
    checkIds(csv.rows(), table.ids);
    if (table.checkRows) table.checkRows(csv.rows(), context);
    context.write("data/" + table.output, compileRows(csv.rows(), table.columns, context));
}

void compileRounds(JobContext& context) {
    const Csv csv = readCsv(kRounds, {"stage", "seconds", "goals", "targets", "bonus_seconds"}, context);
    // Keyed by the id of the stage's row, not by its number within the country.
    std::map<int, std::vector<CsvRow>> roundsByStage;
    // A copy, because the row gets an extra cell below.
    for (CsvRow row : csv.rows()) {
        if (row.integers("goals").size() != row.integers("targets").size())
            row.fail("each goal needs one target");
        // Since the stage must exist, no round is left without a file in the loop over the stages.
        std::vector<CsvRow>& rounds = roundsByStage[requireReference(row, "stage", kStages, context)];
        // Rounds are numbered from 1 within their stage in source order, even if rows of other
        // stages lie between them. The source cannot have an "id" column of its own, as readCsv
        // would reject it.
        row.cells["id"] = std::to_string(rounds.size() + 1);
        rounds.push_back(std::move(row));
    }

    // Differs from the list given to readCsv: "id" is made above, and "stage" only picks the file.
    const Columns columns = {integer("id"), number("seconds"), list("goals"), list("targets"),
                             integer("bonus_seconds")};
    const Csv stages(kStages, context.read(kStages));
    for (const CsvRow& row : stages.rows()) {
        // A stage without rounds gets an empty list here and so fails the next check.
        const std::vector<CsvRow>& rounds = roundsByStage[row.integer("id")];
        if (rounds.size() < kLeastRounds)
            row.fail("the stage needs two or more rounds in " + std::string(kRounds));
        // Country 2, stage 3 goes to data/points2/points2_3.
        const std::string folder = "points" + std::to_string(row.integer("country"));
        context.write("data/" + folder + '/' + folder + '_' + std::to_string(row.integer("stage")),
                      compileRows(rounds, columns, context));
    }
}

void compileParameters(JobContext& context) {
    const Csv csv = readCsv(kParameters, {"key", "value"}, context);
    std::set<std::string> seen;
    for (const CsvRow& row : csv.rows()) {
        // Keys are compared as written, so two that differ in case are two parameters.
        if (!seen.insert(row.text("key")).second) row.fail("duplicate key " + row.text("key"));
    }
    context.write("data/Parameter", compileRows(csv.rows(), {text("key"), number("value")}, context));
}

}  // namespace

void planTables(Plan& plan) {
    for (const std::string& source : plan.list("tables", ".csv")) {
        // The job keeps its own copy of the path, as it runs after planning. A CSV source without
        // a layout is therefore planned like the others and fails when its job runs.
        plan.add({source, {"Tables"}, [source](JobContext& context) {
                      if (source == kRounds)
                          compileRounds(context);
                      else if (source == kParameters)
                          compileParameters(context);
                      else
                          compileTable(source, context);
                  }});
    }
}

}  // namespace content
