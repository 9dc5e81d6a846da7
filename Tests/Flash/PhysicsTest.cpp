/*
 * Runs symbols with class records through a real Box2D world. Two helpers write the records of
 * bodies and joints, the fixture opens a document and only then lets it create its bodies, and the
 * world is advanced in fixed steps of 1/60 s. Positions on the scene are compared with the bodies
 * at 32 units a metre.
 */
#include "Tests/Flash/FlashTest.h"
#include "flash/Physics/BodySymbol.h"
#include "flash/Physics/Box2dUtility.h"
#include "flash/Physics/DebugDrawer.h"
#include "flash/Physics/JointSymbol.h"

namespace flash {
namespace {

// Writes a record of kind 1. The shape comes last; the default single zero byte means that the
// record brings no polygons.
Bytes body(b2BodyType type, const Bytes& shape = i8(0)) {
    return i8(1) + i8(1) + f32(0, 0) + i8(1) + i8(0) + i16(2) + f32(1) + i8(0) + f32(0.5, 1) + i16(0) +
           i8(0) + f32(0, 0, 0) + i16(-1) + f32(0) + i16(type) + shape;
}

// Writes a record of kind 2. The bodies are given by the names of their symbols, which are looked
// up when the world is built.
Bytes joint(const Bytes& kindAndValues, const std::string& a, const std::string& b) {
    return i8(2) + kindAndValues + text(a) + text(b) + i8(0);
}

struct Physics : FlashTest {
    // The world is shared through Box2dUtility, so it is deleted here to keep its bodies out of
    // the next test.
    ~Physics() override { Box2dUtility::deleteWorld(&world); }

    void build(const List& library, const List& elements) {
        doc = open(library, still(elements));
        doc->initWorld(world);
    }
    // 60 steps make one second.
    void run(int steps) {
        for (int i = 0; i < steps; ++i)
            doc->runBox2d(1 / 60.0F, world);
    }
    // The symbol has to exist and to be a body, because the result of the look-up is dereferenced
    // at once.
    b2Body* bodyOf(const std::string& name) const {
        return dynamic_cast<BodySymbol&>(*doc->findSymbol(name)).getBody();
    }

    b2World& world = *Box2dUtility::getWorld();
    FlashItem* doc = nullptr;
};

TEST_F(Physics, BodiesFallOntoEachOtherAndTheirSymbolsFollow) {
    build({square()}, {instance(0, {.name = "low", .at = {300, 100}, .classRecord = body(b2_dynamicBody)}),
                       instance(0, {.name = "high", .at = {300, 400}, .classRecord = body(b2_dynamicBody)})});
    SymbolItem* low = doc->findSymbol("low");
    // After five seconds the squares of 100 units lie still: the lower one with its centre at 50,
    // the upper one at 100 + 50 = 150.
    run(300);
    EXPECT_TRUE(isAt(low->getPosition(), {300, 50}, 3));
    EXPECT_TRUE(isAt(doc->findSymbol("high")->getPosition(), {300, 150}, 3));
    EXPECT_THAT(doc->isColideWithObstacle(low), ElementsAre(doc->findSymbol("high")));
    EXPECT_TRUE(Box2dUtility::isBodyContect(bodyOf("low"), Box2dUtility::getWorldBody()));

    // Moving the document takes the bodies along: 300 + 64 = 364 units, which the body stores in
    // metres.
    doc->setPosition(64, 0);
    EXPECT_NEAR(bodyOf("low")->GetPosition().x * 32, 364, 3);
    auto* canvas = engine::make<engine::DrawNode>();
    DebugDrawer::shared().setCanvas(canvas);
    world.DebugDraw();
    EXPECT_FALSE(canvas->triangles().empty());

    doc->removeFromParent();
    EXPECT_EQ(Box2dUtility::getActivityCount(), 1);
    // The bodies leave the world with the next step. One body stays behind where there were two
    // squares and the body of the world.
    step();
    EXPECT_EQ(world.GetBodyCount(), 1);
}

TEST_F(Physics, EveryKindOfJointIsBuiltIfBothItsBodiesExist) {
    const Bytes revolute = i8(6) + f32(-1, 2) + i8(1) + f32(0, 0) + i8(0);
    // An expected e_unknownJoint means that no joint is made: for kind 2, for a name without a
    // body, and for a body tied to itself. The name "null" does give a joint.
    const std::tuple<Bytes, std::string, b2JointType> cases[] = {
        {i8(1) + f32(4, 0.5), "post", e_distanceJoint},
        {i8(3), "post", e_mouseJoint},
        {i8(4) + f32(1, 5, 2, -2) + i8(1) + f32(1) + i8(1), "post", e_prismaticJoint},
        {i8(5), "post", e_pulleyJoint},
        {i8(7), "null", e_weldJoint},
        {i8(8), "post", e_frictionJoint},
        {i8(2), "post", e_unknownJoint},
        {i8(7), "absent", e_unknownJoint},
        {i8(7), "bob", e_unknownJoint},
        {revolute, "post", e_revoluteJoint},
    };
    JointSymbol* symbol = nullptr;
    for (const auto& [values, other, type] : cases) {
        // The former document has to go, and a step has to pass, before bodies with the same names
        // are built.
        if (doc) doc->removeFromParent();
        step();
        build({square()},
              {instance(0, {.name = "bob", .at = {400, 600}, .classRecord = body(b2_dynamicBody)}),
               instance(0, {.name = "post", .at = {200, 600}, .classRecord = body(b2_staticBody)}),
               instance(0, {.name = "j", .at = {200, 600}, .classRecord = joint(values, "bob", other)})});
        symbol = dynamic_cast<JointSymbol*>(doc->findSymbol("j"));
        EXPECT_EQ(symbol->getJoint() ? symbol->getJoint()->GetType() : e_unknownJoint, type);
        run(60);
    }
    // Bob started 200 units from the post and has swung down, yet the joint keeps that distance.
    EXPECT_NEAR(doc->findSymbol("bob")->getPosition().distanceTo({200, 600}), 200, 2);
    EXPECT_LT(doc->findSymbol("bob")->getPositionY(), 550);
    symbol->setMirrorX(true);
    // Mirroring swaps and negates the limits: -1 to 2 becomes -2 to 1.
    EXPECT_EQ(static_cast<b2RevoluteJoint*>(symbol->getJoint())->GetLowerLimit(), -2);

    // After a world with other measures has been requested, the symbols return null instead of
    // their former joint and body.
    Box2dUtility::getWorld(100, 100, 0, 0);
    EXPECT_EQ(symbol->getJoint(), nullptr);
    EXPECT_EQ(bodyOf("bob"), nullptr);
}

TEST_F(Physics, PolygonsAndFixtureSymbolsShapeABodyAndDegenerateOnesAreRefused) {
    expectError("degenerate polygon");
    // Four polygons: a proper triangle, three points on one line, one with two points only, and
    // one with a repeated point. The last three are refused one by one, and the first is still
    // used.
    const Bytes polygons = i8(1) + i8(4) + i8(3) + f32(0, 0, 64, 0, 0, -32) +  // sound
                           i8(3) + f32(0, 0, 10, 10, 20, 20) + i8(2) + f32(0, 0, 5, 5) + i8(3) +
                           f32(0, 0, 0, 0, 9, 0);
    const Bytes fixture = i8(7) + i16(8) + f32(1, 0) + i16(0) + i8(1) + i16(-1) + f32(0);
    build({square(), clip(still({instance(0, {.at = {100, 0}, .classRecord = fixture})}))},
          {instance(1, {.name = "b", .at = {300, 300}, .classRecord = body(b2_dynamicBody, polygons)})});
    EXPECT_EQ(timesLogged("degenerate polygon"), 3);
    b2Body* made = bodyOf("b");
    EXPECT_NEAR(Box2dUtility::getBodySize(made).width, 200, 0.1);
    EXPECT_TRUE(Box2dUtility::isHasCategoryBits(made, 8));
    EXPECT_TRUE(Box2dUtility::isColideBody(made, 310, 310, 180, 80));

    doc->findSymbol("b")->setMirrorX(true);
    // The body is 200 units wide, so mirrored it reaches from about 100 to its position at 300.
    EXPECT_NEAR(Box2dUtility::getBodyAABB(made).lowerBound.x * 32, 100, 0.1);
    Box2dUtility::resizeBodySize(made, 10, 20);
    EXPECT_EQ(Box2dUtility::getBodySize(made), engine::Size(10, 20));
}

TEST_F(Physics, ASpeckFarFromItsBodyIsRefused) {
    expectError("degenerate polygon");
    // The triangle has legs of 2 units, 0.0625 m, and is refused at each of these distances. As
    // the body has no other shape, it is left without a fixture.
    for (const float x : {3000.0F, 6000.0F, 30000.0F}) {
        const Bytes speck = i8(1) + i8(1) + i8(3) + f32(x, x / 9, x + 2, x / 9, x, x / 9 + 2);
        build({square()}, {instance(0, {.name = "b", .classRecord = body(b2_dynamicBody, speck)})});
        EXPECT_EQ(bodyOf("b")->GetFixtureList(), nullptr);
    }
}

}  // namespace
}  // namespace flash
