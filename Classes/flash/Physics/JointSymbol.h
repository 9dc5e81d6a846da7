#pragma once

#include <box2d/box2d.h>

#include "flash/SymbolItem.h"

namespace flash {

/// A joint as a document describes it. Which of the values count depends on its kind.
struct JointDef {
    enum class Kind {
        None = 0,
        Distance = 1,
        Mouse = 3,
        Prismatic = 4,
        Pulley = 5,
        Revolute = 6,
        Weld = 7,
        Friction = 8
    };

    Kind kind = Kind::None;
    float frequency = 5, dampingRatio = 0.7F;
    float axisX = 1;
    float lower = 0, upper = 0;  ///< angles or translations
    bool limited = false;
    float motorStrength = 0, motorSpeed = 0;
    bool motorised = false;
    std::string pathA, pathB;  ///< "null" as the second stands for the world's boundary
    bool collideConnected = false;

    static JointDef read(DocumentReader& reader);
};

/// A symbol that marks a joint between two body symbols. It is never seen.
class JointSymbol : public SymbolItem {
public:
    JointSymbol(const SymbolItem& librarySymbol, DocumentReader& reader);
    JointSymbol(const JointSymbol& other) : SymbolItem(other), definition_(other.definition_) {}
    ~JointSymbol() override;

    JointSymbol* copy() const override { return copyOf(*this); }

    /// Null until `initJoint`, and when a body is missing.
    b2Joint* getJoint() const { return joint_; }
    void initJoint(b2World& world);
    /// The joint is being destroyed.
    void forgetJoint() { joint_ = nullptr; }

    bool isVisible() const override { return false; }
    void setMirrorX(bool mirrored) override;
    void setMirrorY(bool mirrored) override;

private:
    b2Joint* createJoint(b2World& world, Node& nodeA, b2Body* a, b2Body* b);
    b2Vec2 pivotOn(Node& nodeA);
    void destroyJoint();
    void mirrorLimits();

    JointDef definition_;
    b2Joint* joint_ = nullptr;
    engine::WeakRef<Node> pivot_;
};

}  // namespace flash
