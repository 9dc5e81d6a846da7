/*
 * Keeps one shared Box2D world inside a walled boundary, and measures and changes bodies for
 * callers who think in design units. The world is made when first asked for, and emptied and given
 * new walls when another area is wanted. Destruction passes through `destroyBody`, so that
 * document symbols drop their pointers before Box2D frees the objects. Bodies must not be created,
 * destroyed or moved from within a step, since Box2D locks the world then.
 */
#include "flash/Physics/Box2dUtility.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "Engine/Scene/Stage.h"
#include "flash/Physics/BodySymbol.h"
#include "flash/Physics/DebugDrawer.h"
#include "flash/Physics/JointSymbol.h"

namespace {

// Null until `getWorld` makes it, and again once `deleteWorld` has been given it.
b2World* sharedWorld = nullptr;
// The area last passed to `getWorld`, without its margins.
engine::Size sharedSize;

/// The entries of one of Box2D's linked lists, so that they may be destroyed on the way.
template <class Entry>
std::vector<Entry*> listOf(Entry* first) {
    // The pointers are copied out first because destroying an entry also frees the link to its
    // successor.
    std::vector<Entry*> entries;
    for (Entry* entry = first; entry; entry = entry->GetNext())
        entries.push_back(entry);
    return entries;
}

void destroyBodies(b2World& world) {
    for (b2Body* body : listOf(world.GetBodyList()))
        Box2dUtility::destroyBody(body);
}

// The box is taken from the polygon vertices after `transform`, so circles and other shapes do not
// count. A body without polygons yields an empty box at the transform's position.
b2AABB boxAround(const b2Body& body, const b2Transform& transform) {
    // Starts empty rather than at zero, so that the origin is not drawn into the box of a body
    // that lies elsewhere.
    std::optional<b2AABB> box;
    for (const b2Fixture* fixture : listOf(body.GetFixtureList())) {
        if (fixture->GetType() != b2Shape::e_polygon) continue;
        const auto* polygon = static_cast<const b2PolygonShape*>(fixture->GetShape());
        for (int i = 0; i < polygon->m_count; ++i) {
            const b2Vec2 vertex = b2Mul(transform, polygon->m_vertices[i]);
            if (!box) box = b2AABB{vertex, vertex};
            box->Combine({vertex, vertex});
        }
    }
    return box.value_or(b2AABB{transform.p, transform.p});
}

template <class Value>
void setFilterField(b2Body& body, Value b2Filter::*field, Value value) {
    for (b2Fixture* fixture : listOf(body.GetFixtureList())) {
        // Changed as a copy and handed back, because `SetFilterData` also makes Box2D filter the
        // existing contacts again. The other two fields keep their values.
        b2Filter filter = fixture->GetFilterData();
        filter.*field = value;
        fixture->SetFilterData(filter);
    }
}

}  // namespace

engine::Point Box2dUtility::positionInParent(const b2Body& body, const engine::Node& node) {
    const engine::Point world = toPoint(body.GetPosition());
    return node.getParent() ? node.getParent()->toLocal(world) : world;
}

b2World* Box2dUtility::createWorld(float width, float height, float marginX, float marginY) {
    auto* world = new b2World(STD_GRAVITY);
    world->SetDebugDraw(&flash::DebugDrawer::shared());
    createWorldBody(*world, width, height, marginX, marginY);
    return world;
}

// The body sits at the centre of the area without margins. With a height of 320 and a `marginY` of
// 64, the centre is at 5 m, `rise` is 1 and `half.y` is 6: the floor lies at 5 + 1 - 6 = 0 m and
// the ceiling at 12 m, which is 384 units. `marginX` is split evenly between left and right.
b2Body* Box2dUtility::createWorldBody(b2World& world, float width, float height, float marginX,
                                      float marginY) {
    b2BodyDef definition;
    definition.position = getb2vec(width / 2, height / 2);
    b2Body* boundary = world.CreateBody(&definition);

    const b2Vec2 half = getb2vec((width + marginX) / 2, (height + marginY) / 2);
    const float rise = getb2Value(marginY / 2);
    for (const float side : {-1.0F, 1.0F}) {
        b2PolygonShape wall;
        wall.SetAsBox(half.x, 0, {0, rise + side * half.y}, 0);
        boundary->CreateFixture(&wall, 0);
        wall.SetAsBox(0, half.y, {side * half.x, rise}, 0);
        boundary->CreateFixture(&wall, 0);
    }
    return boundary;
}

b2World* Box2dUtility::getWorld(float width, float height, float marginX, float marginY) {
    const engine::Size before = std::exchange(sharedSize, {width, height});
    if (!sharedWorld) {
        // Only the area is compared, so different margins with the same size leave the present
        // walls as they are.
        sharedWorld = createWorld(width, height, marginX, marginY);
    } else if (before != sharedSize) {
        // Everything goes, the old boundary included, so that the new boundary is again the oldest
        // body, as `getWorldBody` expects.
        destroyBodies(*sharedWorld);
        createWorldBody(*sharedWorld, width, height, marginX, marginY);
    }
    return sharedWorld;
}

b2World* Box2dUtility::getWorld() {
    const engine::Size window = engine::Stage::shared().size();
    return sharedWorld ? sharedWorld : getWorld(window.width, window.height, 0, 0);
}

void Box2dUtility::deleteWorld(b2World* world) {
    if (!world) return;
    destroyBodies(*world);
    // Cleared so that the next `getWorld` makes a new world instead of returning a freed one.
    if (world == sharedWorld) sharedWorld = nullptr;
    delete world;
}

void Box2dUtility::destroyBody(b2Body* body) {
    // Box2D destroys the attached joints together with the body. Their symbols must be told
    // beforehand, while the edges can still be read, or they would keep dangling pointers.
    for (b2JointEdge* edge = body->GetJointList(); edge; edge = edge->next) {
        if (auto* symbol = dynamic_cast<flash::JointSymbol*>(nodeOf(edge->joint))) symbol->forgetJoint();
    }
    if (auto* symbol = dynamic_cast<flash::BodySymbol*>(nodeOf(body))) symbol->forgetBody();
    body->GetWorld()->DestroyBody(body);
}

b2Body* Box2dUtility::getWorldBody(b2World& world) {
    // Box2D puts new bodies at the front of its list, so the last entry is the oldest. An empty
    // world gives null.
    return world.GetBodyList() ? listOf(world.GetBodyList()).back() : nullptr;
}

int Box2dUtility::getActivityCount() {
    // Counts enabled bodies, sleeping ones and the boundary included. Makes the shared world if
    // there is none.
    return static_cast<int>(std::ranges::count_if(listOf(getWorld()->GetBodyList()), &b2Body::IsEnabled));
}

engine::Size Box2dUtility::getBodySize(const b2Body* body) {
    // Measured without position or rotation: a box of 2 by 1 m that is turned by 90 degrees still
    // gives 64 by 32 units.
    const b2AABB box = boxAround(*body, {b2Vec2_zero, b2Rot(0)});
    const engine::Point extent = toPoint(box.upperBound - box.lowerBound);
    return {extent.x, extent.y};
}

b2AABB Box2dUtility::getBodyAABB(const b2Body* body) {
    return boxAround(*body, body->GetTransform());
}

bool Box2dUtility::isColideBody(const b2Body* body, float x, float y, float width, float height) {
    return getBodyAABB(body).Contains({getb2vec(x, y), getb2vec(x + width, y + height)});
}

bool Box2dUtility::isColideBody(const b2Body* body, const b2Body* other) {
    return b2TestOverlap(getBodyAABB(body), getBodyAABB(other));
}

bool Box2dUtility::isBodyContect(const b2Body* body, const b2Body* other) {
    for (const b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
        // A contact exists as soon as the broad-phase boxes of two fixtures overlap, so it must
        // also be touching.
        if (edge->other == other && edge->contact->IsTouching()) return true;
    }
    return false;
}

int Box2dUtility::getBodyGroupIndex(const b2Body* body) {
    return body->GetFixtureList() ? body->GetFixtureList()->GetFilterData().groupIndex : 0;
}

// Compares the whole category value, not single bits: a fixture with 6 does not match 2. The
// search stops at the first match, so `examined` then holds the matching category. It stays
// unchanged if the body has no fixtures.
bool Box2dUtility::isHasSomeCategoryBits(const b2Body* body, int& examined,
                                         std::initializer_list<int> categories) {
    return std::ranges::any_of(listOf(body->GetFixtureList()), [&](const b2Fixture* fixture) {
        examined = fixture->GetFilterData().categoryBits;
        return std::ranges::count(categories, examined) > 0;
    });
}

bool Box2dUtility::isHasCategoryBits(const b2Body* body, int category) {
    int examined = 0;
    return isHasSomeCategoryBits(body, examined, {category});
}

void Box2dUtility::setBodyPosition(b2Body* body, float x, float y) {
    body->SetTransform(getb2vec(x, y), body->GetAngle());
}

void Box2dUtility::setBodyAngle(b2Body* body, float degrees) {
    // Node rotation and Box2D angles turn in opposite directions, hence the sign;
    // `FlashItem::runBox2d` reverses it again.
    body->SetTransform(body->GetPosition(), -engine::toRadians(degrees));
}

void Box2dUtility::setJointPosition(b2Joint* joint, float x, float y, bool wake) {
    // Worked out before the loop, since moving the first body would change it. With bodies at (1,
    // 1) and (3, 1) m and a target of (64, 64) units, the shift is (1, 1), and they end at (2, 2)
    // and (4, 2).
    const b2Vec2 shift = getb2vec(x, y) - joint->GetBodyA()->GetPosition();
    for (b2Body* body : {joint->GetBodyA(), joint->GetBodyB()}) {
        if (wake) body->SetAwake(true);
        body->SetTransform(body->GetPosition() + shift, body->GetAngle());
    }
}

void Box2dUtility::resetBodyDensity(b2Body* body, float density) {
    for (b2Fixture* fixture : listOf(body->GetFixtureList()))
        fixture->SetDensity(density);
    // Setting a density does not change the mass until this is called.
    body->ResetMassData();
}

void Box2dUtility::resetBodyFriction(b2Body* body, float friction) {
    for (b2Fixture* fixture : listOf(body->GetFixtureList()))
        fixture->SetFriction(friction);
}

void Box2dUtility::setBodyCategoryBits(b2Body* body, std::uint16_t bits) {
    setFilterField(*body, &b2Filter::categoryBits, bits);
}

void Box2dUtility::setBodyMaskBits(b2Body* body, std::uint16_t bits) {
    setFilterField(*body, &b2Filter::maskBits, bits);
}

void Box2dUtility::setBodyGroupIndex(b2Body* body, std::int16_t group) {
    setFilterField(*body, &b2Filter::groupIndex, group);
}

// Each pass overwrites the definition, so the final fixture in the list, which is the oldest,
// decides the properties. A body without fixtures gets Box2D's defaults.
void Box2dUtility::resizeBodySize(b2Body* body, float width, float height) {
    b2FixtureDef definition;
    for (b2Fixture* fixture : listOf(body->GetFixtureList())) {
        definition.density = fixture->GetDensity();
        definition.friction = fixture->GetFriction();
        definition.restitution = fixture->GetRestitution();
        definition.filter = fixture->GetFilterData();
        definition.isSensor = fixture->IsSensor();
        definition.userData = fixture->GetUserData();
        body->DestroyFixture(fixture);
    }
    b2PolygonShape box;
    // Half extents in metres: a width of 64 gives 1. The lower bound keeps a zero or negative size
    // from collapsing the box.
    box.SetAsBox(std::max(getb2Value(width / 2), b2_linearSlop),
                 std::max(getb2Value(height / 2), b2_linearSlop));
    definition.shape = &box;
    body->CreateFixture(&definition);
}
