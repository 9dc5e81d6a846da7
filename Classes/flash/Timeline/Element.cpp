/*
 * Sets up the placement that elements share, either from a document record or from another node,
 * and offers small helpers for colour and size. An element holds a pointer to its key frame, and
 * through it reports changes that the key frame has to look at again.
 */
#include "flash/Timeline/Element.h"

#include <algorithm>

#include "flash/Color/FColor.h"
#include "flash/Format/DocumentReader.h"
#include "flash/Timeline/Frame.h"

namespace flash {

void Element::init(engine::Node& node, DocumentReader& reader) {
    node.setContentSize(reader.readSize());
    node.setPosition(reader.readPoint());
    node.setAnchorPoint(reader.readPoint());
    // The flag decides what follows in the record: one number for a rotation or a pair for a skew.
    const bool hasRotation = reader.readBoolean();
    if (hasRotation) {
        node.setRotation(reader.readReal());
    } else {
        const engine::Point skew = reader.readPoint();
        if (skew.x != 0) node.setSkewX(skew.x);
        if (skew.y != 0) node.setSkewY(skew.y);
    }
    node.setScaleX(reader.readReal());
    node.setScaleY(reader.readReal());
}

void Element::init(engine::Node& node, const engine::Node& other) {
    node.setContentSize(other.getContentSize());
    node.setPosition(other.getPosition());
    node.setRotation(other.getRotation());
    node.setAnchorPoint(other.getAnchorPoint());
    node.setSkewX(other.getSkewX());
    node.setSkewY(other.getSkewY());
    node.setScaleX(other.getScaleX());
    node.setScaleY(other.getScaleY());
    node.setVisible(other.Node::isVisible());  // the plain flag, without `setShow`
    node.setTag(other.getTag());
}

void Element::keyFrameOutdated() const {
    if (keyFrame_) keyFrame_->elementChanged();
}

engine::Color Element::changeColor3B(engine::Color color, const FColor& transform) {
    const auto darkened = [](std::uint8_t value, FColor::Channel channel) {
        // A full multiplier with offset -55 gives 255 - 55 = 200, and a value of 100 becomes 100 *
        // 200 / 255 = 78. A negative factor ends at 0 through the clamp.
        const int factor = channel.multiplier * 255 / FColor::kFull + std::min<int>(channel.offset, 0);
        return static_cast<std::uint8_t>(std::clamp(value * factor / 255, 0, 255));
    };
    return {darkened(color.r, transform.red), darkened(color.g, transform.green),
            darkened(color.b, transform.blue)};
}

engine::Size unitedSize(const std::vector<engine::Ref<engine::Node>>& nodes) {
    if (nodes.empty()) return {};
    // Starting from a real box keeps the origin out: spans 10 to 30 and 50 to 90 give a width of
    // 80, not 90.
    engine::Point low = nodes.front()->boundingBox().origin;
    engine::Point high = low;
    for (const engine::Node* node : nodes) {
        const engine::Rect box = node->boundingBox();
        low = {std::min(low.x, box.minX()), std::min(low.y, box.minY())};
        high = {std::max(high.x, box.maxX()), std::max(high.y, box.maxY())};
    }
    return {high.x - low.x, high.y - low.y};
}

}  // namespace flash
