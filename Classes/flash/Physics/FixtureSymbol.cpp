/*
 * Adds one more fixture to the body of a body symbol. The physical values are read from the
 * document once, and `initFixture` later joins them with a polygon, so the body must exist by
 * then.
 */
#include "flash/Physics/FixtureSymbol.h"

#include "flash/Elements/Shape.h"
#include "flash/Format/DocumentReader.h"
#include "flash/Physics/BodySymbol.h"
#include "flash/Physics/Box2dUtility.h"

namespace flash {

FixtureSymbol::FixtureSymbol(const SymbolItem& librarySymbol, DocumentReader& reader)
    : SymbolItem(librarySymbol) {
    // The reads follow the order of the fields in the document and must not be rearranged.
    definition_.filter.categoryBits = reader.readShort();
    definition_.density = reader.readMagnitude();
    definition_.friction = reader.readMagnitude();
    definition_.filter.groupIndex = reader.readShort();
    definition_.isSensor = reader.readBoolean();
    definition_.filter.maskBits = reader.readShort();
    definition_.restitution = reader.readReal();
}

Shape* FixtureSymbol::outline() const {
    return dynamic_cast<Shape*>(getChildByTag(kFirstTag));
}

void FixtureSymbol::initFixture(const BodySymbol& body) {
    const Shape* shape = outline();
    // Only the first contour of the outline counts. Without an outline or contour, the box of the
    // content size is used.
    const auto polygon = shape && !shape->getContours().empty()
                             ? body.polygonOf(*shape, shape->getContours().front().points)
                             : body.polygonOf(*this, BodySymbol::boxOutline(getContentSize()));
    if (!polygon || !body.getBody()) return;
    // A copy, since `shape` points to a local polygon. Box2D clones the shape in `CreateFixture`,
    // so the polygon may end with this call.
    b2FixtureDef definition = definition_;
    definition.shape = &*polygon;
    definition.userData.pointer = Box2dUtility::userDataOf(this);
    body.getBody()->CreateFixture(&definition);
}

void FixtureSymbol::onEnter() {
    SymbolItem::onEnter();
    if (Shape* shape = outline()) shape->setShow(false);
}

}  // namespace flash
