// The index of the named players' nicknames, so that a search by part of a nickname reads only the players
// whose names may hold it. Each name's trigrams (pieces of three characters) stand in a table with the name
// beside them, and a second table counts the names that hold each trigram. A part of three characters or
// more is then found among the holders of its rarest trigram, each checked for the whole part there and
// then, so the work is bounded by the fewest names that can hold it rather than by the commonest trigrams.
// A shorter part is found through a table of every one- and two-character piece of each name. Both find
// names by their characters, which for UTF-8 is the same as by their bytes; the search then checks each name
// found by its bytes, as it checks every other condition.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Text/Utf8.h"
#include "LocalServer/Storage/Store.h"

namespace localserver {
namespace {

/// The length of the pieces in the index of trigrams, and the shortest part that it can find.
constexpr std::size_t kTrigram = 3;
/// The longest piece that the table of pieces holds.
constexpr std::size_t kLongestPiece = kTrigram - 1;
/// How many of a text's trigrams are weighed for the rarest. Any one of them is a sound filter, so a long
/// text costs no more than this many look-ups; these are spread over the text.
constexpr std::size_t kTrigramsWeighed = 16;
/// SQLite's limit on rows, which stands for none.
constexpr std::size_t kMostRows = std::numeric_limits<std::int64_t>::max();

const char* const kPiecesSchema =
    ("CREATE TABLE name_pieces (piece TEXT NOT NULL, player_id INTEGER NOT NULL, "
     "PRIMARY KEY (piece, player_id)) WITHOUT ROWID");

const char* const kTrigramsSchema[] = {
    // With the name's bytes, so that the whole text is checked without reading the players' large rows.
    ("CREATE TABLE name_trigrams (piece TEXT NOT NULL, player_id INTEGER NOT NULL, nickname BLOB NOT NULL, "
     "PRIMARY KEY (piece, player_id)) WITHOUT ROWID"),
    ("CREATE TABLE trigram_counts (piece TEXT NOT NULL PRIMARY KEY, names INTEGER NOT NULL) WITHOUT ROWID"),
    ("CREATE TRIGGER trigram_added AFTER INSERT ON name_trigrams BEGIN "
     "INSERT INTO trigram_counts VALUES (new.piece, 1) "
     "ON CONFLICT (piece) DO UPDATE SET names = names + 1; END"),
    ("CREATE TRIGGER trigram_removed AFTER DELETE ON name_trigrams BEGIN "
     "UPDATE trigram_counts SET names = names - 1 WHERE piece = old.piece; "
     "DELETE FROM trigram_counts WHERE piece = old.piece AND names = 0; END"),
};

/// A list of pieces, for SQLite's "json_each".
std::string jsonOf(const std::set<std::string>& pieces) {
    return nlohmann::json(pieces).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string pieceAt(const std::u32string& characters, std::size_t start, std::size_t length) {
    return engine::utf8::encode(std::u32string_view(characters).substr(start, length));
}

/// Every different piece of the name from `shortest` to `longest` characters long.
std::string piecesOf(const std::string& nickname, std::size_t shortest, std::size_t longest) {
    const std::u32string characters = engine::utf8::decode(nickname);
    std::set<std::string> pieces;
    for (std::size_t start = 0; start < characters.size(); ++start) {
        for (std::size_t length = shortest; length <= longest && start + length <= characters.size();
             ++length)
            pieces.insert(pieceAt(characters, start, length));
    }
    return jsonOf(pieces);
}

std::string shortPiecesOf(const std::string& nickname) {
    return piecesOf(nickname, 1, kLongestPiece);
}

std::string trigramsOf(const std::string& nickname) {
    return piecesOf(nickname, kTrigram, kTrigram);
}

/// Up to `kTrigramsWeighed` different trigrams of a text of three characters or more, from its start to its
/// end.
std::set<std::string> trigramsWeighed(const std::u32string& characters) {
    const std::size_t starts = characters.size() - kTrigram + 1;
    const std::size_t taken = std::min(starts, kTrigramsWeighed);
    std::set<std::string> trigrams;
    for (std::size_t i = 0; i < taken; ++i) {
        const std::size_t start = taken == 1 ? 0 : i * (starts - 1) / (taken - 1);
        trigrams.insert(pieceAt(characters, start, kTrigram));
    }
    return trigrams;
}

/// The trigram of the text that the fewest names hold; nothing when one of them is held by none, so that
/// no name holds the text.
std::optional<std::string> rarestTrigram(Sqlite& database, const std::u32string& characters) {
    const std::set<std::string> trigrams = trigramsWeighed(characters);
    // A bare column beside MIN is taken from the row with the least.
    const auto rows = database.run(
        "SELECT COUNT(*), piece, MIN(names) FROM trigram_counts WHERE piece IN (SELECT value FROM "
        "json_each(?))",
        {jsonOf(trigrams)});
    if (std::stoul(rows[0][0]) < trigrams.size()) return std::nullopt;
    return rows[0][1];
}

void addName(Sqlite& database, int id, const std::string& nickname, bool withPieces) {
    database.run("INSERT OR IGNORE INTO name_trigrams SELECT value, ?1, CAST(?2 AS BLOB) FROM json_each(?3)",
                 {id, nickname, trigramsOf(nickname)});
    if (withPieces)
        database.run("INSERT OR IGNORE INTO name_pieces SELECT value, ?1 FROM json_each(?2)",
                     {id, shortPiecesOf(nickname)});
}

/// The ids of a list joined by commas; an empty text is none.
std::vector<int> idsIn(const std::string& joined) {
    std::vector<int> ids;
    for (std::size_t start = 0; start < joined.size();) {
        const std::size_t end = std::min(joined.find(',', start), joined.size());
        ids.push_back(std::stoi(joined.substr(start, end - start)));
        start = end + 1;
    }
    return ids;
}

bool hasTable(Sqlite& database, const char* name) {
    return !database.run("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", {name}).empty();
}

/// The longest run of the text without a NUL, at which SQLite's JSON functions would cut a piece short.
/// Every name that holds the text holds it.
std::string_view keyOf(std::string_view text) {
    std::string_view longest;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\0', start), text.size());
        if (end - start > longest.size()) longest = text.substr(start, end - start);
        start = end + 1;
    }
    return longest;
}

}  // namespace

void Store::indexNames() {
    // Older servers found long parts through SQLite's full-text search, whose index nothing keeps up any
    // more.
    database_->run("DROP TABLE IF EXISTS player_names");
    // Their table of pieces stays as it is.
    const bool withPieces = !hasTable(*database_, "name_pieces");
    if (withPieces) database_->run(kPiecesSchema);
    for (const char* statement : kTrigramsSchema)
        database_->run(statement);
    for (const Sqlite::Row& row : database_->run("SELECT id, nickname FROM players WHERE nickname != ''"))
        addName(*database_, std::stoi(row[0]), row[1], withPieces);
}

void Store::rename(int id, const std::string& before, const std::string& after) {
    if (!before.empty()) {
        database_->run(
            "DELETE FROM name_trigrams WHERE player_id = ?1 AND piece IN (SELECT value FROM json_each(?2))",
            {id, trigramsOf(before)});
        database_->run(
            "DELETE FROM name_pieces WHERE player_id = ?1 AND piece IN (SELECT value FROM json_each(?2))",
            {id, shortPiecesOf(before)});
    }
    if (!after.empty()) addName(*database_, id, after, true);
}

Store::NameHolders Store::namesHolding(const std::string& text, std::size_t most) {
    const std::string key(keyOf(text));
    if (key.empty()) return {.areExact = true};  // a text of NULs alone, which no name holds
    const std::u32string characters = engine::utf8::decode(key);
    const auto limit = static_cast<std::int64_t>(std::min<std::size_t>(most + 1, kMostRows));
    // The ids come joined in one row, since each row handed over costs more than finding it.
    std::vector<Sqlite::Row> joined;
    if (characters.size() < kTrigram) {
        joined = database_->run(
            "SELECT group_concat(player_id) FROM (SELECT player_id FROM name_pieces WHERE piece = ? LIMIT ?)",
            {key, limit});
    } else if (const std::optional<std::string> rarest = rarestTrigram(*database_, characters)) {
        joined = database_->run(
            "SELECT group_concat(player_id) FROM (SELECT player_id FROM name_trigrams WHERE piece = ?1 "
            "AND instr(nickname, CAST(?2 AS BLOB)) > 0 ORDER BY player_id LIMIT ?3)",
            {*rarest, key, limit});
    }
    // The pieces, and the holders of a trigram checked for the whole key, are exactly the names that hold it.
    NameHolders holders{.areExact = key.size() == text.size()};
    if (!joined.empty()) holders.ids = idsIn(joined[0][0]);
    std::ranges::sort(holders.ids);  // as they were found, but SQLite does not promise to join them so
    return holders;
}

}  // namespace localserver
