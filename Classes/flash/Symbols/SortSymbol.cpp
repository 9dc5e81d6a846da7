/*
 * Reads a grid from a document and turns its cells into points in world space, measured from the
 * symbol's centre.
 */
#include "flash/Symbols/SortSymbol.h"

#include "flash/Format/DocumentReader.h"

namespace flash {

namespace {

constexpr int kLastAlignment = 8;
constexpr int kMiddleAlignment = 4;
constexpr int kMostSlotsASide = 1024;

}  // namespace

SortSymbol::SortSymbol(const SymbolItem& librarySymbol, DocumentReader& reader)
    : SymbolItem(librarySymbol),
      alignment_(reader.readChar()),
      columns_(reader.readInt()),
      rows_(reader.readInt()) {
    if (alignment_ > kLastAlignment) alignment_ = kMiddleAlignment;
    // getStorage makes columns times rows points, so this bounds its work; a count of zero or less
    // gives none.
    if (columns_ > kMostSlotsASide || rows_ > kMostSlotsASide) reader.reject("a grid is too large");
}

std::vector<engine::Point> SortSymbol::getStorage() const {
    const engine::Size size = getContentSize();
    std::vector<engine::Point> slots;
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            // A 300 by 200 symbol with 3 columns and 2 rows has x at 100, 200, 300 and y at 0,
            // 100, before centring.
            const engine::Point slot(
                size.width * static_cast<float>(column + 1) / static_cast<float>(columns_),
                size.height * static_cast<float>(row) / static_cast<float>(rows_));
            slots.push_back(toWorld(slot - size.center()));
        }
    }
    return slots;
}

}  // namespace flash
