#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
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

/// What other players see of a player, read without the whole record.
struct Card {
    int id = 0;
    std::string nickname;
    int accountKind = 0;
    int level = 1;
    std::array<int, 3> equipped{1, 1, 1};  ///< by part type
    std::array<int, 3> copies{1, 1, 1};    ///< of the equipped parts
};

/// A best time on a race.
struct BestTime {
    int playerID = 0;
    int milliseconds = 0;
};

/// Which named players a search may find: levels within the bounds (both count) and at least `leastDistance`
/// from `nearLevel`, and nicknames that hold `inNickname`, byte for byte. Names are UTF-8, and so must be
/// `inNickname` for the index of names to find every one that holds it.
struct Seeking {
    int lowestLevel = std::numeric_limits<int>::min();
    int highestLevel = std::numeric_limits<int>::max();
    int nearLevel = 0;
    int leastDistance = 0;
    std::string inNickname;

    bool admits(const Player& player) const;
    /// True when only the nickname is sought: any level will do.
    bool asksOnlyName() const;
};

/// The server's database: accounts with their players, and the store purchases that have been paid out.
///
/// It holds the data folder's lock for as long as it lives. Every failure is a `StorageError` (or a
/// `ServerError` for the folder). It opens only a database that it has been able to write to, and refuses one
/// that SQLite cannot read or that has lost its tables: that is damage, and is left as it was found. A new
/// database is made whole under another name first, so that a start cut short leaves no half-made one.
///
/// Beside each player's record it keeps, for the requests about other players, the player's card and the
/// best times and plays of each named player (one with a nickname), with indexes and running totals. Every
/// write of a player goes through `addAccount` or `save`, which keep them up to date; an older database
/// gets them when it is opened.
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

    // What requests about other players read. Only named players count here.

    /// Any stored player's card.
    std::optional<Card> card(int id);
    /// Those of them that are stored, by id, read at once.
    std::map<int, Card> cards(const std::set<int>& ids);
    /// The highest id given so far; below the first when there is none.
    int lastPlayerID();
    /// The lowest and highest level of a named player; nothing when there is none.
    std::optional<std::pair<int, int>> levelRange();
    /// Whether that player is named and sought.
    bool isSought(int id, const Seeking& seeking);
    /// Every named player who is sought, by id.
    std::vector<int> sought(const Seeking& seeking);
    /// The same when a part of a name is sought and the index of names finds no more than `most` whose names
    /// may hold it; otherwise nothing, which costs no more than `most` ids.
    std::optional<std::vector<int>> soughtAmongFew(const Seeking& seeking, std::size_t most);

    /// The best times on a race slower than `slowerThan`, fastest first and then by id, of all but one.
    std::vector<BestTime> fastest(int raceType, int raceID, int slowerThan, int exceptID, int count);
    /// The best times of those players on the race, fastest first and then by id.
    std::vector<BestTime> bestTimesOf(int raceType, int raceID, const std::set<int>& ids);
    /// How many different best times on the race are faster than that one.
    int timesFaster(int raceType, int raceID, int milliseconds);
    /// How many hold each of those best times on the race.
    std::map<int, int> holders(int raceType, int raceID, const std::set<int>& milliseconds);
    /// Takes the computer players' best times for `computerTimesFaster`, in place of any taken before.
    void countComputerTimes(const std::vector<Player>& computers);
    /// How many different best times of the computer players on the race are faster than that one and held
    /// by no stored player.
    int computerTimesFaster(int raceType, int raceID, int milliseconds);
    /// The race's best time and plays as stored for that player; zeros when there are none.
    std::pair<int, int> storedRecord(int playerID, int raceType, int raceID);
    /// All the plays of each race of that type, by race.
    std::map<int, std::int64_t> plays(int raceType);

    /// False when the transaction has been claimed before.
    bool claimPurchase(const std::string& transactionID);

    /// The port on which the game server listened last; 0 at first.
    int gamePort();
    void setGamePort(int port);

private:
    void open(const std::string& path);
    void transact(const char* begin, const std::function<void()>& work);
    /// Adds the cards, times and totals to a database that lacks them.
    void index();
    /// Brings the player's card, times and plays in line with the record just written.
    void reindex(const Player& player);
    /// Adds the index of names to a database whose cards have them, or brings an older one up to date.
    void indexNames();
    /// Moves the player from one name to another in the index of names; an empty name is none.
    void rename(int id, const std::string& before, const std::string& after);
    struct NameHolders {
        std::vector<int> ids;  ///< by id
        bool areExact =
            false;  ///< each of them holds the text; otherwise only those who do are sure to be there
    };
    /// Named players whose names may hold the text, up to one more than `most`.
    NameHolders namesHolding(const std::string& text, std::size_t most);
    std::vector<int> soughtBy(const std::string& condition, const Seeking& seeking, const std::string& ids);

    FolderLock lock_;
    std::optional<Sqlite> database_;
};

}  // namespace localserver
