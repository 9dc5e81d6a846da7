/*
 * Shows one entry of a ranking in a table cell. The row is a child of its cell, found again by
 * tag, so a reused cell keeps its row. attachTo must come before setData, which writes through the
 * cell and the number label set there.
 */
#include "FrontEnd/Lobby/RankRow.h"

#include <algorithm>

#include "Screens/Common/DocumentParts.h"
#include "Screens/Results/RaceClock.h"
#include "Toolkit/Labels/StripLabel.h"
#include "flash/SymbolItem.h"

namespace {

constexpr int kRowTag = 4001;
constexpr int kMedals = 3;  // the frames of "order"; the one after them is for every other place
constexpr RaceClock::Holders kTimeHolders{"min", "sec", "ssec"};

}  // namespace

// Gives null for a cell that has no row yet, which tells the caller to create one.
RankRow* RankRow::of(flash::SymbolItem& cell) {
    return dynamic_cast<RankRow*>(cell.getChildByTag(kRowTag));
}

// Longer numbers are drawn smaller: rank 99 has scale 1, rank 100 has 0.8, and from 100000 on it
// is 0.4.
float RankRow::scaleOfRank(int rank) {
    constexpr std::pair<int, float> kScaleBelow[] = {{100, 1}, {1000, 0.8F}, {10000, 0.6F}, {100000, 0.5F}};
    constexpr float kSmallest = 0.4F;
    for (const auto& [limit, scale] : kScaleBelow) {
        if (rank < limit) return scale;
    }
    return kSmallest;
}

void RankRow::attachTo(flash::SymbolItem& cell) {
    cell_ = &cell;
    cell.addChild(this, 0, kRowTag);
    rank_ = parts::digits("", "ordernum.png");
    parts::put(&cell, "order_num_pos", rank_);
}

void RankRow::setData(const RaceRankData& data) {
    data_ = data;
    // Ranks 1 to 3 show frames 0 to 2, and rank 4 and rank 250 both show frame 3.
    parts::showFrame(cell_, "order", std::clamp(data.rank - 1, 0, kMedals));
    parts::setText(cell_, "name", data.nickname);
    rank_->setNumber(std::to_string(data.rank));
    rank_->setScale(scaleOfRank(data.rank));
    RaceClock::of(data.bestRecordTime).show(cell_, kTimeHolders);
    // The cell may last have shown a friend with the button on, so each new entry starts without
    // it.
    showKeyButton(false);
}

void RankRow::showKeyButton(bool shown) {
    parts::setShown(cell_, "sendkey", shown);
}

bool RankRow::isKeyButtonAt(engine::Point point) const {
    const flash::SymbolItem* button = cell_->findSymbolItem("sendkey");
    return button && button->isVisible() && parts::rectangleOf(*button).contains(point);
}

engine::Node* RankRow::FBPhotoItem::getShowPos() {
    // Null until attachTo has given the row its cell.
    return row_.cell_ ? row_.cell_->findSymbolItem(row_.photoPart_) : nullptr;
}
