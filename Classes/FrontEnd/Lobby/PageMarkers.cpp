/*
 * Lays out a document's row of page markers. load must come before show, because it takes the
 * middle marker's position and the distance between the first two from the document.
 */
#include "FrontEnd/Lobby/PageMarkers.h"

#include <algorithm>
#include <cmath>

#include "flash/FlashItem.h"

namespace {
enum Frame : int { Lit = 0, Dark = 1 };
}

void PageMarkers::load(flash::FlashItem& document) {
    for (int i = 0; i < kMarkers; ++i)
        markers_[i] = document.findSymbol("page" + std::to_string(i + 1));
    if (std::ranges::count(markers_, nullptr) > 0) return;
    centre_ = markers_[kMarkers / 2]->getPosition();
    spacing_ = std::abs(markers_[1]->getPosition().x - markers_[0]->getPosition().x);
}

void PageMarkers::show(int page, int pageCount) const {
    const int count = std::min(pageCount, kMarkers);
    // With three pages, a spacing of 20 and the centre at 100, the dots stand at 80, 100 and 120.
    const float left = centre_.x - spacing_ * static_cast<float>(count - 1) / 2;
    for (int i = 0; i < kMarkers; ++i) {
        if (!markers_[i]) continue;
        markers_[i]->setShow(i < count);
        // Page 7 of 9 lights dot 4, the last.
        markers_[i]->gotoAndStop(i == std::min(page, count - 1) ? Lit : Dark);
        markers_[i]->setPosition(left + spacing_ * static_cast<float>(i), centre_.y);
    }
}
