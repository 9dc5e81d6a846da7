/*
 * Checks the translated texts and offers them in two ways: as files for the game and as the "text"
 * look-up that other jobs use. Both read a source through TextFile, so they apply the same checks
 * for columns, duplicates and translations. The look-up parses a source when a text from it is
 * first wanted and keeps the result, while the job of a source parses it for itself.
 */
#include "Tools/ContentCompiler/Tables/Texts.h"

#include <memory>
#include <set>

#include "Tools/ContentCompiler/Driver/BinaryWriter.h"
#include "Tools/ContentCompiler/Driver/Files.h"
#include "Tools/ContentCompiler/Driver/Job.h"
#include "Tools/ContentCompiler/Tables/Csv.h"

namespace content {

namespace {

/// The language tables that the game loads, and the column that names a row of each.
const std::map<std::string, std::string> kLanguageTables = {
    {"w_info", "id"},      {"w_message", "id"},       {"w_track_name", "key"},    {"w_country", "id"},
    {"w_car", "key"},      {"w_npc", "id"},           {"w_teaching", "id"},       {"w_special", "key"},
    {"w_tip", "id"},       {"w_connection", "id"},    {"w_everydayreward", "id"}, {"w_carinfo_1", "id"},
    {"w_carinfo_2", "id"}, {"w_carinfo_3", "id"},     {"w_condition", "id"},      {"w_ui", "id"},
    {"w_partinfo", "id"},  {"w_treasureinfo", "key"},
};

/// The texts that are read from property lists: those of the native message boxes and of the local server.
const std::set<std::string> kPropertyLists = {"stringTable", "server"};

std::string sourceOf(const std::string& name) {
    return "texts/" + name + ".csv";
}

// A multiset, so the number of times each placeholder occurs counts but the order does not: a
// translation may move them. "Win <#a> or (#b)" gives "<#a" and "(#b". Without a closing mark, the
// rest of the text is taken.
std::multiset<std::string> placeholdersIn(const std::string& text) {
    std::multiset<std::string> found;
    for (const auto& [open, close] : {std::pair{"<#", '>'}, std::pair{"(#", ')'}}) {
        for (std::size_t at = 0; (at = text.find(open, at)) != std::string::npos; ++at)
            found.insert(text.substr(at, text.find(close, at) - at));
    }
    return found;
}

/// The checked rows of one text source.
class TextFile {
public:
    TextFile(const std::string& name, std::string_view source) {
        const Csv csv(sourceOf(name), source);
        const auto table = kLanguageTables.find(name);
        // A source that is not a language table names its rows by "key".
        const std::string column = table == kLanguageTables.end() ? "key" : table->second;
        csv.expectColumns({column, "en", "th"});

        for (const CsvRow& row : csv.rows()) {
            // Called for its checks alone, which cover both languages whichever one is asked for.
            translation(row, "", "en");
            // A numeric id is written afresh, so "007" is stored as "7". That matches the keys
            // that other tables build from their ids and exposes duplicates that are spelt
            // differently.
            const std::string key = column == "id" ? std::to_string(row.integer(column)) : row.text(column);
            // On a duplicate the map keeps the earlier row, which gives the line for the error.
            const auto [first, isNew] = rows_.try_emplace(key, row);
            if (!isNew) {
                row.fail("duplicate " + column + ' ' + key + ", first on line " +
                         std::to_string(first->second.where.line));
            }
        }
    }

    const std::map<std::string, CsvRow>& rows() const { return rows_; }

private:
    // Sorted by key as text, which is also the order of the output: "10" comes before "2".
    std::map<std::string, CsvRow> rows_;
};

/// Parses each source once, for all the jobs that ask for a text.
class TextLookup {
public:
    explicit TextLookup(const Plan& plan) : plan_(plan) {}

    std::optional<std::string> find(const std::string& key) {
        // Splits at the first dot: "w_car.car01_5" is row "car01_5" of texts/w_car.csv. A key
        // without a dot, an unknown source and an unknown row all give no text, whereas a faulty
        // source throws.
        const std::size_t dot = key.find('.');
        const TextFile* file = dot == std::string::npos ? nullptr : load(key.substr(0, dot));
        if (!file) return std::nullopt;

        const auto row = file->rows().find(key.substr(dot + 1));
        if (row == file->rows().end()) return std::nullopt;
        return row->second.text(plan_.settings().language);
    }

private:
    const TextFile* load(const std::string& name) {
        const std::optional<std::string> source = plan_.lookUp("file", sourceOf(name));
        if (!source) return nullptr;
        // Guards files_, including the parsing, so that two jobs do not build the same entry at
        // once.
        const std::lock_guard lock(mutex_);
        // The first `name` is the map key, the second an argument of TextFile, which is built only
        // if the key is new. The pointer stays good after the lock is released, because a std::map
        // does not move its entries and nothing here removes one.
        return &files_.try_emplace(name, name, *source).first->second;
    }

    const Plan& plan_;
    std::mutex mutex_;
    std::map<std::string, TextFile> files_;
};

/// The game reads only the second text column, so the build's language goes there.
std::string languageTable(const TextFile& file, const std::string& language) {
    BinaryWriter out;
    out.count(file.rows().size());
    for (const auto& [key, row] : file.rows()) {
        // Numeric ids are written as floats, other keys as strings.
        if (row.cells.contains("id"))
            out.float32(row.integer("id"));
        else
            out.string(key);
        out.string(row.text("en")).string(row.text(language));
    }
    return out.bytes();
}

std::string escapedForXml(const std::string& text) {
    std::string escaped;
    // One pass over the input, so the "&" of an escape just added is not escaped again: "a<b & c"
    // becomes "a&lt;b &amp; c".
    for (const char c : text)
        escaped += c == '&' ? "&amp;" : c == '<' ? "&lt;" : std::string(1, c);
    return escaped;
}

std::string propertyList(const TextFile& file, const std::string& language) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, row] : file.rows())
        xml += "  <key>" + escapedForXml(key) + "</key><string>" + escapedForXml(row.text(language)) +
               "</string>\n";
    return xml + "</dict>\n</plist>\n";
}

void compileTexts(const std::string& name, JobContext& context) {
    // Parsed before the kind is known, so a source that makes no file is checked all the same; its
    // texts can still be looked up.
    const TextFile file(name, context.read(sourceOf(name)));
    if (kLanguageTables.contains(name))
        context.write("data/language/" + name, languageTable(file, context.language()));
    else if (kPropertyLists.contains(name))
        context.write("common/" + name + ".plist", propertyList(file, context.language()));
}

}  // namespace

void planTexts(Plan& plan) {
    // The TextLookup holds a mutex and cannot be copied. Through the shared pointer, copies of
    // this function use one cache.
    plan.addLookup("text", [lookup = std::make_shared<TextLookup>(plan)](const std::string& key) {
        return lookup->find(key);
    });
    for (const std::string& source : plan.list("texts", ".csv")) {
        plan.add({source, {"Tables"}, [name = stemOf(source)](JobContext& context) {
                      compileTexts(name, context);
                  }});
    }
}

const std::string& translation(const CsvRow& row, const std::string& prefix, const std::string& language) {
    const std::string english = prefix + "en";
    const std::string thai = prefix + "th";
    for (const std::string& column : {english, thai}) {
        // at() throws std::out_of_range for an absent column, so callers must have checked the
        // columns first. Both languages are checked here, so a gap in one also stops a build of
        // the other.
        if (row.cells.at(column).empty()) row.fail("the translation in column " + column + " is missing");
    }
    if (placeholdersIn(row.text(english)) != placeholdersIn(row.text(thai)))
        row.fail(english + " and " + thai + " have different placeholders");
    // The prefix "name_" and language "th" pick "name_th". The reference points into the row and
    // lives no longer than it.
    return row.text(prefix + language);
}

}  // namespace content
