#pragma once

#include <box2d/box2d.h>

#include <optional>

#include "flash/SymbolItem.h"

namespace flash {

/// A symbol that stands for a rigid body. It is an ordinary symbol until `FlashItem::initWorld`.
///
/// The body is enabled only while the symbol is on the scene, and is destroyed with it. So the world must
/// outlive the symbol, or be ended through `Box2dUtility`.
class BodySymbol : public SymbolItem {
public:
    BodySymbol(const SymbolItem& librarySymbol, DocumentReader& reader);
    BodySymbol(const BodySymbol& other);
    ~BodySymbol() override;

    BodySymbol* copy() const override;

    /// Null while there is no world.
    b2Body* getBody() const { return body_; }
    void initBody(b2World& world);
    /// The body is being destroyed.
    void forgetBody() { body_ = nullptr; }
    void setActive(bool active);

    /// Builds the fixtures anew from the symbol's present scale, with those of its fixture symbols.
    void resetBodyShape();
    std::optional<b2PolygonShape> getBodyShape(std::size_t index) const;
    /// An outline in the space of `node` as a polygon of the body; nothing, and logged, when it is
    /// degenerate.
    std::optional<b2PolygonShape> polygonOf(const Node& node,
                                            const std::vector<engine::Point>& outline) const;
    /// The box about the origin with the whole halves of that size.
    static std::vector<engine::Point> boxOutline(engine::Size size);

    /// Moves the symbol to where its body is.
    void setBodyTransfrom();
    /// Moves the body to where the symbol is.
    void moveBody();
    b2Vec2 converToBodyPos() const;
    float converToBodyRotation() const;

    using SymbolItem::setPosition;
    void setPosition(engine::Point position) override;
    void setRotation(float degrees) override;
    void setMirrorX(bool mirrored) override;
    void setMirrorY(bool mirrored) override;
    void setParent(Node* parent) override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

private:
    void readDefinitions(DocumentReader& reader);
    void readOutlines(DocumentReader& reader);
    void putToSleep();

    b2BodyDef bodyDef_;
    b2FixtureDef fixtureDef_;
    std::vector<std::vector<engine::Point>> outlines_;
    b2Body* body_ = nullptr;
    bool active_ = true;
};

}  // namespace flash
