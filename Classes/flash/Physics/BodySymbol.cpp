/*
 * Ties a symbol to a Box2D body. The constructor reads body settings, fixture settings and
 * outlines from the document; `initBody` then creates the body in a world, and `resetBodyShape`
 * gives it fixtures. Afterwards placement flows both ways: the symbol's setters push its world
 * transform to the body, and `setBodyTransfrom` brings the simulated one back. `active_` remembers
 * whether the body should be enabled, since leaving the scene disables it and entering restores
 * it.
 */
#include "flash/Physics/BodySymbol.h"

#include <algorithm>
#include <cmath>

#include "Engine/Base/Log.h"
#include "flash/Elements/Shape.h"
#include "flash/FlashItem.h"
#include "flash/Format/DocumentReader.h"
#include "flash/Physics/Box2dUtility.h"
#include "flash/Physics/FixtureSymbol.h"

namespace flash {

using engine::Node;
using engine::Point;

namespace {

enum class ShapeKind { Box = 0, Polygons = 1 };

/// Box2D aborts on polygons that it cannot give a hull and a mass. These limits, in metres, keep well clear.
constexpr float kShortestSide = b2_linearSlop;
constexpr float kSmallestHeight = b2_linearSlop;
constexpr float kFarthestVertex = 1000;
/// The inertia of a polygon that lies more than this many of its lengths from the body is lost in rounding.
constexpr float kMostLengthsAway = 64;

bool isSoundPolygon(const std::vector<b2Vec2>& vertices) {
    if (vertices.size() < 3 || vertices.size() > b2_maxPolygonVertices) return false;
    float longest = 0;
    float widest = 0;  // twice the area of the largest triangle
    for (const b2Vec2& a : vertices) {
        // Written as a negation so that a NaN coordinate is refused as well.
        if (!(a.Length() < kFarthestVertex)) return false;
        for (const b2Vec2& b : vertices) {
            if (&a != &b && b2Distance(a, b) < kShortestSide) return false;
            longest = std::max(longest, b2Distance(a, b));
            // Both orders of a pair are tried, so one of the two cross products is positive
            // whatever the winding.
            widest = std::max(widest, b2Cross(a - vertices.front(), b - vertices.front()));
        }
    }
    // Twice the area over the longest side is a height. For (0, 0), (2, 0), (1, 0.004) and a slop
    // of 0.005, 0.008 is not above 2 * 0.005 = 0.01, so this sliver is refused.
    return widest > longest * kSmallestHeight && vertices.front().Length() < longest * kMostLengthsAway;
}

float summedRotation(const Node* node) {
    return node ? node->getRotation() + summedRotation(node->getParent()) : 0;
}

}  // namespace

BodySymbol::BodySymbol(const SymbolItem& librarySymbol, DocumentReader& reader) : SymbolItem(librarySymbol) {
    readDefinitions(reader);
    readOutlines(reader);
}

// The copy starts without a body, since each symbol destroys its own; `copy` makes a new one in
// the same world.
BodySymbol::BodySymbol(const BodySymbol& other)
    : SymbolItem(other),
      bodyDef_(other.bodyDef_),
      fixtureDef_(other.fixtureDef_),
      outlines_(other.outlines_) {}

BodySymbol::~BodySymbol() {
    if (body_) Box2dUtility::destroyBody(body_);
}

BodySymbol* BodySymbol::copy() const {
    BodySymbol* copy = copyOf(*this);
    if (body_) copy->initBody(*body_->GetWorld());
    return copy;
}

void BodySymbol::readDefinitions(DocumentReader& reader) {
    // Each read advances the reader, so the order of these lines is the record's layout, with body
    // and fixture fields mixed. Moving one line shifts the values read after it.
    bodyDef_.enabled = reader.readBoolean();
    bodyDef_.angularDamping = reader.readMagnitude();
    bodyDef_.angularVelocity = reader.readReal();
    bodyDef_.awake = reader.readBoolean();
    bodyDef_.bullet = reader.readBoolean();
    fixtureDef_.filter.categoryBits = reader.readShort();
    fixtureDef_.density = reader.readMagnitude();
    bodyDef_.fixedRotation = reader.readBoolean();
    fixtureDef_.friction = reader.readMagnitude();
    bodyDef_.gravityScale = reader.readReal();
    fixtureDef_.filter.groupIndex = reader.readShort();
    fixtureDef_.isSensor = reader.readBoolean();
    bodyDef_.linearDamping = reader.readMagnitude();
    bodyDef_.linearVelocity.x = reader.readReal();
    bodyDef_.linearVelocity.y = reader.readReal();
    fixtureDef_.filter.maskBits = reader.readShort();
    fixtureDef_.restitution = reader.readReal();
    const int type = reader.readShort();
    // Any other number leaves Box2D's default, a static body.
    if (type == b2_kinematicBody || type == b2_dynamicBody) bodyDef_.type = static_cast<b2BodyType>(type);
}

void BodySymbol::readOutlines(DocumentReader& reader) {
    const auto kind = static_cast<ShapeKind>(reader.readChar());
    if (kind == ShapeKind::Box) outlines_.push_back(boxOutline(getContentSize()));
    // A kind that is neither of the two leaves no outlines, so fixtures can then come only from
    // fixture symbols.
    if (kind != ShapeKind::Polygons) return;

    // The number of polygons comes first, then for each its number of vertices and the vertices
    // themselves. A failed reader ends the loop early.
    for (int left = reader.readChar(); left > 0 && !reader.failed(); --left) {
        for (Point& vertex : outlines_.emplace_back(reader.readChar()))
            vertex = reader.readFlippedPoint();
    }
    for (Shape* outline : childrenOf<Shape>(*this))
        outline->setShow(false);
}

std::vector<Point> BodySymbol::boxOutline(engine::Size size) {
    // A size of 25 by 10 gives x = 12 and y = 5, so the box is 24 wide.
    const float x = std::trunc(size.width / 2);
    const float y = std::trunc(size.height / 2);
    return {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
}

void BodySymbol::initBody(b2World& world) {
    if (body_) Box2dUtility::destroyBody(body_);
    b2BodyDef definition = bodyDef_;
    definition.position = converToBodyPos();
    definition.angle = converToBodyRotation();
    definition.userData.pointer = Box2dUtility::userDataOf(this);
    // Forces and collisions do not move a kinematic body, so the simulation does not work against
    // the tween.
    if (hasTween()) definition.type = b2_kinematicBody;
    if (!ENGINE_ASSERT(definition.position.IsValid(), getName() + " is placed out of reach")) return;

    body_ = world.CreateBody(&definition);
    resetBodyShape();
    body_->SetEnabled(isRunning() && active_);
}

void BodySymbol::resetBodyShape() {
    if (!body_) return;
    while (b2Fixture* fixture = body_->GetFixtureList()) {
        // A filter changed on the live fixture would be lost with it, so it is kept for the new
        // ones. Only fixtures that carry this symbol as user data count; those of fixture symbols
        // are destroyed too, and made again below.
        if (fixture->GetUserData().pointer == Box2dUtility::userDataOf(this))
            fixtureDef_.filter = fixture->GetFilterData();
        body_->DestroyFixture(fixture);
    }

    for (std::size_t index = 0; index < outlines_.size(); ++index) {
        const std::optional<b2PolygonShape> polygon = getBodyShape(index);
        if (!polygon) continue;
        b2FixtureDef definition = fixtureDef_;
        definition.shape = &*polygon;
        definition.userData.pointer = Box2dUtility::userDataOf(this);
        // Box2D clones the shape, so the local polygon may end with this pass.
        body_->CreateFixture(&definition);
    }
    for (FixtureSymbol* fixture : childrenOf<FixtureSymbol>(*this))
        fixture->initFixture(*this);
}

std::optional<b2PolygonShape> BodySymbol::getBodyShape(std::size_t index) const {
    return index < outlines_.size() ? polygonOf(*this, outlines_[index]) : std::nullopt;
}

std::optional<b2PolygonShape> BodySymbol::polygonOf(const Node& node,
                                                    const std::vector<Point>& outline) const {
    const Point anchor = getAnchorOffset();
    const Point reference = toWorld({-anchor.x, anchor.y});
    // The body turns its fixtures by itself, so they are given unturned. Box2D finds their winding.
    const b2Rot turn(converToBodyRotation());
    std::vector<b2Vec2> vertices;
    for (const Point vertex : outline)
        vertices.push_back(b2MulT(turn, Box2dUtility::getb2vec(node.toWorld(vertex) - reference)));
    // A closed outline repeats its first point, which `isSoundPolygon` would refuse as a side
    // without length. The nine points of a closed octagon become the eight that Box2D allows by
    // default.
    if (vertices.size() > 1 && outline.front() == outline.back()) vertices.pop_back();

    if (!isSoundPolygon(vertices)) {
        engine::logError("The body \"%s\" has a degenerate polygon", getName().c_str());
        return std::nullopt;
    }
    b2PolygonShape polygon;
    polygon.Set(vertices.data(), static_cast<int>(vertices.size()));
    return polygon;
}

b2Vec2 BodySymbol::converToBodyPos() const {
    return Box2dUtility::getb2vec(getWorldPosition());
}

float BodySymbol::converToBodyRotation() const {
    // Node degrees run opposite to Box2D's angles. A symbol at 30 under a parent at 15 gives -45
    // degrees, about -0.785 radians.
    return -engine::toRadians(summedRotation(this));
}

void BodySymbol::moveBody() {
    if (body_) body_->SetTransform(converToBodyPos(), converToBodyRotation());
}

void BodySymbol::setBodyTransfrom() {
    if (!body_ || !body_->IsEnabled()) return;
    // The base setters are used because the overrides would push the transform straight back to
    // the body. With the body at -0.785 radians and the parent at 15 degrees, the symbol gets 45 -
    // 15 = 30.
    SymbolItem::setPosition(Box2dUtility::positionInParent(*body_, *this));
    SymbolItem::setRotation(-engine::toDegrees(body_->GetAngle()) - summedRotation(getParent()));
}

void BodySymbol::setPosition(Point position) {
    SymbolItem::setPosition(position);
    moveBody();
}

void BodySymbol::setRotation(float degrees) {
    SymbolItem::setRotation(degrees);
    moveBody();
}

void BodySymbol::setMirrorX(bool mirrored) {
    SymbolItem::setMirrorX(mirrored);
    // A body's transform cannot mirror, so the mirrored outline has to go into new fixtures.
    resetBodyShape();
    moveBody();
}

void BodySymbol::setMirrorY(bool mirrored) {
    SymbolItem::setMirrorY(mirrored);
    resetBodyShape();
    moveBody();
}

void BodySymbol::setParent(Node* parent) {
    SymbolItem::setParent(parent);
    if (!parent) setFlashItem(nullptr);
}

void BodySymbol::setActive(bool active) {
    // Off the scene the value is only stored; `onEnter` applies it.
    active_ = active;
    if (body_ && isRunning()) body_->SetEnabled(active);
}

void BodySymbol::onEnter() {
    SymbolItem::onEnter();
    FlashItem* document = getFlashItem();
    if (document && document->hasWorld_ &&
        std::ranges::count(document->bodies_, this, &engine::Ref<BodySymbol>::get) == 0)
        document->bodies_.emplace_back(this);
    setActive(active_);
    // `putToSleep` left the body asleep, and enabling it does not wake it.
    if (body_ && bodyDef_.awake) body_->SetAwake(true);
}

void BodySymbol::onExit() {
    if (FlashItem* document = getFlashItem())
        std::erase_if(document->bodies_, [this](const BodySymbol* listed) { return listed == this; });
    // Must come before `putToSleep`, which disables the body: read later, this would be false and
    // the body would stay disabled on the next entry.
    if (body_) active_ = body_->IsEnabled();
    putToSleep();
    SymbolItem::onExit();
}

void BodySymbol::cleanup() {
    putToSleep();
    SymbolItem::cleanup();
}

void BodySymbol::putToSleep() {
    if (!body_) return;
    // Goes to the body directly and not through `setActive`, so that `active_` keeps its value for
    // the next entry.
    body_->SetEnabled(false);
    body_->SetAwake(false);  // which also clears its velocities and forces
}

}  // namespace flash
