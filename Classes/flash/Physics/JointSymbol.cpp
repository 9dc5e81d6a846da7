/*
 * Reads the description of a joint from a document and builds the Box2D joint from it once both
 * bodies exist. `initJoint` finds the bodies by their paths, and `createJoint` fills in the
 * definition for the kind. The symbol holds a plain pointer to the joint, which Box2D owns, so
 * `forgetJoint` has to be called when the joint goes away with a body.
 */
#include "flash/Physics/JointSymbol.h"

#include <algorithm>

#include "flash/FlashItem.h"
#include "flash/Format/DocumentReader.h"
#include "flash/Lookup.h"
#include "flash/Physics/BodySymbol.h"
#include "flash/Physics/Box2dUtility.h"

namespace flash {

namespace {

constexpr int kPivotTag = 1999;

}  // namespace

// The kind comes first and decides which values follow; the two paths and the collision flag close
// each description. Kinds without values of their own go straight to the paths.
JointDef JointDef::read(DocumentReader& reader) {
    JointDef joint;
    const auto readLimits = [&] {
        joint.lower = reader.readReal();
        // Keeps the limits in order, as Box2D requires: a lower limit of 2 with an upper of 1
        // becomes 2 and 2.
        joint.upper = std::max(joint.lower, reader.readReal());
        joint.limited = reader.readBoolean();
    };
    const auto readMotor = [&] {
        joint.motorSpeed = reader.readReal();
        joint.motorised = reader.readBoolean();
    };

    joint.kind = static_cast<Kind>(reader.readChar());
    if (joint.kind == Kind::Distance) {
        joint.frequency = reader.readMagnitude();
        joint.dampingRatio = reader.readMagnitude();
    } else if (joint.kind == Kind::Prismatic) {
        joint.axisX = reader.readReal();
        joint.motorStrength = reader.readMagnitude();
        readLimits();
        readMotor();
    } else if (joint.kind == Kind::Revolute) {
        // Here the limits precede the motor strength, while a prismatic joint has them the other
        // way round.
        readLimits();
        joint.motorStrength = reader.readMagnitude();
        readMotor();
    }
    joint.pathA = reader.readUTF();
    joint.pathB = reader.readUTF();
    joint.collideConnected = reader.readBoolean();
    return joint;
}

JointSymbol::JointSymbol(const SymbolItem& librarySymbol, DocumentReader& reader)
    : SymbolItem(librarySymbol), definition_(JointDef::read(reader)) {}

JointSymbol::~JointSymbol() {
    destroyJoint();
}

void JointSymbol::destroyJoint() {
    // The world is reached through the joint's body, so both must still be alive. If a body was
    // destroyed through `Box2dUtility`, the pointer is already null and nothing happens.
    if (b2Joint* joint = std::exchange(joint_, nullptr)) joint->GetBodyA()->GetWorld()->DestroyJoint(joint);
}

void JointSymbol::initJoint(b2World& world) {
    // Makes the call repeatable: the former joint is removed first, and the symbol is left without
    // one if a body cannot be found.
    destroyJoint();
    FlashItem* document = getFlashItem();
    if (!document) return;

    const OptionalLookup optional;
    auto* symbolA = dynamic_cast<BodySymbol*>(document->findSymbol(definition_.pathA));
    const auto* symbolB = dynamic_cast<BodySymbol*>(document->findSymbol(definition_.pathB));
    b2Body* a = symbolA ? symbolA->getBody() : nullptr;
    b2Body* b = definition_.pathB == "null" ? Box2dUtility::getWorldBody(world)
                : symbolB                   ? symbolB->getBody()
                                            : nullptr;
    // Box2D does not allow a joint between a body and itself.
    if (a && b && a != b) joint_ = createJoint(world, *symbolA, a, b);
}

// The first call stores the symbol's world position in the space of `nodeA`; later calls return
// wherever that spot has moved to, in metres.
b2Vec2 JointSymbol::pivotOn(Node& nodeA) {
    // Kept under the body's node, so that a joint that is built again finds the same spot of a moved body.
    if (!pivot_) {
        pivot_ = engine::make<Node>();
        pivot_->setPosition(nodeA.toLocal(getWorldPosition()));
        nodeA.addChild(pivot_, 1, kPivotTag);
    }
    return Box2dUtility::getb2vec(pivot_->toWorld({}));
}

b2Joint* JointSymbol::createJoint(b2World& world, Node& nodeA, b2Body* a, b2Body* b) {
    const JointDef& joint = definition_;
    // Fills in what all kinds share. The user data lets `Box2dUtility::destroyBody` find this
    // symbol from the joint.
    const auto create = [&](b2JointDef&& definition) {
        definition.bodyA = a;
        definition.bodyB = b;
        definition.collideConnected = joint.collideConnected;
        definition.userData.pointer = Box2dUtility::userDataOf(this);
        return world.CreateJoint(&definition);
    };
    // Stiffness and damping depend on the masses, so the bodies need their fixtures by now. Two
    // bodies of 2 kg count as 1 kg; 5 Hz and a ratio of 0.7 then give a stiffness of about 987 and
    // a damping of about 44.
    const auto withSpring = [&](auto definition) {
        b2LinearStiffness(definition.stiffness, definition.damping, joint.frequency, joint.dampingRatio, a,
                          b);
        return definition;
    };
    const auto withMotor = [&](auto definition) {
        definition.enableLimit = joint.limited;
        definition.enableMotor = joint.motorised;
        definition.motorSpeed = joint.motorSpeed;
        return definition;
    };

    switch (joint.kind) {
        case JointDef::Kind::Distance: {
            b2DistanceJointDef distance;
            distance.Initialize(a, b, a->GetPosition(), b->GetPosition());
            // `Initialize` sets both length limits to the present distance, which would hold the
            // bodies there rigidly.
            if (joint.frequency > 0) {  // a spring needs room to stretch
                distance.minLength = 0;
                distance.maxLength = b2_maxFloat;
            }
            return create(withSpring(distance));
        }
        case JointDef::Kind::Prismatic: {
            b2Vec2 axis = b->GetPosition();
            if (axis.Normalize() == 0) axis.Set(joint.axisX < 0 ? -1 : 1, 0);
            b2PrismaticJointDef prismatic;
            prismatic.Initialize(a, b, a->GetPosition(), axis);
            prismatic.lowerTranslation = joint.lower;
            prismatic.upperTranslation = joint.upper;
            prismatic.maxMotorForce = joint.motorStrength;
            return create(withMotor(prismatic));
        }
        case JointDef::Kind::Revolute: {
            b2RevoluteJointDef revolute;
            revolute.Initialize(a, b, pivotOn(nodeA));
            // Passed on as read, so these are in radians. The motor strength is a torque here, but
            // a force for a prismatic joint.
            revolute.lowerAngle = joint.lower;
            revolute.upperAngle = joint.upper;
            revolute.maxMotorTorque = joint.motorStrength;
            return create(withMotor(revolute));
        }
        case JointDef::Kind::Weld: {
            b2WeldJointDef weld;
            // Uses the symbol's present position, without a stored pivot, since the weld fixes the
            // bodies as they stand now.
            weld.Initialize(a, b, Box2dUtility::getb2vec(getWorldPosition()));
            return create(std::move(weld));
        }
        case JointDef::Kind::Mouse: return create(withSpring(b2MouseJointDef()));
        case JointDef::Kind::Pulley: return create(b2PulleyJointDef());
        case JointDef::Kind::Friction: return create(b2FrictionJointDef());
        // No kind, or a number without an enumerator, leaves the symbol without a joint.
        default: return nullptr;
    }
}

void JointSymbol::setMirrorX(bool mirrored) {
    // Compared before the base class takes over the new value. Setting the same value again must
    // not flip the limits, and mirroring on both axes cancels out.
    if (mirrored != isMirrorX()) mirrorLimits();
    SymbolItem::setMirrorX(mirrored);
}

void JointSymbol::setMirrorY(bool mirrored) {
    if (mirrored != isMirrorY()) mirrorLimits();
    SymbolItem::setMirrorY(mirrored);
}

void JointSymbol::mirrorLimits() {
    if (definition_.kind != JointDef::Kind::Revolute) return;
    // Negates and swaps, so the lower limit stays below the upper. From -0.5 and 1, the exchange
    // puts 0.5 into `upper` and returns 1, so `lower` becomes -1.
    definition_.lower = -std::exchange(definition_.upper, -definition_.lower);
    // A joint that already exists gets the new limits at once; later ones take them from the
    // definition.
    if (joint_) static_cast<b2RevoluteJoint*>(joint_)->SetLimits(definition_.lower, definition_.upper);
}

}  // namespace flash
