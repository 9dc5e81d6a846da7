/*
 * Builds a row of road documents from the right edge of the sight leftwards and suggests motion by
 * stepping their markings. The first piece doubles as the bend. The pieces are children of the
 * view, and this class keeps plain pointers to them, so it must not be used once they have been
 * removed.
 */
#include "Game/GameScene/View/RaceRoad.h"

#include "flash/FlashItem.h"

namespace {

constexpr float kPieceWidth = RaceScenery::kTileWidth;
constexpr int kRoadZ = 12;
constexpr float kHalfStep = 11;  // the markings step once for twice this distance
constexpr float kStandstill = 0.01F;

enum Frame { Straight, Right, Left };

}  // namespace

RaceRoad::RaceRoad(engine::Node& view, int terrain, RaceScenery::Span sight, bool allLanes) {
    const int straights = static_cast<int>((sight.right - sight.left) / kPieceWidth);
    // This makes one piece more than fits whole: a sight of 640 holds 2.5, and three pieces cover
    // it.
    for (int i = 0; i <= straights; ++i) {
        auto* piece =
            flash::FlashItem::createItemFromApp("racebg", "racebg_dn_" + std::to_string(terrain) + ".fl");
        piece->stopAll(true);
        piece->setPosition(sight.right - (static_cast<float>(i) + 0.5F) * kPieceWidth, 0);
        view.addChild(piece, kRoadZ);
        if (i == 0) curve_ = piece;

        if (flash::SymbolItem* apron = piece->findSymbol("apron")) apron->setShow(allLanes);
        for (const char* name : {"line", "right", "left"}) {
            flash::SymbolItem* marking = piece->findSymbol(name);
            if (!marking) continue;
            // A piece holds two and a half repeats of the pattern, so neighbours are half a cycle apart.
            marking->setFrame(i % 2 * 2);
            markings_.push_back(marking);
        }
    }
}

void RaceRoad::advance(float distance) {
    counter_ = distance < kStandstill ? 0 : counter_ + distance;
    if (counter_ <= kHalfStep) return;
    // After a step it takes more than 22 to step again, but after a standstill more than 11. At 5
    // a call, that is the fifth call against the third.
    counter_ = -kHalfStep;
    for (flash::SymbolItem* marking : markings_)
        marking->nextFrame();
}

void RaceRoad::bend(int direction) {
    if (direction == 0)
        curve_->setFrame(Straight);
    else
        curve_->setFrame(direction == 1 ? Right : Left);
}

RaceScenery::Span RaceRoad::curveSpan() const {
    return {curve_->getPositionX() - kPieceWidth / 2, curve_->getPositionX() + kPieceWidth / 2};
}
