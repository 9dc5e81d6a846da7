#pragma once

#include <box2d/box2d.h>

#include "flash/SymbolItem.h"

namespace flash {

class BodySymbol;

/// A further fixture of the body symbol that it lies in, in the form of its outline shape or else of its box.
class FixtureSymbol : public SymbolItem {
public:
    FixtureSymbol(const SymbolItem& librarySymbol, DocumentReader& reader);

    FixtureSymbol* copy() const override { return copyOf(*this); }

    void initFixture(const BodySymbol& body);
    void onEnter() override;

private:
    Shape* outline() const;

    b2FixtureDef definition_;
};

}  // namespace flash
