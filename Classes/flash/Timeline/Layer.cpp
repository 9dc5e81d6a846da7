/*
 * Builds one row of a timeline from a document or from another row, and passes the current frame
 * on to its key frames. A mask row hangs a single clip node in the owner's tree, and setFrame
 * hands it the element of whichever key frame is shown. Masked rows look that clip node up through
 * the owner's list of layers, so a mask has to be placed before the rows it cuts.
 */
#include "flash/Timeline/Layer.h"

#include <algorithm>

#include "flash/Elements/MyClipNode.h"
#include "flash/Format/DocumentReader.h"
#include "flash/MySpriteBatchNode.h"

namespace flash {

namespace {

constexpr int kSmallestKeyFrameRecord = 18;

}  // namespace

Layer::Layer(MySpriteBatchNode& owner, DocumentReader& reader, int index)
    : owner_(owner), name_(reader.readUTF()), index_(index) {
    const auto type = static_cast<Type>(reader.readChar());
    // Any other value leaves the row Plain: 3 gives Mask and 4 gives Masked, but 1 or 7 is read
    // and dropped.
    if (type == Type::Mask || type == Type::Masked) type_ = type;
    extraValue_ = reader.readFrames();
    for (int left = reader.readCount(kSmallestKeyFrameRecord); left > 0 && !reader.failed(); --left)
        keyFrames_.push_back(std::make_unique<Frame>(owner, reader, *this));
}

Layer::Layer(MySpriteBatchNode& owner, const Layer& other)
    : owner_(owner),
      name_(other.name_),
      type_(other.type_),
      index_(other.index_),
      extraValue_(other.extraValue_) {
    keyFrames_.reserve(other.keyFrames_.size());
    for (const auto& keyFrame : other.keyFrames_)
        keyFrames_.push_back(std::make_unique<Frame>(owner, *keyFrame, *this));
}

Layer::~Layer() = default;

// Goes on after a hit, because the other key frames need the call to hide their elements.
void Layer::setFrame(int frame) {
    for (const auto& keyFrame : keyFrames_) {
        if (keyFrame->updateFrame(frame) && clip_) clip_->setStencil(keyFrame->getMaskElement());
    }
}

float Layer::getDuration() const {
    float seconds = 0;
    for (const auto& keyFrame : keyFrames_)
        seconds += keyFrame->getDuration();
    return seconds;
}

Frame* Layer::getFirstKeyFrame() const {
    return keyFrames_.empty() ? nullptr : keyFrames_.front().get();
}

Frame* Layer::getNextKeyFrame(const Frame* keyFrame) const {
    auto found = std::ranges::find(keyFrames_, keyFrame, &std::unique_ptr<Frame>::get);
    return found == keyFrames_.end() || ++found == keyFrames_.end() ? nullptr : found->get();
}

Frame* Layer::getFrame(int frame) const {
    for (const auto& keyFrame : keyFrames_) {
        if (keyFrame->isFrameRange(frame)) return keyFrame.get();
    }
    return nullptr;
}

bool Layer::isKeyFrame(int frame) const {
    return std::ranges::any_of(keyFrames_, [frame](const auto& key) { return key->getStart() == frame; });
}

MyClipNode* Layer::getMaskNode() const {
    for (const auto& layer : owner_.getLayers()) {
        if (layer->index_ >= index_ && layer->type_ == Type::Mask) return layer->clip_;
    }
    return nullptr;
}

// A later match overwrites an earlier one: with masks at 0 and 2, layer 3 gets the clip node of 2.
MyClipNode* Layer::maskAbove() const {
    MyClipNode* nearest = nullptr;
    for (const auto& layer : owner_.getLayers()) {
        if (layer->index_ < index_ && layer->type_ == Type::Mask) nearest = layer->clip_;
    }
    return nearest;
}

void Layer::addChild(engine::Node* node) {
    owner_.addChild(node, index_);
}

void Layer::removeChild(engine::Node* node) {
    owner_.removeChild(node);
}

void Layer::place(engine::Node* element) {
    if (type_ == Type::Mask) {
        // Later elements of a mask row are not added to the tree here; they reach the clip node as
        // its stencil in setFrame.
        if (clip_) return;
        clip_ = MyClipNode::create(element);
        clip_->setScheduler(owner_.getScheduler());
        owner_.attach(clip_, index_, element->getTag());
    } else if (MyClipNode* mask = type_ == Type::Masked ? maskAbove() : nullptr) {
        mask->addChild(element, index_);
    } else {
        // A masked row with no clip node before it ends up here too, so its elements go straight
        // into the timeline.
        owner_.attach(element, index_, element->getTag());
    }
}

}  // namespace flash
