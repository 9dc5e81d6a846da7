#pragma once

#include <string>
#include <vector>

#include "Engine/Render/Blend.h"
#include "Engine/Scene/Node.h"
#include "flash/Batch/MarksChanges.h"
#include "flash/Color/FColor.h"

namespace engine {
class ShaderProgram;
class Texture;
}  // namespace engine

namespace flash {

class BmpItem;

/// How the document tree wants something drawn at the place that is being visited.
struct Paint {
    engine::BlendFunc blend;
    FColor color;         ///< the displayed transform of the nearest timeline
    bool shaded = false;  ///< whether that or one above it draws through the colour shader
};

/// The base of every timeline: a named node whose colour transform and blend mode hold for all below it.
///
/// Multipliers reach the children as the engine's cascading colour and opacity. Offsets show only below a
/// node that has called `initShader`. A node for which the file names an atlas is a batch: it keeps the
/// corners of that atlas's bitmaps below it, and works them out anew only for those that have moved in it.
class FlashColorBatchNode : public MarksChanges<FlashColorBatchNode, engine::Node> {
public:
    static constexpr const char* kNoBatch = "null";
    /// For finding faults: batched bitmaps are drawn like all others.
    static inline bool debug = false;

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
    /// Colours reach the screen premultiplied by their alpha, the colour shader's uniforms included, and
    /// that cannot be switched off.
    static constexpr bool isOpacityModifyRGB() { return true; }
    static void setOpacityModifyRGB(bool /*premultiplies*/) {}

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
    /// Whether the node's batch holds a bitmap.
    bool isbatch() const { return !batched_.empty(); }
    /// Takes a descendant into the batch: a bitmap of the node's atlas, or all those of a symbol.
    void addBatchChild(engine::Node* node);
    void removeAllBatch();
    /// Empties the batch, and lets each child that names an atlas take its own bitmaps.
    void reloadBatchToChild();
    /// The same, for good.
    void stopBatching();
    /// Has the batched bitmaps below the node placed anew before they are next drawn.
    void setDirty() {
        if (!subtreeIsMarked_) markSubtree(*this);
    }

    void visit(engine::Renderer& renderer) override;

protected:
    void setBatch(std::string textureName, engine::Texture* texture);
    virtual bool isDocument() const { return false; }

private:
    friend class BmpItem;

    static void markSubtree(engine::Node& node);
    /// The displayed transform that cascades down to this node, through clip nodes and table cells.
    const FColor& inheritedTransform() const;

    // What a visit reads comes first, next to the node's own fields.
    std::vector<BmpItem*> batched_;
    FColor displayed_;
    engine::BlendFunc blend_;
    bool usesShader_ = false;
    bool subtreeIsMarked_ = true;  // only a batched bitmap clears it, so trees without one are never walked
    FColor own_;
    std::string name_;
    std::string batchTextureName_ = kNoBatch;
    engine::Ref<engine::Texture> texture_;
};

}  // namespace flash
