// How a document builds its bodies and joints, and follows them.
#include <algorithm>

#include "flash/FlashItem.h"
#include "flash/Physics/BodySymbol.h"
#include "flash/Physics/Box2dUtility.h"
#include "flash/Physics/JointSymbol.h"

namespace flash {

using engine::Node;

namespace {

// Compared with the time step. A longer one, as after a pause, is dropped whole and not split up.
constexpr float kLongestStep = 1;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 1;

}  // namespace

// Stores the body symbols for `moveBodiesAlong` as well as returning them.
std::vector<BodySymbol*> FlashItem::initWorld(b2World& world) {
    const std::vector<BodySymbol*> bodies = nodesOf<BodySymbol>(*this);
    bodies_.assign(bodies.begin(), bodies.end());
    hasWorld_ = true;
    for (BodySymbol* body : bodies)
        body->initBody(world);
    // Comes after all the bodies, because `initJoint` looks up the bodies of both its symbols and
    // makes no joint if one is missing.
    for (JointSymbol* joint : nodesOf<JointSymbol>(*this))
        joint->initJoint(world);
    return bodies;
}

void FlashItem::runBox2d(float step, b2World& world) {
    if (step > kLongestStep) return;
    world.Step(step, kVelocityIterations, kPositionIterations);
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        Node* node = Box2dUtility::nodeOf(body);
        // The boundary has no node, and sleeping or disabled bodies are not moved by the
        // simulation, so their nodes can stay where they are.
        if (!node || !body->IsAwake() || !body->IsEnabled()) continue;
        if (auto* symbol = dynamic_cast<BodySymbol*>(node)) {
            symbol->setBodyTransfrom();
        } else {
            // A plain node is placed from outside: the world position is brought into its parent's
            // space, and the angle changes sign because nodes turn the other way.
            node->setPosition(Box2dUtility::positionInParent(*body, *node));
            node->setRotation(-engine::toDegrees(body->GetAngle()));
        }
    }
}

// Considers contacts between two polygons only. A symbol that is no body symbol, or has no body
// yet, gives an empty list.
std::vector<Node*> FlashItem::isColideWithObstacle(SymbolItem* symbol) {
    const auto* bodySymbol = dynamic_cast<BodySymbol*>(symbol);
    if (!bodySymbol || !bodySymbol->getBody()) return {};

    std::vector<Node*> obstacles;
    for (b2ContactEdge* edge = bodySymbol->getBody()->GetContactList(); edge; edge = edge->next) {
        const b2Fixture* a = edge->contact->GetFixtureA();
        const b2Fixture* b = edge->contact->GetFixtureB();
        Node* node = Box2dUtility::nodeOf(edge->other);
        if (!node || a->GetType() != b2Shape::e_polygon || b->GetType() != b2Shape::e_polygon) continue;

        // Worked out here, since the contact of a sensor keeps no points.
        b2Manifold manifold;
        edge->contact->Evaluate(&manifold, a->GetBody()->GetTransform(), b->GetBody()->GetTransform());
        // A contact may exist while only the bounding boxes overlap; it then yields no points. Two
        // bodies can share several contacts, one for each pair of fixtures, so a node is added
        // once.
        if (manifold.pointCount > 0 && std::ranges::count(obstacles, node) == 0) obstacles.push_back(node);
    }
    return obstacles;
}

void FlashItem::moveBodiesAlong() {
    for (BodySymbol* body : bodies_)
        body->moveBody();
}

}  // namespace flash
