/*
 * Turns each timeline's own colour transform into a displayed one and offers it to whatever is
 * drawn below. A changed transform is combined with that of the nearest timeline above and pushed
 * down to the children, which combine theirs in turn. A visit then puts the displayed transform,
 * blend mode and shader flag into one shared paint, which elements read while they draw, and puts
 * back the former paint afterwards.
 */
#include "flash/Color/FlashColorBatchNode.h"

#include "Engine/Render/ShaderProgram.h"
#include "flash/Elements/BmpItem.h"
#include "flash/Format/ComboImage.h"

namespace flash {

using engine::Node;

namespace {

constexpr const char* kShaderKey = "SymbolShader";
constexpr const char* kMultiplierUniform = "u_fragmentColor";
constexpr const char* kOffsetUniform = "u_color";

Paint paint;

engine::ShaderProgram* symbolShader() {
    engine::ShaderCache& cache = engine::ShaderCache::shared();
    if (engine::ShaderProgram* program = cache.find(kShaderKey)) return program;
    cache.add(kShaderKey, engine::ShaderProgram::createColorTransform(kMultiplierUniform, kOffsetUniform));
    return cache.find(kShaderKey);
}

// The multiplier is scaled by the displayed level that the engine passes down. The own offset is
// scaled by the upper multiplier before the upper offset is added: 100 below a half multiplier and
// an offset of 20 becomes 100 / 2 + 20 = 70.
FColor::Channel compose(FColor::Channel own, FColor::Channel above, std::uint8_t levelAbove) {
    return {engine::multiplyChannels(own.multiplier, levelAbove),
            clampOffset(own.offset * above.multiplier / FColor::kFull + above.offset)};
}

}  // namespace

FlashColorBatchNode::FlashColorBatchNode() = default;

FlashColorBatchNode::FlashColorBatchNode(const FlashColorBatchNode& other)
    : MarksChanges(),
      displayed_(other.displayed_),
      blend_(other.blend_),
      usesShader_(other.usesShader_),
      own_(other.own_),
      name_(other.name_),
      batchTextureName_(other.batchTextureName_),
      texture_(other.texture_) {}

// The batch is emptied first, because its bitmaps point back here with raw pointers. The texture
// reference is still held when the cache is asked.
FlashColorBatchNode::~FlashColorBatchNode() {
    removeAllBatch();
    uncacheIfLastUser(texture_);
}

engine::Size FlashColorBatchNode::getRealSize() const {
    return {getContentSize().width * getScaleX(), getContentSize().height * getScaleY()};
}

void FlashColorBatchNode::setColorTransform(const FColor& color) {
    const FColor before = std::exchange(own_, color);
    const Node* parent = getParent();
    // Opacity and colour cascade separately, so the children are walked only for the half that
    // changed.
    if (before.alpha != color.alpha) {
        const bool inherits = parent && parent->isCascadeOpacityEnabled();
        updateDisplayedOpacity(inherits ? parent->getDisplayedOpacity() : engine::kOpaque);
    }
    if (before.red != color.red || before.green != color.green || before.blue != color.blue) {
        const bool inherits = parent && parent->isCascadeColorEnabled();
        updateDisplayedColor(inherits ? parent->getDisplayedColor() : engine::kWhite);
    }
}

void FlashColorBatchNode::setColor(engine::Color color) {
    FColor transform = own_;
    transform.setColor(color);
    setColorTransform(transform);
}

void FlashColorBatchNode::setOpacity(std::uint8_t opacity) {
    FColor transform = own_;
    transform.setOpacity(opacity);
    setColorTransform(transform);
}

const FColor& FlashColorBatchNode::inheritedTransform() const {
    static constexpr FColor kIdentity;
    // Nodes that are no timelines are passed over as long as they cascade colour. The first one
    // that does not ends the search.
    for (const Node* above = getParent(); above && above->isCascadeColorEnabled();
         above = above->getParent()) {
        if (const auto* colored = dynamic_cast<const FlashColorBatchNode*>(above)) return colored->displayed_;
    }
    return kIdentity;
}

void FlashColorBatchNode::updateDisplayedColor(engine::Color parentColor) {
    const FColor& above = inheritedTransform();
    displayed_.red = compose(own_.red, above.red, parentColor.r);
    displayed_.green = compose(own_.green, above.green, parentColor.g);
    displayed_.blue = compose(own_.blue, above.blue, parentColor.b);
    // The children read displayed_ through inheritedTransform, so all three channels must be set
    // before this loop.
    for (Node* child : getChildren())
        child->updateDisplayedColor(displayed_.getColor());
}

void FlashColorBatchNode::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    displayed_.alpha = compose(own_.alpha, inheritedTransform().alpha, parentOpacity);
    for (Node* child : getChildren())
        child->updateDisplayedOpacity(displayed_.getOpacity());
}

FlashColorBatchNode* FlashColorBatchNode::findShader(const Node* node) {
    auto* above = ancestorOf<FlashColorBatchNode>(*node);
    return !above || above->usesShader_ ? above : findShader(above);
}

const Paint& FlashColorBatchNode::currentPaint() {
    return paint;
}

engine::ShaderProgram* FlashColorBatchNode::useMyShader() {
    const FColor& color = paint.color;
    if (!paint.shaded || !color.hasOffset()) return nullptr;

    const float premultiplier = static_cast<float>(color.alpha.multiplier) / FColor::kFull;
    // Offsets are divided by 255 and premultiplied by the alpha multiplier: 51 at half alpha
    // becomes 51 * 0.5 / 255 = 0.1.
    const auto offset = [premultiplier](FColor::Channel channel) {
        return channel.offset * premultiplier / 255;
    };
    engine::ShaderProgram* program = symbolShader();
    program->setUniform(kMultiplierUniform, {1, 1, 1, 1});  // the vertex colours carry the multipliers
    program->setUniform(kOffsetUniform,
                        {offset(color.red), offset(color.green), offset(color.blue), offset(color.alpha)});
    return program;
}

void FlashColorBatchNode::visit(engine::Renderer& renderer) {
    if (!isVisible()) return;
    // The corners must be current before Node::visit reaches the bitmaps, which draw from them.
    for (BmpItem* bitmap : batched_)
        bitmap->updateTransform();

    const Paint outer = paint;
    // A normal blend mode leaves the outer one in force, whereas the colour is replaced outright,
    // since displayed_ already includes the ancestors.
    if (blend_ != engine::kBlendNormal) paint.blend = blend_;
    paint.color = displayed_;
    paint.shaded = usesShader_ || outer.shaded;
    Node::visit(renderer);
    paint = outer;
}

engine::Texture* FlashColorBatchNode::getTexture() const {
    return texture_;
}

}  // namespace flash
