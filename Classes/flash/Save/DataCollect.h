#pragma once

#include <string>
#include <vector>

namespace flash {

class OFStream;

/// One named pair of numbers in a `DataCollect`.
struct InterFaceData {
    std::string name;
    int first = 0;
    int second = 0;

    void save(OFStream& stream) const;
    bool operator==(const InterFaceData&) const = default;
};

/// A small general-purpose save record: two numbers and a list of named pairs.
struct DataCollect {
    long first = 0;
    long second = 0;
    std::vector<InterFaceData> entries;

    static std::string getSaveFilename();

    bool save() const;

    /// Appends the saved entries to the present ones. A missing or short file changes nothing.
    bool read();
};

}  // namespace flash
