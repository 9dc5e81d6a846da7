#pragma once

#include "flash/SymbolItem.h"

namespace flash {

/// A symbol that marks out a grid of slots.
class SortSymbol : public SymbolItem {
public:
    SortSymbol(const SymbolItem& librarySymbol, DocumentReader& reader);

    SortSymbol* copy() const override { return copyOf(*this); }

    /// From 0 to 8, with 4 for the middle.
    int getAlignment() const { return alignment_; }
    /// The slots in world space, row by row.
    std::vector<engine::Point> getStorage() const;

private:
    int alignment_, columns_, rows_;
};

}  // namespace flash
