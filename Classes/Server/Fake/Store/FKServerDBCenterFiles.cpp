// The fake store's files, but for the players' own.

#include "Engine/Files/Files.h"
#include "Server/Fake/Store/FKServerDBCenter.h"
#include "flash/Save/IFStream.h"
#include "flash/Save/OFStream.h"

namespace {

constexpr const char* kSpeedFile = "newracedata.resdb";
constexpr const char* kLinksFile = "racedata.resdb";
constexpr const char* kTutorialFile = "virtualTutorial.resdb";

constexpr PlayStatistics::LinkData kDefaultLinks[] = {
    {3, 1.268F, 3.059F, 2},   {4, 1.565F, 2.40906F, 16}, {5, 0.968F, 2.245F, 26}, {6, 2.129F, 2.79887F, 15},
    {7, 2.851F, 3.62375F, 4}, {8, 2.83F, 3.53688F, 8},   {9, 2.529F, 3.1016F, 5}, {10, 4.286F, 4.286F, 1},
};
constexpr std::int16_t kDefaultCombos[] = {1, 29, 45};

/// Calls `use` with the fields of a part's stored record, in their order.
template <class Use>
void withStoredFields(FKDBPlayerDressData& part, Use use) {
    use(part.type, part.partID, part.ownerUID, part.attrType, part.attrValue, part.isBought, part.isNew,
        part.count, part.limitTime);
}

bool openIfThere(flash::IFStream& file, const std::string& path) {
    return engine::files::exists(path) && file.openFile(path);
}

/// Reads a count, and calls `readOne` that often or until the file ends.
template <class ReadOne>
void readList(flash::IFStream& file, ReadOne readOne) {
    int count = 0;
    for (file >> count; count > 0 && file; --count)
        readOne();
}

}  // namespace

void FKServerDBCenter::initStoragePath() {
    storagePath_ = engine::files::writableDirectory();
}

std::string FKServerDBCenter::dressFilePath(int uid) const {
    return storagePath_ + "FKDBPlayerDress" + std::to_string(uid) + ".resdb";
}

bool FKServerDBCenter::isExistPlayerDressStorage(int uid) const {
    return engine::files::exists(dressFilePath(uid));
}

void FKServerDBCenter::readPlayerDressFromStorage(int uid) {
    flash::IFStream file;
    if (!openIfThere(file, dressFilePath(uid))) return;
    readList(file, [&] {
        FKDBPlayerDressData stored;
        withStoredFields(stored, [&](auto&... fields) { (file >> ... >> fields); });
        FKDBPlayerDressData* part = getPlayerDress(stored.ownerUID, stored.type, stored.partID);
        if (file && part) *part = stored;
    });
}

void FKServerDBCenter::writePlayerDressFromStorage(int uid) {
    flash::OFStream file;
    if (!getPlayer(uid) || !file.openFile(dressFilePath(uid))) return;
    const Dresses parts = getPlayerAllDressData(uid);
    file << static_cast<int>(parts.size());
    for (FKDBPlayerDressData* part : parts)
        withStoredFields(*part, [&](auto... fields) { (file << ... << fields); });
}

void FKServerDBCenter::readRecordNewStatistics() {
    if (!raceStatistics) raceStatistics.emplace();
    NewPlayStatistics speed;
    const bool isRead = speed.readFromStorage(engine::files::writableDirectory() + kSpeedFile);
    raceStatistics->speed = isRead ? std::optional(speed) : std::nullopt;
}

void FKServerDBCenter::readRecordStatistics() {
    PlayStatistics& statistics = raceStatistics.emplace().links;
    flash::IFStream file;
    if (!openIfThere(file, storagePath_ + kLinksFile)) {
        for (const auto& link : kDefaultLinks)
            statistics.addLink(link.size, link.average, link.minimum, link.count);
        for (const std::int16_t length : kDefaultCombos)
            statistics.addCombo(length, 1);
        return;
    }
    int size = 0;
    int count = 0;
    readList(file, [&] {
        float minimum = 0;
        float average = 0;
        if (file >> size >> minimum >> average >> count)
            statistics.addLink(static_cast<std::int16_t>(size), average, minimum,
                               static_cast<std::int16_t>(count));
    });
    readList(file, [&] {
        if (file >> size >> count)
            statistics.addCombo(static_cast<std::int16_t>(size), static_cast<std::int16_t>(count));
    });
}

bool FKServerDBCenter::readVirtualTutorail() const {
    flash::IFStream file;
    return openIfThere(file, storagePath_ + kTutorialFile);
}

void FKServerDBCenter::writeVirtualTutorial() const {
    flash::OFStream file;
    file.openFile(storagePath_ + kTutorialFile);
}
