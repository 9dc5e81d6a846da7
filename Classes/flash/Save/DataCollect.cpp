/*
 * Writes a record to one file in the writable directory and merges it back, with both directions
 * using the same order of fields.
 */
#include "flash/Save/DataCollect.h"

#include "Engine/Files/Files.h"
#include "flash/Save/IFStream.h"
#include "flash/Save/OFStream.h"

namespace flash {

void InterFaceData::save(OFStream& stream) const {
    stream << name << first << second;
}

std::string DataCollect::getSaveFilename() {
    return engine::files::writableDirectory() + "db";
}

bool DataCollect::save() const {
    OFStream out;
    out.openFile(getSaveFilename());
    // The count precedes the entries because `read` needs it to know how many follow.
    out << first << second << static_cast<int>(entries.size());
    for (const InterFaceData& entry : entries)
        entry.save(out);
    return out.closeFile();
}

bool DataCollect::read() {
    IFStream in;
    in.openFile(getSaveFilename());
    // Filled as a copy, so a failure halfway leaves this record untouched.
    DataCollect merged = *this;
    int count = 0;
    in >> merged.first >> merged.second >> count;
    for (int i = 0; i < count && in; ++i) {
        InterFaceData& entry = merged.entries.emplace_back();
        in >> entry.name >> entry.first >> entry.second;
    }
    if (!in) return false;
    *this = std::move(merged);
    return true;
}

}  // namespace flash
