// The data files of the package and of downloads: every kind of table row, the tuning parameters, the
// language tables and the rounds of a stage.
//
// The first byte chooses what the rest of the input is read as.

#include <functional>

#include "DataBase/DataBase.h"
#include "DataBase/Language/LanguageTextInfo.h"
#include "DataBase/ParameterInfo.h"
#include "DataBase/Rows/DailyInfo.h"
#include "DataBase/Rows/DressInfo.h"
#include "DataBase/Rows/GachaInfo.h"
#include "DataBase/Rows/GiftInfo.h"
#include "DataBase/Rows/PlayerInfo.h"
#include "DataBase/Rows/PointInfo.h"
#include "DataBase/Rows/PointRoundInfo.h"
#include "DataBase/Rows/RaceBgInfo.h"
#include "DataBase/Rows/ShopInfo.h"
#include "DataBase/Rows/SpecialInfo.h"
#include "DataBase/Rows/TreasureInfo.h"
#include "DataBase/Tables/Cells.h"
#include "DataBase/Tables/TableRangeInfo.h"
#include "Tests/Fuzz/FuzzSupport.h"

namespace {

// One name serves all the table kinds, because the row type and the tag decide how the file is
// read.
constexpr const char* kTablePath = "data/fuzzed";
// Handed to readFromStorage as the tag of the language tables.
constexpr int kLanguageColumns = 2;
constexpr int kCountry = 1;
constexpr int kStage = 1;

/// Reads the file as a table of `Row`, with the tag that the game gives it, and looks at every row.
template <class Row>
void readTable(int tag) {
    DataTableTemplate<Row> table;
    table.readFromStorage(tag, kTablePath);
    std::vector<int> ids;
    // The ids come from the table itself, so getInfo is asked only for rows that it lists, and its
    // result is used without a null test. A file that yields no rows leaves the list empty.
    table.getDataIDs(ids);
    for (const int id : ids)
        (void)table.getInfo(id)->getID();
}

void readParameters(std::span<const unsigned char> file) {
    fuzz::Scratch::shared().write("data/Parameter", file);
    // The parameters are shared by the process. Clearing them first makes shared() load the file
    // just written, and clearing them again afterwards keeps them from the next input.
    ParameterInfo::clearShared();
    bool found = false;
    (void)ParameterInfo::shared()->getValue("equiprepeat", found);
    ParameterInfo::clearShared();
}

void readRounds(std::span<const unsigned char> file) {
    const std::string folder = "points" + std::to_string(kCountry);
    // Gives data/points1/points1_1, the folder and name pattern of the package's own round files.
    fuzz::Scratch::shared().write("data/" + folder + '/' + folder + '_' + std::to_string(kStage), file);
    // Drops what the database holds, so that the rounds come from this file and not from an
    // earlier input; the second call clears them again.
    DataBase::share()->clearAllData();
    (void)DataBase::share()->getPointRoundInfo(kCountry, kStage);
    DataBase::share()->clearAllData();
}

// Works on the bytes alone, without a file. The first parser gets a copy as a string, the second a
// view that has no terminating zero.
void readArray(std::span<const unsigned char> text) {
    (void)cells::parseArray(std::string(text.begin(), text.end()));
    (void)cells::leadingInteger(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
}

// The position is the choice byte in the seeds, so a new kind in the middle would shift those
// after it. The three DressInfo entries differ only in their tag.
const std::function<void()> kTables[] = {
    [] { readTable<TableRangeInfo>(0); },
    [] { readTable<RaceBgInfo>(0); },
    [] { readTable<DressInfo>(GameDefine::ItemTire); },
    [] { readTable<DressInfo>(GameDefine::ItemBody); },
    [] { readTable<DressInfo>(GameDefine::ItemHead); },
    [] { readTable<ShopInfo>(0); },
    [] { readTable<GachaInfo>(0); },
    [] { readTable<PointInfo>(0); },
    [] { readTable<SpecialInfo>(0); },
    [] { readTable<GiftInfo>(0); },
    [] { readTable<DailyInfo>(0); },
    [] { readTable<PlayerInfo>(0); },
    [] { readTable<TreasureInfo>(0); },
    [] { readTable<PartInfo>(0); },
    [] { readTable<LanguageTextInfo>(kLanguageColumns); },
    [] { readTable<LanguageTrackNameInfo>(kLanguageColumns); },
    [] { readTable<LanguageCarEquipNameInfo>(kLanguageColumns); },
    [] { readTable<LanguageInfoWithType>(kLanguageColumns); },
};
constexpr int kTableKinds = std::size(kTables);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Round round;
    fuzz::Input input(data, size);
    // Three more choices follow the 18 tables, 21 in all. A first byte of 40 gives 40 % 21 = 19,
    // which is kTableKinds + 1 and goes to readRounds. An empty input gives 0, a table read from
    // an empty file.
    const int kind = input.choose(kTableKinds + 3);
    if (kind < kTableKinds) {
        // The write has to come before the reader, which takes no argument and opens kTablePath
        // itself.
        fuzz::Scratch::shared().write(kTablePath, input.rest());
        kTables[kind]();
    } else if (kind == kTableKinds) {
        readParameters(input.rest());
    } else if (kind == kTableKinds + 1) {
        readRounds(input.rest());
    } else {
        readArray(input.rest());
    }
    return 0;
}
