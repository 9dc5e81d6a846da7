#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <initializer_list>

#include "Engine/Base/Geometry.h"

namespace engine {
class Node;
}

/// Worlds with a boundary, and queries and changes on bodies. Lengths are design units unless they are
/// Box2D's own types, which are in metres.
///
/// The user data of a body, fixture or joint is a node, or nothing. Destroy bodies and worlds through this
/// class, so that the symbols of documents hear of it.
class Box2dUtility {
public:
    static constexpr float STD_PTM_RATIO = 32;
    static inline const b2Vec2 STD_GRAVITY{0, -10};

    static float getb2Value(float length) { return length / STD_PTM_RATIO; }
    static b2Vec2 getb2vec(float x, float y) { return {getb2Value(x), getb2Value(y)}; }
    static b2Vec2 getb2vec(engine::Point point) { return getb2vec(point.x, point.y); }
    static engine::Point toPoint(b2Vec2 metres) { return engine::Point(metres.x, metres.y) * STD_PTM_RATIO; }
    /// Where the body is, in the space of the node's parent.
    static engine::Point positionInParent(const b2Body& body, const engine::Node& node);

    static std::uintptr_t userDataOf(engine::Node* node) { return reinterpret_cast<std::uintptr_t>(node); }
    template <class Holder>
    static engine::Node* nodeOf(Holder* holder) {
        return reinterpret_cast<engine::Node*>(holder->GetUserData().pointer);
    }

    // Worlds.
    /// A new world with a boundary, which the caller ends with `deleteWorld`.
    static b2World* createWorld(float width, float height, float marginX, float marginY);
    /// Four walls around the area and its margins. The floor stays at 0, so all the vertical margin is above.
    static b2Body* createWorldBody(b2World& world, float width, float height, float marginX, float marginY);
    /// The shared world. Asking for another size empties it.
    static b2World* getWorld(float width, float height, float marginX, float marginY);
    /// The shared world; as large as the window if it has to be made.
    static b2World* getWorld();
    static void deleteWorld(b2World* world);
    static void destroyBody(b2Body* body);
    /// The boundary, which is the body that was made first.
    static b2Body* getWorldBody(b2World& world = *getWorld());
    static int getActivityCount();

    // Queries.
    static engine::Size getBodySize(const b2Body* body);
    static b2AABB getBodyAABB(const b2Body* body);
    /// Whether the rectangle lies inside the body's bounding box.
    static bool isColideBody(const b2Body* body, float x, float y, float width, float height);
    /// Whether the bounding boxes overlap.
    static bool isColideBody(const b2Body* body, const b2Body* other);
    static bool isBodyContect(const b2Body* body, const b2Body* other);
    static int getBodyGroupIndex(const b2Body* body);
    /// `examined` gets the last category that was looked at.
    static bool isHasSomeCategoryBits(const b2Body* body, int& examined,
                                      std::initializer_list<int> categories);
    static bool isHasCategoryBits(const b2Body* body, int category);

    // Changes.
    static void setBodyPosition(b2Body* body, float x, float y);
    static void setBodyAngle(b2Body* body, float degrees);
    /// Moves the first body there, and the second along with it.
    static void setJointPosition(b2Joint* joint, float x, float y, bool wake);
    static void resetBodyDensity(b2Body* body, float density);
    static void resetBodyFriction(b2Body* body, float friction);
    static void setBodyCategoryBits(b2Body* body, std::uint16_t bits);
    static void setBodyMaskBits(b2Body* body, std::uint16_t bits);
    static void setBodyGroupIndex(b2Body* body, std::int16_t group);
    /// Replaces the fixtures by one box with the properties of the last.
    static void resizeBodySize(b2Body* body, float width, float height);
};
