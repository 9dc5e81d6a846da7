// The index of the named players' nicknames, so that a search by part of a nickname reads only the players
// whose names hold it. A part of three characters or more is found through a trigram index of the names,
// which SQLite's full-text search keeps; a shorter one through a table of every one- and two-character
// piece of each name. Both find names by their characters, which for UTF-8 is the same as by their bytes;
// the search then checks each name found by its bytes, as it checks every other condition.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <string_view>

#include "Engine/Text/Utf8.h"
#include "LocalServer/Storage/Store.h"

namespace localserver {
namespace {

/// The shortest part that the trigram index can find.
constexpr std::size_t kTrigram = 3;
/// The longest piece that the table of pieces holds.
constexpr std::size_t kLongestPiece = kTrigram - 1;
/// SQLite's limit on rows, which stands for none.
constexpr std::size_t kMostRows = std::numeric_limits<std::int64_t>::max();

const char* const kNameSchema[] = {
    // Without content of its own, since only ids are asked of it, and without sizes, since nothing is ranked.
    ("CREATE VIRTUAL TABLE player_names USING fts5(nickname, content='', columnsize=0, "
     "tokenize='trigram case_sensitive 1')"),
    ("CREATE TABLE name_pieces (piece TEXT NOT NULL, player_id INTEGER NOT NULL, "
     "PRIMARY KEY (piece, player_id)) WITHOUT ROWID"),
};

/// Every different piece of one or two characters in the name, for SQLite's "json_each".
std::string piecesOf(const std::string& nickname) {
    const std::u32string characters = engine::utf8::decode(nickname);
    std::set<std::string> pieces;
    for (std::size_t start = 0; start < characters.size(); ++start) {
        for (std::size_t length = 1; length <= kLongestPiece && start + length <= characters.size(); ++length)
            pieces.insert(engine::utf8::encode(std::u32string_view(characters).substr(start, length)));
    }
    return nlohmann::json(pieces).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// The trigram index's query for names that hold the text as it stands: one phrase, quotes doubled.
std::string phraseOf(const std::string& text) {
    std::string phrase = "\"";
    for (const char byte : text)
        phrase += byte == '"' ? std::string("\"\"") : std::string(1, byte);
    return phrase + "\"";
}

/// The longest run of the text without a NUL, which the full-text query could not take. Every name that
/// holds the text holds it.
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
    for (const char* statement : kNameSchema)
        database_->run(statement);
    for (const Sqlite::Row& row : database_->run("SELECT id, nickname FROM players WHERE nickname != ''"))
        rename(std::stoi(row[0]), "", row[1]);
}

void Store::rename(int id, const std::string& before, const std::string& after) {
    if (!before.empty()) {
        database_->run("INSERT INTO player_names (player_names, rowid, nickname) VALUES ('delete', ?, ?)",
                       {id, before});
        database_->run(
            "DELETE FROM name_pieces WHERE player_id = ?1 AND piece IN (SELECT value FROM json_each(?2))",
            {id, piecesOf(before)});
    }
    if (!after.empty()) {
        database_->run("INSERT INTO player_names (rowid, nickname) VALUES (?, ?)", {id, after});
        database_->run("INSERT OR IGNORE INTO name_pieces SELECT value, ?1 FROM json_each(?2)",
                       {id, piecesOf(after)});
    }
}

Store::NameHolders Store::namesHolding(const std::string& text, std::size_t most) {
    const std::string key(keyOf(text));
    if (key.empty()) return {.areExact = true};  // a text of NULs alone, which no name holds
    const bool isLong = engine::utf8::decode(key).size() >= kTrigram;
    const auto limit = static_cast<std::int64_t>(std::min<std::size_t>(most + 1, kMostRows));
    const auto rows =
        isLong ? database_->run("SELECT rowid FROM player_names WHERE player_names MATCH ? LIMIT ?",
                                {phraseOf(key), limit})
               : database_->run("SELECT player_id FROM name_pieces WHERE piece = ? LIMIT ?", {key, limit});
    // The phrase of the trigrams and the pieces both find exactly the names that hold them.
    NameHolders holders{.areExact = key.size() == text.size()};
    for (const Sqlite::Row& row : rows)
        holders.ids.push_back(std::stoi(row[0]));
    return holders;
}

}  // namespace localserver
