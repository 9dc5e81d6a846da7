// A timeline's layers, children and state.
#include "flash/MySpriteBatchNode.h"

#include "Engine/Input/Touch.h"
#include "Engine/Scene/Stage.h"
#include "flash/Elements/Shape.h"
#include "flash/FlashItem.h"
#include "flash/Format/DocumentReader.h"
#include "flash/TextItem.h"
#include "flash/Timeline/Layer.h"

namespace flash {

using engine::Node;
using engine::Point;

namespace {

constexpr int kSmallestLayerRecord = 11;
/// The screen for which aligned positions are given.
constexpr engine::Size kAlignmentReference{480, 320};

}  // namespace

// Defined here, like the destructor, because `std::unique_ptr<Layer>` needs the complete `Layer`,
// which the header only declares.
MySpriteBatchNode::MySpriteBatchNode() = default;

// Members not listed start at their defaults: the copy has no hit shape and no look-up caches, and
// its automatic start is still to come. `copyLayers` supplies the layers separately.
MySpriteBatchNode::MySpriteBatchNode(const MySpriteBatchNode& other)
    : FlashColorBatchNode(other),
      mirroredX_(other.mirroredX_),
      mirroredY_(other.mirroredY_),
      totalFrames_(other.totalFrames_),
      playback_(other.playback_),
      listeners_(other.listeners_),
      shown_(other.shown_),
      enabled_(other.enabled_) {}

MySpriteBatchNode::~MySpriteBatchNode() = default;

void MySpriteBatchNode::readTimeline(DocumentReader& reader) {
    const int layerCount = reader.readCount(kSmallestLayerRecord);
    // `readFrames` keeps 16 bits, so a stored 40000 arrives as -25536 and becomes 0 here.
    totalFrames_ = std::max(reader.readFrames(), 0);
    for (int index = 0; index < layerCount && !reader.failed(); ++index)
        layers_.push_back(std::make_unique<Layer>(*this, reader, index));
    setFrame(0);
}

void MySpriteBatchNode::copyLayers(const MySpriteBatchNode& other) {
    layers_.reserve(other.layers_.size());
    for (const auto& layer : other.layers_)
        layers_.push_back(std::make_unique<Layer>(*this, *layer));
    // The copy constructor has already taken over `playback_`, so this makes the new layers show
    // the frame that the original was at.
    setFrame(playback_.frame);
}

// Shared by the timeline's own elements and by `addChild`, which also lists symbols and text
// fields with the document.
void MySpriteBatchNode::attach(Node* child, int zOrder, int tag) {
    Node::addChild(child, zOrder, tag);
    // A node batches only as long as it holds nothing but symbols.
    FlashColorBatchNode* batch = haveBatchNode();
    if (batch && !dynamic_cast<SymbolItem*>(child)) batch->stopBatching();
}

void MySpriteBatchNode::addChild(Node* child, int zOrder, int tag) {
    attach(child, zOrder, tag);
    if (!dynamic_cast<SymbolItem*>(child) && !dynamic_cast<TextItem*>(child)) return;
    if (FlashItem* document = getFlashItem()) document->listNode(child);
}

void MySpriteBatchNode::removeChild(Node* child, bool cleanup) {
    auto* symbol = dynamic_cast<SymbolItem*>(child);
    // A symbol with another parent is left alone. For one of this node's own, the document and the
    // key frame must drop their entries before the base class lets the child go, which may free
    // it.
    if (symbol && symbol->getParent() == this) {
        if (FlashItem* document = symbol->getFlashItem()) document->unlistNode(symbol);
        if (Frame* keyFrame = symbol->getKeyFrame()) keyFrame->forget(symbol);
    }
    Node::removeChild(child, cleanup);
}

void MySpriteBatchNode::removeAllChildrenWithCleanup(bool cleanup) {
    removeAllBatch();
    Node::removeAllChildrenWithCleanup(cleanup);
}

void MySpriteBatchNode::setShow(bool shown) {
    // `std::exchange` yields the old value, so setting the same state again causes no redraw and
    // no notification.
    if (std::exchange(shown_, shown) == shown) return;
    setDirty();
    visibilityChanged();
}

Point MySpriteBatchNode::getTouchPoint(const engine::Touch& touch) {
    const Point upperLeft(0, engine::Stage::shared().size().height);
    // The upper left corner stays fixed. With a `winscale` of 0.5 and a height of 320, a touch at
    // (100, 120) becomes (50, 220): 200 below the top turns into 100.
    return touch.location * winscale + upperLeft * (1 - winscale);
}

void MySpriteBatchNode::setHitShape(Shape* shape) {
    hitShape_ = shape;
}

void MySpriteBatchNode::onEnter() {
    // Sounds and scripts of key frames start only on the scene.
    restingFrame_ = kNoFrame;
    Node::onEnter();
    scheduleUpdate();
    // A node that leaves the scene and comes back is not started again once `autoPlayed_` is set.
    if (!autoPlayed_) autoPlay();
}

void MySpriteBatchNode::onExit() {
    // During an update the listeners are still being told; the update lets them go afterwards.
    if (!updating_) listeners_.clear();
    restingFrame_ = kNoFrame;
    Node::onExit();
    unscheduleUpdate();
}

void MySpriteBatchNode::setEnable(bool enabled, std::uint8_t level) {
    enabled_ = enabled;
    setOpacity(level);
    setColor({level, level, level});
    // Off the scene, enabling resumes nothing here; the timers and actions are resumed only for a
    // running node.
    if (!enabled)
        pauseTimersAndActions();
    else if (isRunning())
        resumeTimersAndActions();
}

void MySpriteBatchNode::setEnables(const std::vector<Node*>& nodes, bool enabled,
                                   std::optional<std::uint8_t> opacity, std::optional<engine::Color> color) {
    for (Node* node : nodes) {
        // Goes first because `setEnable` resets opacity and colour to full, which would overwrite
        // the values given by the caller.
        if (auto* timeline = dynamic_cast<MySpriteBatchNode*>(node)) timeline->setEnable(enabled);
        if (opacity) node->setOpacity(*opacity);
        if (color) node->setColor(*color);
    }
}

void MySpriteBatchNode::setMirrorX(bool mirrored) {
    // The sign flips only on a change, so repeated calls do not undo the mirroring: a scale of 2
    // becomes -2 and stays so until `false` restores it.
    if (std::exchange(mirroredX_, mirrored) != mirrored) setScaleX(-getScaleX());
}

void MySpriteBatchNode::setMirrorY(bool mirrored) {
    if (std::exchange(mirroredY_, mirrored) != mirrored) setScaleY(-getScaleY());
}

Point MySpriteBatchNode::getWorldPosition() const {
    return getParent() ? getParent()->toWorld(getPosition()) : getPosition();
}

// Takes the present position as an offset on the reference screen and replaces it with the aligned
// one. A second call without `useOrigin` would therefore scale the result again as if it were an
// offset.
void MySpriteBatchNode::setAlignMent(int alignment, bool useOrigin) {
    const engine::Size window = engine::Stage::shared().size();
    const float scaleX = window.width / kAlignmentReference.width;
    const float scaleY = window.height / kAlignmentReference.height;
    const Point offset = useOrigin ? Point() : getPosition();

    // Columns run from left to right and rows from bottom to top, so 7 is column 1, row 2: the
    // middle of the top edge.
    const int column = alignment % 3;
    const int row = alignment >= 0 && alignment < 9 ? alignment / 3 : 1;
    // The middle column scales its x offset by height, so that a part there keeps its proportions.
    // In a window of 1136 by 640, alignment 7 with offset (10, -20) gives x = 568 + 10 * 2 = 588
    // and y = 640 - 20 * 2 = 600.
    setPosition(window.width * static_cast<float>(column) / 2 + offset.x * (column == 1 ? scaleY : scaleX),
                window.height * static_cast<float>(row) / 2 + offset.y * scaleY);
}

}  // namespace flash
