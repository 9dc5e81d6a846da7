#include "flash/Tween/TweenActions.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "Engine/Base/Log.h"
#include "flash/Color/FlashColorBatchNode.h"
#include "flash/Elements/ShapeParts.h"

namespace flash {

using engine::Node;
using engine::Point;

namespace {

class Pause : public TweenAction {
public:
    using TweenAction::TweenAction;

    static Tween create(float duration) { return build<Pause>(duration); }
    void setProgress(float) override {}
    Tween copy() const override { return create(duration()); }
};

Tween paddedTo(float duration, const Tween& action) {
    if (action->duration() >= duration) return action;
    return MySequence::createWithTwoActions(action, Pause::create(duration - action->duration()));
}

Tween foldLeft(std::span<const Tween> actions, Tween (*join)(Tween, Tween)) {
    if (actions.empty()) return nullptr;
    return std::accumulate(actions.begin() + 1, actions.end(), actions.front(), join);
}

}  // namespace

MySequence::MySequence(Tween one, Tween two)
    : TweenAction(one->duration() + two->duration()),
      actions_{one, two},
      split_(duration() > 0 ? one->duration() / duration() : 0) {}

Tween MySequence::createWithTwoActions(Tween one, Tween two) {
    return ENGINE_ASSERT(one && two, "") ? build<MySequence>(one, two) : nullptr;
}

Tween MySequence::actionsWithArray(std::span<const Tween> actions) {
    return foldLeft(actions, &createWithTwoActions);
}

void MySequence::start(Node* target) {
    TweenAction::start(target);
    lastHalf_ = kNeitherHalf;
}

void MySequence::startOnce(int half) {
    if (actions_[half]->target() != target()) actions_[half]->start(target());
}

void MySequence::setProgress(float progress) {
    const int half = progress < split_ ? 0 : 1;
    if (half != lastHalf_) {
        // The half that is left, or leapt over, is finished, so that the other starts from its end.
        if (lastHalf_ != kNeitherHalf || half == 1) {
            startOnce(1 - half);
            actions_[1 - half]->setProgress(1);
        }
        startOnce(half);
        lastHalf_ = half;
    }
    const float from = half == 0 ? 0 : split_;
    const float length = half == 0 ? split_ : 1 - split_;
    actions_[half]->setProgress(length > 0 && duration() > 0 ? (progress - from) / length : 1);
}

Tween MySequence::copy() const {
    return build<MySequence>(actions_[0]->copy(), actions_[1]->copy());
}

MySpawn::MySpawn(Tween one, Tween two)
    : TweenAction(std::max(one->duration(), two->duration())), one_(one), two_(two) {}

Tween MySpawn::createWithTwoActions(Tween one, Tween two) {
    if (!ENGINE_ASSERT(one && two, "")) return nullptr;
    const float duration = std::max(one->duration(), two->duration());
    return build<MySpawn>(paddedTo(duration, one), paddedTo(duration, two));
}

Tween MySpawn::create(std::span<const Tween> actions) {
    ENGINE_ASSERT(actions.size() != 1, "有問題");
    return foldLeft(actions, &createWithTwoActions);
}

void MySpawn::start(Node* target) {
    TweenAction::start(target);
    one_->start(target);
    two_->start(target);
}

void MySpawn::setProgress(float progress) {
    one_->setProgress(progress);
    two_->setProgress(progress);
}

Tween MySpawn::copy() const {
    return build<MySpawn>(one_->copy(), two_->copy());
}

Tween PairTween::create(float duration, Property property, Point end) {
    return build<PairTween>(duration, property, end);
}

Point PairTween::get(const Node& node, Property property) {
    if (property == Property::Skew) return {node.getSkewX(), node.getSkewY()};
    if (property == Property::Scale) return {node.getScaleX(), node.getScaleY()};
    return node.getPosition();
}

void PairTween::set(Node& node, Property property, Point value) {
    switch (property) {
        case Property::Position: node.setPosition(value); break;
        case Property::Skew:
            node.setSkewX(value.x);
            node.setSkewY(value.y);
            break;
        case Property::Scale:
            node.setScaleX(value.x);
            node.setScaleY(value.y);
            break;
    }
}

void PairTween::start(Node* target) {
    TweenAction::start(target);
    start_ = get(*target, property_);
}

void PairTween::setProgress(float progress) {
    set(*target(), property_, engine::lerp(start_, end_, progress));
}

Tween PairTween::copy() const {
    return create(duration(), property_, end_);
}

Tween MyBezierTo::create(float duration, Point control1, Point control2, Point end) {
    return build<MyBezierTo>(duration, control1, control2, end);
}

void MyBezierTo::start(Node* target) {
    TweenAction::start(target);
    curve_[0] = target->getPosition();
}

void MyBezierTo::setProgress(float progress) {
    target()->setPosition(bezierPoint(curve_, progress));
}

Tween MyBezierTo::copy() const {
    return create(duration(), curve_[1], curve_[2], curve_[3]);
}

void RotationTween::start(Node* target) {
    TweenAction::start(target);
    start_ = std::fmod(target->getRotation(), 360.0F);
    turn_ = angle_ - start_;
    if (turn_ > 180) turn_ -= 360;
    if (turn_ < -180) turn_ += 360;
}

void RotationTween::setProgress(float progress) {
    target()->setRotation(start_ + turn_ * progress);
}

void MyColorTo::start(Node* target) {
    TweenAction::start(target);
    colorNode_ = dynamic_cast<FlashColorBatchNode*>(target);
    if (colorNode_) {
        start_ = colorNode_->getColorTransform();
    } else {
        start_.setColor(target->getColor());
        start_.setOpacity(target->getOpacity());
    }
}

void MyColorTo::setProgress(float progress) {
    FColor color = FColor::between(start_, end_, progress);
    if (colorNode_) {
        color.requantize();
        colorNode_->setColorTransform(color);
    } else {
        target()->setColor(color.getColor());
        target()->setOpacity(color.getOpacity());
    }
}

}  // namespace flash
