#include "LocalServer/Storage/Store.h"

#include "LocalServer/ServerError.h"
#include "LocalServer/Storage/PlayerJson.h"

namespace localserver {
namespace {

constexpr const char* kSchema[] = {
    ("CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, account TEXT NOT NULL UNIQUE, "
     "password_hash TEXT NOT NULL, state TEXT NOT NULL)"),
    "CREATE TABLE IF NOT EXISTS purchases (transaction_id TEXT PRIMARY KEY)",
    "CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value INTEGER NOT NULL)",
};

}  // namespace

Store::Store(const std::string& folder) : lock_(folder) {
    const std::string path = folder + (folder.ends_with('/') ? "" : "/") + "server.db";
    try {
        open(path);
    } catch (const ServerError& error) {
        throw ServerError("cannot use the database " + path + " (" + error.what() +
                          "); restore it, or move it away to start afresh");
    }
}

void Store::open(const std::string& path) {
    Sqlite& database = database_.emplace(path);
    // Checked before anything is written to it.
    if (database.run("PRAGMA quick_check(1)") != std::vector<Sqlite::Row>{{"ok"}})
        throw ServerError("it is damaged");
    database.run("PRAGMA journal_mode = WAL");
    database.run("PRAGMA synchronous = FULL");
    transact([&] {
        for (const char* statement : kSchema)
            database.run(statement);
        allPlayers();  // a damaged record is better found now than in the middle of a game
        index();
    });
}

void Store::transact(const std::function<void()>& work) {
    database_->run("BEGIN");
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
