#include "LocalServer/Storage/Store.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "LocalServer/Storage/PlayerJson.h"

namespace localserver {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSchema[] = {
    ("CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, account TEXT NOT NULL UNIQUE, "
     "password_hash TEXT NOT NULL, state TEXT NOT NULL)"),
    "CREATE TABLE IF NOT EXISTS purchases (transaction_id TEXT PRIMARY KEY)",
    "CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value INTEGER NOT NULL)",
};

/// Every database that the server has ever made has had these from the start.
constexpr const char* kTablesOfEverySave[] = {"players", "purchases", "settings"};

/// A new database is made under this name, and then takes its own.
constexpr const char* kUnfinishedSuffix = ".new";
/// What SQLite keeps beside a database.
constexpr const char* kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};
/// A write-ahead log whose database has been moved away is put here.
constexpr const char* kStrayLogSuffix = "-wal.without-database";

/// Tells the player what to do. Only damage may be answered by moving the file away: a full or read-only disk
/// leaves a sound database, which works again as soon as the disk does.
std::string whatToDo(const std::string& path, const StorageError& error) {
    const std::string start = "cannot use the database " + path;
    const std::string reason = error.what();
    switch (error.trouble()) {
        case Trouble::Damage:
            return start + ": it is damaged (" + reason + "); restore it, or move it away to start afresh";
        case Trouble::NoSpace: return start + ": the disk is full; free some space and start again";
        case Trouble::ReadOnlyFile:
            return start + ": it cannot be written (" + reason + "); allow writing to it and start again";
        case Trouble::ReadOnlyDisk:
            return start + ": its disk is read-only; make the disk writable and start again";
        case Trouble::DiskFailure:
            return start + ": the disk failed to read or write it (" + reason +
                   "); check the disk and start again";
        case Trouble::Other: break;
    }
    return start + " (" + reason + ")";
}

void check(const std::string& path, const std::error_code& error) {
    if (error) throw StorageError(troubleOf(path, error.value()), error.message());
}

/// Makes a rename in the folder outlast a power cut.
void syncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

/// A name beside `path` that holds nothing yet, so that nothing set aside is set aside over.
std::string unusedName(const std::string& path) {
    std::string name = path;
    for (int number = 1; fs::exists(fs::symlink_status(name)); ++number)
        name = path + "." + std::to_string(number);
    return name;
}

void createAfresh(const std::string& path) {
    const std::string unfinished = path + kUnfinishedSuffix;
    std::error_code ignored;
    // Left by a start that was cut short.
    fs::remove(unfinished, ignored);
    for (const char* suffix : kCompanionSuffixes)
        fs::remove(unfinished + suffix, ignored);
    // Played into the new database, it would damage it. It belongs to the one that was moved away.
    const std::string strayLog = path + "-wal";
    if (fs::exists(fs::symlink_status(strayLog))) {
        std::error_code error;
        fs::rename(strayLog, unusedName(path + kStrayLogSuffix), error);
        check(strayLog, error);
    }

    try {
        Sqlite database(unfinished);
        database.run("BEGIN");
        for (const char* statement : kSchema)
            database.run(statement);
        database.run("COMMIT");
    } catch (...) {
        fs::remove(unfinished, ignored);
        throw;
    }
    std::error_code error;
    fs::rename(unfinished, path, error);
    if (error) fs::remove(unfinished, ignored);
    check(path, error);
    syncFolder(fs::path(path).parent_path());
}

}  // namespace

Store::Store(const std::string& folder) : lock_(folder) {
    const std::string path = folder + (folder.ends_with('/') ? "" : "/") + "server.db";
    try {
        open(path);
    } catch (const StorageError& error) {
        throw StorageError(error.trouble(), whatToDo(path, error));
    }
}

void Store::open(const std::string& path) {
    std::error_code unknown;
    // Where the folder cannot even be looked into, SQLite is left to say why.
    if (!fs::exists(path, unknown) && !unknown) createAfresh(path);

    Sqlite& database = database_.emplace(path);
    database.requireWritable();
    // Checked before anything is written to it. An emptied file is no database either, although SQLite
    // would take it for a new one.
    if (database.run("PRAGMA quick_check(1)") != std::vector<Sqlite::Row>{{"ok"}})
        throw StorageError(Trouble::Damage, "its check found faults");
    for (const char* table : kTablesOfEverySave) {
        if (database.run("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", {table}).empty())
            throw StorageError(Trouble::Damage, "it has lost its tables");
    }
    database.run("PRAGMA journal_mode = WAL");
    database.run("PRAGMA synchronous = FULL");
    // A write at once: a file or a disk that takes none is better found now than by a player's request.
    transact("BEGIN IMMEDIATE", [&] {
        for (const char* statement : kSchema)
            database.run(statement);
        setGamePort(gamePort());  // the write: what is there already
        allPlayers();             // a damaged record is better found now than in the middle of a game
        index();
    });
}

void Store::transact(const std::function<void()>& work) {
    transact("BEGIN", work);
}

void Store::transact(const char* begin, const std::function<void()>& work) {
    database_->run(begin);
    try {
        work();
        database_->run("COMMIT");
    } catch (...) {
        database_->rollBack();
        throw;
    }
}

std::optional<Account> Store::findAccount(const std::string& name) {
    const auto rows = database_->run("SELECT id, password_hash FROM players WHERE account = ?", {name});
    if (rows.empty()) return std::nullopt;
    return Account{std::stoi(rows[0][0]), rows[0][1]};
}

void Store::addAccount(const std::string& name, const std::string& passwordHash, Player& player) {
    player.id = lastPlayerID() + 1;
    database_->run("INSERT INTO players (id, account, password_hash, state) VALUES (?, ?, ?, ?)",
                   {player.id, name, passwordHash, toJson(player)});
    reindex(player);
}

std::optional<Player> Store::findPlayer(int id) {
    const auto rows = database_->run("SELECT state FROM players WHERE id = ?", {id});
    if (rows.empty()) return std::nullopt;
    return playerFromJson(rows[0][0]);
}

std::vector<Player> Store::allPlayers() {
    std::vector<Player> players;
    for (const Sqlite::Row& row : database_->run("SELECT state FROM players ORDER BY id"))
        players.push_back(playerFromJson(row[0]));
    return players;
}

void Store::save(const Player& player) {
    // Most requests change nothing, and then there is nothing to sync.
    database_->run("UPDATE players SET state = ?1 WHERE id = ?2 AND state != ?1",
                   {toJson(player), player.id});
    if (database_->changes() > 0) reindex(player);
}

bool Store::claimPurchase(const std::string& transactionID) {
    database_->run("INSERT OR IGNORE INTO purchases VALUES (?)", {transactionID});
    return database_->changes() > 0;
}

int Store::gamePort() {
    const auto rows =
        database_->run("SELECT CAST(value AS INTEGER) & 65535 FROM settings WHERE name = 'game_port'");
    return rows.empty() ? 0 : std::stoi(rows[0][0]);
}

void Store::setGamePort(int port) {
    database_->run("INSERT OR REPLACE INTO settings VALUES ('game_port', ?)", {port});
}

}  // namespace localserver
