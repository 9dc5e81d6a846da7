#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "DataBase/Rows/DailyInfo.h"
#include "DataBase/Rows/DressInfo.h"
#include "DataBase/Rows/GachaInfo.h"
#include "DataBase/Rows/PlayerInfo.h"
#include "DataBase/Rows/PointInfo.h"
#include "DataBase/Rows/ShopInfo.h"
#include "DataBase/Rows/SpecialInfo.h"
#include "DataBase/Tables/DataTableTemplate.h"
#include "LocalServer/Storage/Player.h"

namespace localserver {

/// What never changes while the server runs: the game's tables, the server's texts and the computer players.
///
/// The tables are its own copies, read from the package and never from a game's downloads.
class Catalog {
public:
    /// Throws `ServerError` when the package is missing or incomplete.
    Catalog();

    /// A row of Content/texts/server.csv, in the language of the build; empty for an unknown key.
    std::string text(const std::string& key) const;

    /// Null when there is no such part.
    const DressInfo* part(int type, int id) const;
    /// What a part adds to the car. Each further copy raises it, up to the part's limit.
    float partValue(int type, int id, int copies) const;

    /// The stages that serve as the free, the area and the national event race.
    std::array<int, 3> featuredRaces() const;

    std::string gameVersion;
    std::array<DataTableTemplate<DressInfo>, 3> parts;
    DataTableTemplate<PointInfo> stages;
    DataTableTemplate<PlayerInfo> levels;
    DataTableTemplate<SpecialInfo> specials;
    DataTableTemplate<ShopInfo> packs;
    DataTableTemplate<GachaInfo> capsules;
    DataTableTemplate<DailyInfo> missions;
    int secondsPerKey = 0;
    std::vector<Player> computerPlayers;

private:
    void loadTables();

    std::map<std::string, std::string> texts_;
    float copyBonus_ = 0;
};

}  // namespace localserver
