/*
 * Reads two kinds of backdrop from a document and works out how they move. One yields a rate for
 * each axis, fitted to the sizes of window, document and symbol, and does not move itself. The
 * other does: entering the stage starts a first drift, whose end puts the symbol back at the side
 * it came from and starts the next.
 */
#include "flash/Symbols/ParallaxSymbol.h"

#include <algorithm>
#include <cmath>

#include "Engine/Actions/Actions.h"
#include "Engine/Scene/Stage.h"
#include "flash/FlashItem.h"
#include "flash/Format/DocumentReader.h"

namespace flash {

using engine::Point;

namespace {

constexpr int kDriftTag = 0x64726674;
// Indexed by Direction, so the order must stay left, right, up, down.
constexpr Point kHeadings[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};

}  // namespace

ParallaxSymbol::ParallaxSymbol(const SymbolItem& librarySymbol, DocumentReader& reader)
    : SymbolItem(librarySymbol),
      horizontal_(reader.readBoolean()),
      vertical_(reader.readBoolean()),
      ratio_(reader.readPoint()) {}

Point ParallaxSymbol::fitRatio(const Node& document) {
    // A document that just fills the window has nowhere to move, and then any rate will do.
    const auto rate = [](float window, float own, float whole, float scale, float sign) {
        // A window 800 wide, a document of 1600 and a symbol of 1200, all unscaled, give room -800
        // and a rate of -400 / -800 = 0.5.
        const float room = window - whole * scale;
        return std::abs(room) < 1e-3F ? 1 : sign * (window - own * scale) / room;
    };
    const engine::Size window = engine::Stage::shared().size();
    const engine::Size own = getContentSize();
    const engine::Size whole = document.getContentSize();
    ratio_ = {horizontal_ ? rate(window.width, own.width, whole.width, document.getScaleX(), 1) : 1,
              vertical_ ? rate(window.height, own.height, whole.height, document.getScaleY(), -1) : 1};
    return ratio_;
}

AutoParallaxSymbol::AutoParallaxSymbol(const SymbolItem& librarySymbol, DocumentReader& reader)
    : SymbolItem(librarySymbol),
      direction_(static_cast<Direction>(reader.readChar())),
      speed_(reader.readReal()) {}

float AutoParallaxSymbol::extentOf(engine::Size size) const {
    return direction_ == Direction::Left || direction_ == Direction::Right ? size.width : size.height;
}

void AutoParallaxSymbol::onEnter() {
    SymbolItem::onEnter();
    const FlashItem* document = getFlashItem();
    // The direction comes straight from a byte and later indexes kHeadings, and the speed is a
    // divisor, so neither may be out of range.
    if (!document || direction_ > Direction::Down || speed_ <= 0) return;
    documentSize_ = document->getContentSize();
    // Entering again would otherwise leave two drifts running at once.
    stopActionByTag(kDriftTag);
    drift(std::max(extentOf(document->boundingBox().size), extentOf(boundingBox().size)) +
          extentOf(getContentSize()));
}

void AutoParallaxSymbol::drift(float distance) {
    namespace act = engine::act;
    const Point way = kHeadings[static_cast<int>(direction_)] * distance;
    runAction(act::tagged(
        kDriftTag, act::sequence({act::moveBy(distance / speed_, way), act::call([this] { comeRound(); })})));
}

void AutoParallaxSymbol::comeRound() {
    const engine::Size size = getContentSize();
    switch (direction_) {
        // With a document 800 wide, a symbol 200 wide and an anchor of 0.5 this is 900, which puts
        // the left edge of an unscaled symbol at 800.
        case Direction::Left: setPositionX(documentSize_.width + size.width * getAnchorPoint().x); break;
        case Direction::Right: setPositionX(-size.width); break;
        case Direction::Up: setPositionY(-size.height); break;
        case Direction::Down: setPositionY(documentSize_.height + size.height); break;
    }
    drift(2 * std::trunc(std::max(extentOf(size), extentOf(documentSize_))));
}

}  // namespace flash
