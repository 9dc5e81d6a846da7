// The computer players' best times beside the stored players' own, so that a rank counts the computer
// players' times that no stored player holds with one count over a race's few computer times, however many
// players there are. The computer players come with the catalog, not the database, so their times live in the
// connection's temporary schema: made afresh at every start and never written to the file. Triggers on the
// stored players' different times mark each computer player's time as held while a stored player holds it.

#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "LocalServer/Storage/Store.h"

namespace localserver {
namespace {

const char* const kComputerSchema[] = {
    "DROP TRIGGER IF EXISTS temp.computer_time_held",
    "DROP TRIGGER IF EXISTS temp.computer_time_freed",
    "DROP TABLE IF EXISTS temp.computer_times",
    ("CREATE TEMP TABLE computer_times (race_type INTEGER NOT NULL, race_id INTEGER NOT NULL, "
     "best_ms INTEGER NOT NULL, held INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (race_type, race_id, best_ms)) "
     "WITHOUT ROWID"),
    // A stored player's different time comes and goes with its first and last holder.
    ("CREATE TEMP TRIGGER computer_time_held AFTER INSERT ON main.race_times BEGIN "
     "UPDATE computer_times SET held = 1 "
     "WHERE race_type = new.race_type AND race_id = new.race_id AND best_ms = new.best_ms; END"),
    ("CREATE TEMP TRIGGER computer_time_freed AFTER DELETE ON main.race_times BEGIN "
     "UPDATE computer_times SET held = 0 "
     "WHERE race_type = old.race_type AND race_id = old.race_id AND best_ms = old.best_ms; END"),
};

}  // namespace

void Store::countComputerTimes(const std::vector<Player>& computers) {
    std::map<std::pair<int, int>, std::set<int>> times;
    for (const Player& computer : computers) {
        for (std::size_t type = 0; type < computer.records.size(); ++type) {
            for (const auto& [raceID, record] : computer.records[type]) {
                if (record.bestMilliseconds > 0)
                    times[{static_cast<int>(type), raceID}].insert(record.bestMilliseconds);
            }
        }
    }
    // Temporary tables never reach the disk, which may be full or failing.
    database_->run("PRAGMA temp_store = MEMORY");
    transact([&] {
        for (const char* statement : kComputerSchema)
            database_->run(statement);
        for (const auto& [race, milliseconds] : times)
            database_->run(
                "INSERT INTO computer_times (race_type, race_id, best_ms) SELECT ?, ?, value FROM "
                "json_each(?)",
                {race.first, race.second, nlohmann::json(milliseconds).dump()});
        database_->run(
            "UPDATE computer_times SET held = 1 WHERE EXISTS (SELECT 1 FROM race_times AS r "
            "WHERE r.race_type = computer_times.race_type AND r.race_id = computer_times.race_id "
            "AND r.best_ms = computer_times.best_ms)");
    });
}

int Store::computerTimesFaster(int raceType, int raceID, int milliseconds) {
    return std::stoi(database_->run(
        "SELECT COUNT(*) FROM computer_times WHERE race_type = ? AND race_id = ? AND best_ms < ? "
        "AND held = 0",
        {raceType, raceID, milliseconds})[0][0]);
}

}  // namespace localserver
