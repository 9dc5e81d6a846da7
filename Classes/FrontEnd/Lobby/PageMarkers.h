#pragma once

#include <array>

#include "Engine/Base/Geometry.h"

namespace flash {
class FlashItem;
class SymbolItem;
}  // namespace flash

/// The row of dots, "page1" to "page5", that shows which page of a pager is open.
///
/// With more pages than dots, the last dot stands for all the rest.
class PageMarkers {
public:
    void load(flash::FlashItem& document);
    /// Centres one dot for each page where the document has the third.
    void show(int page, int pageCount) const;

private:
    static constexpr int kMarkers = 5;

    std::array<flash::SymbolItem*, kMarkers> markers_{};
    engine::Point centre_;
    float spacing_ = 0;
};
