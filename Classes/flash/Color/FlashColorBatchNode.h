#pragma once

#include <string>

#include "Engine/Render/Blend.h"
#include "Engine/Scene/Node.h"
#include "flash/Color/FColor.h"

namespace engine {
class ShaderProgram;
class Texture;
}  // namespace engine

namespace flash {

/// How the document tree wants something drawn at the place that is being visited.
struct Paint {
    engine::BlendFunc blend;
    FColor color;         ///< the displayed transform of the nearest timeline
    bool shaded = false;  ///< whether that or one above it draws through the colour shader
};

/// The base of every timeline: a named node whose colour transform and blend mode hold for all below it.
///
/// Multipliers reach the children as the engine's cascading colour and opacity. Offsets show only below a
/// node that has called `initShader`. Quads are batched by the renderer, which joins neighbours from one
/// atlas across nodes and documents; the batch texture only records which atlas the file names for a node.
class FlashColorBatchNode : public engine::Node {
public:
    static constexpr const char* kNoBatch = "null";

    FlashColorBatchNode();
    FlashColorBatchNode(const FlashColorBatchNode& other);
    ~FlashColorBatchNode() override;

    /// The instance name; for a document, its file name.
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    /// The content size times the scale.
    engine::Size getRealSize() const;

    const FColor& getColorTransform() const { return own_; }
    void setColorTransform(const FColor& color);
    /// The node's own transform followed by those of its ancestors.
    const FColor& getDisplayedColorTransform() const { return displayed_; }

    engine::Color getColor() const override { return own_.getColor(); }
    engine::Color getDisplayedColor() const override { return displayed_.getColor(); }
    void setColor(engine::Color color) override;
    void updateDisplayedColor(engine::Color parentColor) override;
    bool isCascadeColorEnabled() const override { return true; }

    std::uint8_t getOpacity() const override { return own_.getOpacity(); }
    std::uint8_t getDisplayedOpacity() const override { return displayed_.getOpacity(); }
    void setOpacity(std::uint8_t opacity) override;
    void updateDisplayedOpacity(std::uint8_t parentOpacity) override;
    bool isCascadeOpacityEnabled() const override { return true; }

    engine::BlendFunc getBlendFunc() const { return blend_; }
    void setBlendFunc(engine::BlendFunc blend) { blend_ = blend; }

    /// Has everything below the node drawn through the colour shader.
    void initShader() { usesShader_ = true; }
    /// The nearest ancestor that draws through the colour shader, or null.
    static FlashColorBatchNode* findShader(const engine::Node* node);
    /// Valid during a visit.
    static const Paint& currentPaint();
    /// During a visit: the colour shader, set up for the current paint; null when the standard one will do.
    static engine::ShaderProgram* useMyShader();

    const std::string& getBatchTextureName() const { return batchTextureName_; }
    /// Null when the file names no atlas for the node.
    engine::Texture* getTexture() const;
    /// The outermost batching node among this one and its ancestors in the document, or null.
    FlashColorBatchNode* haveBatchNode() { return outermostBatch(nullptr, false); }
    /// The same, but looks no further than the first ancestor that is hidden.
    FlashColorBatchNode* haveBatchNodeWithVisible() { return outermostBatch(nullptr, true); }
    /// The same, among the nodes that batch `texture` unless that is null.
    FlashColorBatchNode* outermostBatch(const engine::Texture* texture, bool visibleOnly);
    /// Whether a bitmap on the scene belongs to this node's batch.
    bool isbatch();
    void stopBatching() { batchTextureName_ = kNoBatch; }

    void visit(engine::Renderer& renderer) override;

protected:
    void setBatch(std::string textureName, engine::Texture* texture);
    virtual bool isDocument() const { return false; }

private:
    /// The displayed transform that cascades down to this node, through clip nodes and table cells.
    const FColor& inheritedTransform() const;

    std::string name_;
    std::string batchTextureName_ = kNoBatch;
    engine::Ref<engine::Texture> texture_;
    FColor own_, displayed_;
    engine::BlendFunc blend_;
    bool usesShader_ = false;
};

}  // namespace flash
