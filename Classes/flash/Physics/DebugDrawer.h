#pragma once

#include <box2d/box2d.h>

#include "Engine/Nodes/DrawNode.h"

namespace flash {

/// Draws what Box2D knows of a world. Give it a canvas in world space, then call the world's `DebugDraw`.
class DebugDrawer : public b2Draw {
public:
    static DebugDrawer& shared();

    void setCanvas(engine::DrawNode* canvas) { canvas_ = canvas; }

    void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                         const b2Color& color) override;
    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override;
    void DrawTransform(const b2Transform& transform) override;
    void DrawPoint(const b2Vec2& point, float size, const b2Color& color) override;

private:
    DebugDrawer();

    void drawOutline(std::span<const b2Vec2> vertices, const b2Color& color, bool filled);

    engine::WeakRef<engine::DrawNode> canvas_;
};

}  // namespace flash
