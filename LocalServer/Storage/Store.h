#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "LocalServer/Storage/FolderLock.h"
#include "LocalServer/Storage/Player.h"
#include "LocalServer/Storage/Sqlite.h"

namespace localserver {

struct Account {
    int playerID = 0;
    std::string passwordHash;
};

/// The server's database: accounts with their players, and the store purchases that have been paid out.
///
/// It holds the data folder's lock for as long as it lives. Every failure is a `StorageError` (or a
/// `ServerError` for the folder). It opens only a database that it has been able to write to, and refuses one
/// that SQLite cannot read or that has lost its tables: that is damage, and is left as it was found. A new
/// database is made whole under another name first, so that a start cut short leaves no half-made one.
class Store {
public:
    /// Lower ids belong to the computer players.
    static constexpr int kFirstPlayerID = 1001;

    explicit Store(const std::string& folder);

    /// All of `work` is on disk when this returns, or none of it if it throws.
    void transact(const std::function<void()>& work);

    std::optional<Account> findAccount(const std::string& name);
    /// Gives the player an id.
    void addAccount(const std::string& name, const std::string& passwordHash, Player& player);

    std::optional<Player> findPlayer(int id);
    std::vector<Player> allPlayers();
    void save(const Player& player);

    /// False when the transaction has been claimed before.
    bool claimPurchase(const std::string& transactionID);

    /// The port on which the game server listened last; 0 at first.
    int gamePort();
    void setGamePort(int port);

private:
    void open(const std::string& path);
    void transact(const char* begin, const std::function<void()>& work);

    FolderLock lock_;
    std::optional<Sqlite> database_;
};

}  // namespace localserver
