/*
 * Keeps the place of an unfinished update in three stored settings and moves it on as parts
 * arrive. A caller loads the record, advances it and saves it again, since advancePast changes
 * just the copy in memory.
 */
#include "FrontEnd/Update/DownloadRecord.h"

#include <algorithm>

#include "Engine/Files/Settings.h"
#include "FrontEnd/Update/DataVersion.h"
#include "ZQLib/ZQString.h"

namespace {

constexpr const char* kVersionKey = "current-downloadversion-code";
constexpr const char* kIndexKey = "current-downloadversion-index";
constexpr const char* kPartKey = "current-downloadversion-part";

int storedCount(const char* key) {
    return std::max(zqLib::ZQString(engine::Settings::shared().getString(key)).intValue(), 0);
}

}  // namespace

DownloadRecord DownloadRecord::load() {
    return {engine::Settings::shared().getString(kVersionKey), storedCount(kIndexKey), storedCount(kPartKey)};
}

void DownloadRecord::save() const {
    engine::Settings& settings = engine::Settings::shared();
    settings.setString(kVersionKey, version);
    settings.setString(kIndexKey, std::to_string(index));
    settings.setString(kPartKey, std::to_string(part));
    settings.flush();
}

bool DownloadRecord::isBeyond(const std::string& otherVersion) const {
    // A text that does not convert counts as 0, so an empty record is beyond nothing.
    return convertVersionStrToInt(version) > convertVersionStrToInt(otherVersion);
}

bool DownloadRecord::advancePast(const LoadInfo& arrived) {
    if (isBeyond(arrived.version) || (version == arrived.version && index > arrived.index)) return false;
    // With three parts in package 2, the arrival of part 1 gives index 2, part 2; the arrival of
    // part 2 gives index 3, part 0.
    const bool wasLastPart = arrived.part + 1 >= arrived.partCount;
    version = arrived.version;
    index = wasLastPart ? arrived.index + 1 : arrived.index;
    part = wasLastPart ? 0 : arrived.part + 1;
    return true;
}
