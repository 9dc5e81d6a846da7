// The parts of the database that answer requests about other players without reading their records: each
// player's card, the best times and plays of named players, the different best times of each race, how many
// of those fall into each second, and the plays of each race. Triggers keep the last three in step with the
// times and plays, so that a rank is a sum over a race's seconds and a count within one of them, whatever
// the number of players.

#include <cstdlib>
#include <limits>
#include <string>

#include "LocalServer/Storage/Store.h"

namespace localserver {
namespace {

/// Databases without these tables have 0.
constexpr int kIndexedVersion = 1;
/// Those that also have an index of names and the times counted in tenths.
constexpr int kNamesVersion = 2;
/// Those whose index of names is the one of `StoreNames.cpp`, which finds a text through its rarest trigram.
constexpr int kTrigramsVersion = 3;
/// The best times are counted in blocks of this many milliseconds. The triggers use it too, so it cannot
/// change without a new version.
constexpr int kBlockMilliseconds = 1000;

const std::string kBlock = std::to_string(kBlockMilliseconds);

const std::string kIndexSchema[] = {
    // The card, as the record holds it.
    "ALTER TABLE players ADD COLUMN nickname TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE players ADD COLUMN account_kind INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE players ADD COLUMN level INTEGER NOT NULL DEFAULT 1",
    "ALTER TABLE players ADD COLUMN tire INTEGER NOT NULL DEFAULT 1",
    "ALTER TABLE players ADD COLUMN body INTEGER NOT NULL DEFAULT 1",
    "ALTER TABLE players ADD COLUMN head INTEGER NOT NULL DEFAULT 1",
    "ALTER TABLE players ADD COLUMN tire_copies INTEGER NOT NULL DEFAULT 1",
    "ALTER TABLE players ADD COLUMN body_copies INTEGER NOT NULL DEFAULT 1",
    "ALTER TABLE players ADD COLUMN head_copies INTEGER NOT NULL DEFAULT 1",
    "CREATE INDEX players_named ON players (level, nickname) WHERE nickname != ''",

    ("CREATE TABLE records (player_id INTEGER NOT NULL, race_type INTEGER NOT NULL, race_id INTEGER NOT "
     "NULL, "
     "best_ms INTEGER NOT NULL, plays INTEGER NOT NULL, PRIMARY KEY (player_id, race_type, race_id)) "
     "WITHOUT ROWID"),
    "CREATE INDEX records_by_time ON records (race_type, race_id, best_ms, player_id) WHERE best_ms > 0",
    ("CREATE TABLE race_plays (race_type INTEGER NOT NULL, race_id INTEGER NOT NULL, plays INTEGER NOT NULL, "
     "PRIMARY KEY (race_type, race_id)) WITHOUT ROWID"),
    ("CREATE TABLE race_times (race_type INTEGER NOT NULL, race_id INTEGER NOT NULL, best_ms INTEGER NOT "
     "NULL, "
     "holders INTEGER NOT NULL, PRIMARY KEY (race_type, race_id, best_ms)) WITHOUT ROWID"),
    ("CREATE TABLE time_blocks (race_type INTEGER NOT NULL, race_id INTEGER NOT NULL, block INTEGER NOT "
     "NULL, "
     "times INTEGER NOT NULL, PRIMARY KEY (race_type, race_id, block)) WITHOUT ROWID"),

    // Plays.
    ("CREATE TRIGGER plays_added AFTER INSERT ON records BEGIN "
     "INSERT INTO race_plays VALUES (new.race_type, new.race_id, new.plays) "
     "ON CONFLICT (race_type, race_id) DO UPDATE SET plays = plays + excluded.plays; END"),
    ("CREATE TRIGGER plays_removed AFTER DELETE ON records BEGIN "
     "UPDATE race_plays SET plays = plays - old.plays WHERE race_type = old.race_type AND race_id = "
     "old.race_id; "
     "END"),
    ("CREATE TRIGGER plays_changed AFTER UPDATE OF plays ON records BEGIN "
     "UPDATE race_plays SET plays = plays + new.plays - old.plays "
     "WHERE race_type = new.race_type AND race_id = new.race_id; END"),

    // The different best times, and how many hold each.
    ("CREATE TRIGGER time_added AFTER INSERT ON records WHEN new.best_ms > 0 BEGIN "
     "INSERT INTO race_times VALUES (new.race_type, new.race_id, new.best_ms, 1) "
     "ON CONFLICT (race_type, race_id, best_ms) DO UPDATE SET holders = holders + 1; END"),
    ("CREATE TRIGGER time_removed AFTER DELETE ON records WHEN old.best_ms > 0 BEGIN "
     "UPDATE race_times SET holders = holders - 1 "
     "WHERE race_type = old.race_type AND race_id = old.race_id AND best_ms = old.best_ms; "
     "DELETE FROM race_times WHERE race_type = old.race_type AND race_id = old.race_id "
     "AND best_ms = old.best_ms AND holders = 0; END"),
    ("CREATE TRIGGER time_changed AFTER UPDATE OF best_ms ON records BEGIN "
     "UPDATE race_times SET holders = holders - 1 "
     "WHERE old.best_ms > 0 AND race_type = old.race_type AND race_id = old.race_id AND best_ms = "
     "old.best_ms; "
     "DELETE FROM race_times WHERE race_type = old.race_type AND race_id = old.race_id "
     "AND best_ms = old.best_ms AND holders = 0; "
     "INSERT INTO race_times SELECT new.race_type, new.race_id, new.best_ms, 1 WHERE new.best_ms > 0 "
     "ON CONFLICT (race_type, race_id, best_ms) DO UPDATE SET holders = holders + 1; END"),

    // How many different best times fall into each block.
    ("CREATE TRIGGER block_added AFTER INSERT ON race_times BEGIN "
     "INSERT INTO time_blocks VALUES (new.race_type, new.race_id, new.best_ms / " +
     kBlock +
     ", 1) "
     "ON CONFLICT (race_type, race_id, block) DO UPDATE SET times = times + 1; END"),
    ("CREATE TRIGGER block_removed AFTER DELETE ON race_times BEGIN "
     "UPDATE time_blocks SET times = times - 1 WHERE race_type = old.race_type AND race_id = old.race_id "
     "AND block = old.best_ms / " +
     kBlock +
     "; "
     "DELETE FROM time_blocks WHERE race_type = old.race_type AND race_id = old.race_id "
     "AND block = old.best_ms / " +
     kBlock + " AND times = 0; END"),
};

/// Within a block, the best times are also counted in tenths of a second, so that a rank reads a few totals
/// and at most a tenth's different times, however many players there are.
constexpr int kTenthMilliseconds = 100;
const std::string kTenth = std::to_string(kTenthMilliseconds);

const std::string kTenthsSchema[] = {
    ("CREATE TABLE time_tenths (race_type INTEGER NOT NULL, race_id INTEGER NOT NULL, tenth INTEGER NOT "
     "NULL, times INTEGER NOT NULL, PRIMARY KEY (race_type, race_id, tenth)) WITHOUT ROWID"),
    ("INSERT INTO time_tenths SELECT race_type, race_id, best_ms / " + kTenth +
     ", COUNT(*) FROM race_times GROUP BY 1, 2, 3"),
    ("CREATE TRIGGER tenth_added AFTER INSERT ON race_times BEGIN "
     "INSERT INTO time_tenths VALUES (new.race_type, new.race_id, new.best_ms / " +
     kTenth +
     ", 1) "
     "ON CONFLICT (race_type, race_id, tenth) DO UPDATE SET times = times + 1; END"),
    ("CREATE TRIGGER tenth_removed AFTER DELETE ON race_times BEGIN "
     "UPDATE time_tenths SET times = times - 1 WHERE race_type = old.race_type AND race_id = old.race_id "
     "AND tenth = old.best_ms / " +
     kTenth +
     "; "
     "DELETE FROM time_tenths WHERE race_type = old.race_type AND race_id = old.race_id "
     "AND tenth = old.best_ms / " +
     kTenth + " AND times = 0; END"),
};

std::string equippedIn(const std::string& type) {
    return "COALESCE(json_extract(state, '$.equipped[" + type + "]'), 1)";
}

/// The record keeps the parts of each type as pairs of id and count.
std::string copiesIn(const std::string& type) {
    return "COALESCE((SELECT json_extract(value, '$[1]') FROM json_each(state, '$.parts[" + type +
           "]') WHERE json_extract(value, '$[0]') = " + equippedIn(type) + "), 1)";
}

/// The card's columns, taken from the record as it was stored.
const std::string kCardFromRecord =
    "UPDATE players SET nickname = COALESCE(json_extract(state, '$.nickname'), ''), "
    "account_kind = COALESCE(json_extract(state, '$.accountKind'), 0), "
    "level = COALESCE(json_extract(state, '$.level'), 1), tire = " +
    equippedIn("0") + ", body = " + equippedIn("1") + ", head = " + equippedIn("2") +
    ", tire_copies = " + copiesIn("0") + ", body_copies = " + copiesIn("1") +
    ", head_copies = " + copiesIn("2");
const std::string kCardFromRecordOfOne = kCardFromRecord + " WHERE id = ? RETURNING nickname";

/// No bound on a count of rows.
constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max() - 1;

/// What `Seeking` asks, for the statements below: ?1 to ?4 the levels, ?5 the bytes.
constexpr const char* kSought =
    "nickname != '' AND level BETWEEN ?1 AND ?2 AND abs(level - ?3) >= ?4 "
    "AND instr(CAST(nickname AS BLOB), CAST(?5 AS BLOB)) > 0";

/// For SQLite's "json_each".
template <class Numbers>
std::string jsonArray(const Numbers& numbers) {
    std::string text = "[";
    for (const int number : numbers)
        text += (text.size() > 1 ? "," : "") + std::to_string(number);
    return text + "]";
}

std::vector<BestTime> timesIn(const std::vector<Sqlite::Row>& rows) {
    std::vector<BestTime> times;
    for (const Sqlite::Row& row : rows)
        times.push_back({std::stoi(row[0]), std::stoi(row[1])});
    return times;
}

}  // namespace

void Store::index() {
    const int version = std::stoi(database_->run("PRAGMA user_version")[0][0]);
    if (version >= kTrigramsVersion) return;
    if (version < kIndexedVersion) {
        for (const std::string& statement : kIndexSchema)
            database_->run(statement.c_str());
        database_->run(kCardFromRecord.c_str());
        for (const Player& player : allPlayers())
            reindex(player);
    }
    // From the different times as they stand.
    if (version < kNamesVersion) {
        for (const std::string& statement : kTenthsSchema)
            database_->run(statement.c_str());
    }
    // After the cards, whose names it indexes. Until then no name has changed, so `reindex` left the index of
    // names alone.
    indexNames();
    database_->run(("PRAGMA user_version = " + std::to_string(kTrigramsVersion)).c_str());
}

void Store::reindex(const Player& player) {
    const std::string before = database_->run("SELECT nickname FROM players WHERE id = ?", {player.id})[0][0];
    const std::string after = database_->run(kCardFromRecordOfOne.c_str(), {player.id})[0][0];
    if (after != before) rename(player.id, before, after);

    // By race type and race: the best time and the plays. Only named players have them here.
    std::map<std::pair<int, int>, std::pair<int, int>> wanted;
    if (!player.nickname.empty()) {
        for (std::size_t type = 0; type < player.records.size(); ++type) {
            for (const auto& [raceID, record] : player.records[type])
                wanted[{static_cast<int>(type), raceID}] = {record.bestMilliseconds, record.plays};
        }
    }
    const auto kept = database_->run(
        "SELECT race_type, race_id, best_ms, plays FROM records WHERE player_id = ?", {player.id});
    for (const Sqlite::Row& row : kept) {
        const std::pair key{std::stoi(row[0]), std::stoi(row[1])};
        const auto found = wanted.find(key);
        if (found == wanted.end()) {
            database_->run("DELETE FROM records WHERE player_id = ? AND race_type = ? AND race_id = ?",
                           {player.id, key.first, key.second});
            continue;
        }
        if (found->second != std::pair{std::stoi(row[2]), std::stoi(row[3])})
            database_->run(
                "UPDATE records SET best_ms = ?, plays = ? WHERE player_id = ? AND race_type = ? AND race_id "
                "= ?",
                {found->second.first, found->second.second, player.id, key.first, key.second});
        wanted.erase(found);
    }
    for (const auto& [key, values] : wanted)
        database_->run("INSERT INTO records VALUES (?, ?, ?, ?, ?)",
                       {player.id, key.first, key.second, values.first, values.second});
}

namespace {

constexpr const char* kCardColumns =
    "SELECT id, nickname, account_kind, level, tire, body, head, tire_copies, body_copies, head_copies "
    "FROM players WHERE ";

Card cardIn(const Sqlite::Row& row) {
    return Card{.id = std::stoi(row[0]),
                .nickname = row[1],
                .accountKind = std::stoi(row[2]),
                .level = std::stoi(row[3]),
                .equipped = {std::stoi(row[4]), std::stoi(row[5]), std::stoi(row[6])},
                .copies = {std::stoi(row[7]), std::stoi(row[8]), std::stoi(row[9])}};
}

const std::string kCardOfOne = std::string(kCardColumns) + "id = ?";
const std::string kCardsOfSome = std::string(kCardColumns) + "id IN (SELECT value FROM json_each(?))";

}  // namespace

std::optional<Card> Store::card(int id) {
    const auto rows = database_->run(kCardOfOne.c_str(), {id});
    if (rows.empty()) return std::nullopt;
    return cardIn(rows[0]);
}

std::map<int, Card> Store::cards(const std::set<int>& ids) {
    std::map<int, Card> cards;
    for (const Sqlite::Row& row : database_->run(kCardsOfSome.c_str(), {jsonArray(ids)})) {
        Card card = cardIn(row);
        cards.emplace(card.id, std::move(card));
    }
    return cards;
}

int Store::lastPlayerID() {
    // A bare MAX, which the primary key answers at once.
    const std::string last = database_->run("SELECT MAX(id) FROM players")[0][0];
    return last.empty() ? kFirstPlayerID - 1 : std::stoi(last);
}

std::optional<std::pair<int, int>> Store::levelRange() {
    // Apart, since the index serves only a lone MIN or MAX.
    const auto lowest = database_->run("SELECT MIN(level) FROM players WHERE nickname != ''");
    if (lowest[0][0].empty()) return std::nullopt;
    const auto highest = database_->run("SELECT MAX(level) FROM players WHERE nickname != ''");
    return std::pair{std::stoi(lowest[0][0]), std::stoi(highest[0][0])};
}

bool Seeking::asksOnlyName() const {
    return lowestLevel == std::numeric_limits<int>::min() &&
           highestLevel == std::numeric_limits<int>::max() && leastDistance <= 0;
}

bool Seeking::admits(const Player& player) const {
    const std::int64_t distance = std::abs(std::int64_t{player.level} - nearLevel);
    return !player.nickname.empty() && player.level >= lowestLevel && player.level <= highestLevel &&
           distance >= leastDistance && player.nickname.find(inNickname) != std::string::npos;
}

bool Store::isSought(int id, const Seeking& seeking) {
    const std::string statement = std::string("SELECT 1 FROM players WHERE id = ?6 AND ") + kSought;
    return !database_
                ->run(statement.c_str(), {seeking.lowestLevel, seeking.highestLevel, seeking.nearLevel,
                                          seeking.leastDistance, seeking.inNickname, std::int64_t{id}})
                .empty();
}

std::vector<int> Store::sought(const Seeking& seeking) {
    return seeking.inNickname.empty() ? soughtBy(kSought, seeking, "") : *soughtAmongFew(seeking, kAll);
}

std::optional<std::vector<int>> Store::soughtAmongFew(const Seeking& seeking, std::size_t most) {
    if (seeking.inNickname.empty()) return std::nullopt;
    const NameHolders holders = namesHolding(seeking.inNickname, most);
    if (holders.ids.size() > most) return std::nullopt;
    // Only the players whose names may hold the text are read, each by its id; none when the index of names
    // alone answers.
    if (holders.areExact && seeking.asksOnlyName()) return holders.ids;
    return soughtBy(std::string("id IN (SELECT value FROM json_each(?6)) AND ") + kSought, seeking,
                    jsonArray(holders.ids));
}

std::vector<int> Store::soughtBy(const std::string& condition, const Seeking& seeking,
                                 const std::string& ids) {
    const std::string statement = "SELECT id FROM players WHERE " + condition + " ORDER BY id";
    const auto rows =
        ids.empty()
            ? database_->run(statement.c_str(), {seeking.lowestLevel, seeking.highestLevel, seeking.nearLevel,
                                                 seeking.leastDistance, seeking.inNickname})
            : database_->run(statement.c_str(), {seeking.lowestLevel, seeking.highestLevel, seeking.nearLevel,
                                                 seeking.leastDistance, seeking.inNickname, ids});
    std::vector<int> found;
    for (const Sqlite::Row& row : rows)
        found.push_back(std::stoi(row[0]));
    return found;
}

std::vector<BestTime> Store::fastest(int raceType, int raceID, int slowerThan, int exceptID, int count) {
    return timesIn(database_->run(
        "SELECT player_id, best_ms FROM records WHERE race_type = ? AND race_id = ? AND best_ms > 0 "
        "AND best_ms > ? AND player_id != ? ORDER BY best_ms, player_id LIMIT ?",
        {raceType, raceID, slowerThan, exceptID, count}));
}

std::vector<BestTime> Store::bestTimesOf(int raceType, int raceID, const std::set<int>& ids) {
    // From the ids to the records, so that each is found by its key, however many have run the race.
    return timesIn(
        database_->run("SELECT r.player_id, r.best_ms FROM json_each(?3) AS f CROSS JOIN records AS r "
                       "ON r.player_id = f.value AND r.race_type = ?1 AND r.race_id = ?2 WHERE r.best_ms > 0 "
                       "ORDER BY r.best_ms, r.player_id",
                       {raceType, raceID, jsonArray(ids)}));
}

int Store::timesFaster(int raceType, int raceID, int milliseconds) {
    // The whole blocks before the time's own, the whole tenths before its own within that block, and the
    // times before it within its tenth.
    const std::string statement =
        "SELECT (SELECT COALESCE(SUM(times), 0) FROM time_blocks WHERE race_type = ?1 AND race_id = ?2 "
        "AND block < ?3 / " +
        kBlock +
        ") + (SELECT COALESCE(SUM(times), 0) FROM time_tenths WHERE race_type = ?1 AND race_id = ?2 "
        "AND tenth >= ?3 / " +
        kBlock + " * " + std::to_string(kBlockMilliseconds / kTenthMilliseconds) + " AND tenth < ?3 / " +
        kTenth +
        ") + (SELECT COUNT(*) FROM race_times WHERE race_type = ?1 "
        "AND race_id = ?2 AND best_ms >= ?3 / " +
        kTenth + " * " + kTenth + " AND best_ms < ?3)";
    if (milliseconds <= 0) return 0;
    return std::stoi(database_->run(statement.c_str(), {raceType, raceID, milliseconds})[0][0]);
}

std::map<int, int> Store::holders(int raceType, int raceID, const std::set<int>& milliseconds) {
    std::map<int, int> counts;
    for (const Sqlite::Row& row :
         database_->run("SELECT best_ms, holders FROM race_times WHERE race_type = ? AND race_id = ? "
                        "AND best_ms IN (SELECT value FROM json_each(?))",
                        {raceType, raceID, jsonArray(milliseconds)}))
        counts[std::stoi(row[0])] = std::stoi(row[1]);
    return counts;
}

std::pair<int, int> Store::storedRecord(int playerID, int raceType, int raceID) {
    const auto rows = database_->run(
        "SELECT best_ms, plays FROM records WHERE player_id = ? AND race_type = ? AND race_id = ?",
        {playerID, raceType, raceID});
    return rows.empty() ? std::pair{0, 0} : std::pair{std::stoi(rows[0][0]), std::stoi(rows[0][1])};
}

std::map<int, std::int64_t> Store::plays(int raceType) {
    std::map<int, std::int64_t> plays;
    for (const Sqlite::Row& row :
         database_->run("SELECT race_id, plays FROM race_plays WHERE race_type = ?", {raceType}))
        plays[std::stoi(row[0])] = std::stoll(row[1]);
    return plays;
}

}  // namespace localserver
