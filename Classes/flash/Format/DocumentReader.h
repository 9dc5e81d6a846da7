#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/Object.h"
#include "ZQLib/Stream/ZQDataInputStream.h"

namespace flash {

/// `folder` with exactly one closing "/"; an empty one stays empty.
std::string withSlash(const std::string& folder);

/// The stream of a document that is being read, and the library read so far.
///
/// Documents are downloaded, so nothing in them is trusted. The first value that cannot be accepted
/// is logged and fails the stream; from then on every read gives zero and every count is empty, so
/// the readers wind down by themselves.
class DocumentReader : public zqLib::ZQDataInputStream {
public:
    bool open(const std::string& path);

    void reject(const std::string& reason);

    /// An int32 count of records that take at least `recordSize` bytes each. A negative one is 0.
    int readCount(int recordSize, int limit = INT16_MAX);
    /// A frame index or a number of frames: an int32 of which 16 bits count.
    int readFrames() { return static_cast<std::int16_t>(readInt()); }
    /// A finite float of a sane size.
    float readReal();
    /// The same, of which a negative one, or one too small to compute with, is 0.
    float readMagnitude();
    engine::Point readPoint();
    /// A point whose y grows downwards in the file.
    engine::Point readFlippedPoint();
    engine::Size readSize();
    engine::ColorAlpha readColor();
    /// A string in which "*" stands for none.
    std::string readOptionalText();
    /// The name of a file below the document's folder; empty when it is refused.
    std::string readResourceName();
    /// Refuses a name that would lead out of the document's folder.
    bool acceptResourceName(const std::string& name);

    /// Brackets the reading of one library item.
    void beginLibraryItem();
    void endLibraryItem(engine::Object* item);
    /// Reads a library index and gives that item, to be copied; null when the index is refused.
    engine::Object* readLibraryReference();

private:
    /// An item's size and depth count the items that it places, since each of them is copied.
    struct LibraryItem {
        engine::Ref<engine::Object> object;
        std::int64_t size = 0;
        int depth = 0;
    };

    std::string path_;
    std::vector<LibraryItem> library_;
    LibraryItem reading_;
    int itemStart_ = 0;
    std::int64_t copiedSize_ = 0;
};

}  // namespace flash
