#pragma once

#include "flash/SymbolItem.h"

namespace flash {

/// A backdrop that moves at its own rate when its document does, so that both reach their edges together.
class ParallaxSymbol : public SymbolItem {
public:
    ParallaxSymbol(const SymbolItem& librarySymbol, DocumentReader& reader);

    ParallaxSymbol* copy() const override { return copyOf(*this); }

    engine::Point getRatio() const { return ratio_; }
    /// Works the rate out from the sizes of the symbol, the document and the window.
    engine::Point fitRatio(const Node& document);

private:
    bool horizontal_, vertical_;
    engine::Point ratio_;
};

/// A backdrop, such as a cloud, that drifts across its document again and again.
class AutoParallaxSymbol : public SymbolItem {
public:
    enum class Direction { Left = 0, Right = 1, Up = 2, Down = 3 };

    AutoParallaxSymbol(const SymbolItem& librarySymbol, DocumentReader& reader);

    AutoParallaxSymbol* copy() const override { return copyOf(*this); }
    void onEnter() override;

private:
    /// The width or the height, whichever lies along the direction.
    float extentOf(engine::Size size) const;
    void drift(float distance);
    void comeRound();

    Direction direction_;
    float speed_;
    engine::Size documentSize_;
};

}  // namespace flash
