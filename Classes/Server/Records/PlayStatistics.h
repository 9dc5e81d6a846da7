#pragma once

#include "ZQLib/ZQPtrArray.h"

#include <cstdint>
#include <map>
#include <vector>

class Wire;

namespace zqLib {
class ZQByteBuffer;
class ZQDynamicByteBufferWriter;
}  // namespace zqLib

/// How a player links pieces: figures for each link size, and how often each combo length occurred.
///
/// Only the fake server keeps these; no message carries them.
class PlayStatistics {
public:
    struct LinkData {
        void layout(Wire& wire);

        std::int16_t size = 0;  ///< pieces in one link
        float average = 0;
        float minimum = 0;
        std::int16_t count = 0;
    };

    PlayStatistics() = default;
    explicit PlayStatistics(const PlayStatistics* other);

    void clearData();
    void clearLinkDatas();
    void clearComboDatas();

    /// Takes over the links and combos of `other`, if any. The no-combo count starts again at 0.
    void copyData(const PlayStatistics* other);

    /// Replaces the figures of that link size. Fewer than three pieces are no link.
    void addLink(std::int16_t size, float average, float minimum, std::int16_t count);
    [[nodiscard]] const LinkData* getLinkData(std::int16_t size) const;

    void addCombo(std::int16_t length, std::int16_t count);
    [[nodiscard]] std::int16_t getComboData(std::int16_t length) const;

    [[nodiscard]] zqLib::ZQPtrArray<unsigned char> getLinkDatasArray() const;
    [[nodiscard]] zqLib::ZQPtrArray<unsigned char> getComboDatasArray() const;

    /// Both replace what the record held, and answer false for an array that is too short.
    bool putLinkDatas(const zqLib::ZQPtrArray<unsigned char>& bytes);
    bool putComboDatas(const zqLib::ZQPtrArray<unsigned char>& bytes);

    void writeToByteBuffer(zqLib::ZQDynamicByteBufferWriter* writer) const;
    bool readByByteBuffer(zqLib::ZQByteBuffer* buffer);
    void print() const;

    std::vector<LinkData> links;  ///< in the order in which the sizes first occurred
    std::map<std::int16_t, std::int16_t> combos;
    std::int16_t noComboCount = 0;
};
