/*
 * Stores link figures by size and combo counts by length, and converts both to and from packed
 * byte arrays. Unpacking goes through `addLink` and `addCombo`, so stored data obeys the same
 * rules as new data. In a buffer the link array comes before the combo array.
 */
#include "Server/Records/PlayStatistics.h"

#include "Engine/Base/Log.h"
#include "Server/Records/Wire.h"

namespace {

// Applies to unpacked links as well.
constexpr int kShortestLink = 3;

/// The combo array as it travels. Its entries are a list, because the last of a repeated length counts.
struct ComboTable {
    void layout(Wire& wire) {
        wire(noComboCount);
        wire.list16(entries);
    }

    // Must stay the first member, since `getComboDatasArray` fills the struct by position.
    std::int16_t noComboCount = 0;
    std::vector<std::pair<std::int16_t, std::int16_t>> entries;
};

}  // namespace

void PlayStatistics::LinkData::layout(Wire& wire) {
    wire(size, average, minimum, count);
}

PlayStatistics::PlayStatistics(const PlayStatistics* other) {
    copyData(other);
}

void PlayStatistics::clearData() {
    // Reset here because `clearComboDatas` leaves it alone.
    noComboCount = 0;
    clearLinkDatas();
    clearComboDatas();
}

void PlayStatistics::clearLinkDatas() {
    links.clear();
}

void PlayStatistics::clearComboDatas() {
    combos.clear();
}

void PlayStatistics::copyData(const PlayStatistics* other) {
    *this = other ? *other : PlayStatistics();
    // The assignment above brought along the other record's count.
    noComboCount = 0;
}

void PlayStatistics::addLink(std::int16_t size, float average, float minimum, std::int16_t count) {
    if (size < kShortestLink) return;
    // A known size is overwritten in place and keeps its position; a new one goes to the end.
    const auto found = std::ranges::find(links, size, &LinkData::size);
    (found == links.end() ? links.emplace_back() : *found) = {size, average, minimum, count};
}

// Null for an unknown size. The pointer leads into `links`, so adding or clearing links can make
// it invalid.
const PlayStatistics::LinkData* PlayStatistics::getLinkData(std::int16_t size) const {
    const auto found = std::ranges::find(links, size, &LinkData::size);
    return found == links.end() ? nullptr : &*found;
}

void PlayStatistics::addCombo(std::int16_t length, std::int16_t count) {
    // Replaces the count, it does not add: 2 and then 3 for the same length leaves 3.
    combos[length] = count;
}

std::int16_t PlayStatistics::getComboData(std::int16_t length) const {
    // A lookup with `find` adds no entry for a missing length, which counts as 0.
    const auto found = combos.find(length);
    return found == combos.end() ? std::int16_t{0} : found->second;
}

zqLib::ZQPtrArray<unsigned char> PlayStatistics::getLinkDatasArray() const {
    return Wire::pack([entries = links](Wire& wire) mutable { wire.list16(entries); });
}

zqLib::ZQPtrArray<unsigned char> PlayStatistics::getComboDatasArray() const {
    ComboTable table{noComboCount, {combos.begin(), combos.end()}};
    return Wire::pack([&](Wire& wire) { wire(table); });
}

bool PlayStatistics::putLinkDatas(const zqLib::ZQPtrArray<unsigned char>& bytes) {
    // Clearing comes first, so a failed unpack leaves no links.
    clearLinkDatas();
    if (!bytes) return true;
    std::vector<LinkData> entries;
    if (!Wire::unpack(bytes, [&](Wire& wire) { wire.list16(entries); })) return false;
    for (const auto& link : entries)
        addLink(link.size, link.average, link.minimum, link.count);
    return true;
}

bool PlayStatistics::putComboDatas(const zqLib::ZQPtrArray<unsigned char>& bytes) {
    clearComboDatas();
    if (!bytes) return true;
    ComboTable table;
    if (!Wire::unpack(bytes, [&](Wire& wire) { wire(table); })) return false;
    // Set only after the whole table has been unpacked; a null or short array leaves the old
    // count.
    noComboCount = table.noComboCount;
    for (const auto& [length, count] : table.entries)
        addCombo(length, count);
    return true;
}

void PlayStatistics::writeToByteBuffer(zqLib::ZQDynamicByteBufferWriter* writer) const {
    writer->putBytes(getLinkDatasArray());
    writer->putBytes(getComboDatasArray());
}

bool PlayStatistics::readByByteBuffer(zqLib::ZQByteBuffer* buffer) {
    zqLib::ZQPtrArray<unsigned char> linkBytes;
    zqLib::ZQPtrArray<unsigned char> comboBytes;
    Wire wire(*buffer);
    // Takes both arrays in the order in which `writeToByteBuffer` puts them.
    wire(linkBytes, comboBytes);
    // If the links fail, the combos are not touched. Refusing makes the result below false.
    if (!putLinkDatas(linkBytes) || !putComboDatas(comboBytes)) wire.refuse();
    return wire.hasRead();
}

void PlayStatistics::print() const {
    engine::logInfo("PlayStatistics::print()");
    engine::logInfo("printLinkDatas======");
    for (const auto& link : links)
        engine::logInfo("(%d avg:%f min:%f,%d)", link.size, link.average, link.minimum, link.count);
    engine::logInfo("printComboDatas======");
    // The map yields the combos by rising length.
    for (const auto& [length, count] : combos)
        engine::logInfo("(%d,%d)", length, count);
    engine::logInfo("noComboCount:%d", noComboCount);
}
