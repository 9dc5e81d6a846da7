#pragma once

#include <array>
#include <span>

#include "Engine/Actions/Action.h"
#include "Engine/Base/Geometry.h"
#include "flash/Color/FColor.h"

namespace flash {

class FlashColorBatchNode;

/// A step of a motion tween.
///
/// Tweens are not run on the action clock: the timeline sets their progress, in any order. A step
/// notes its starting values once, when it is first reached, so scrubbing replays the same values.
class TweenAction : public engine::Action {
public:
    using Action::Action;

    /// A deep copy that has not been started.
    virtual engine::Ref<TweenAction> copy() const = 0;

protected:
    template <class T, class... Args>
    static engine::Ref<TweenAction> build(Args&&... args) {
        return engine::Ref<TweenAction>::adopt(new T(std::forward<Args>(args)...));
    }
};

using Tween = engine::Ref<TweenAction>;

/// Two steps, one after the other.
class MySequence : public TweenAction {
public:
    MySequence(Tween one, Tween two);

    /// Null, with a logged assertion, unless both exist.
    static Tween createWithTwoActions(Tween one, Tween two);
    static Tween actionOneTwo(Tween one, Tween two) { return createWithTwoActions(one, two); }
    /// Null for no steps; a single step stands for itself.
    static Tween actionsWithArray(std::span<const Tween> actions);

    TweenAction* getOneAction() const { return actions_[0]; }
    TweenAction* getTwoAction() const { return actions_[1]; }
    MySequence* getNextSeq() const { return dynamic_cast<MySequence*>(getTwoAction()); }

    void start(engine::Node* target) override;
    void setProgress(float progress) override;
    Tween copy() const override;

private:
    static constexpr int kNeitherHalf = -1;

    void startOnce(int half);

    std::array<Tween, 2> actions_;
    float split_;
    int lastHalf_ = kNeitherHalf;
};

/// Two steps side by side; the shorter one holds its last values.
class MySpawn : public TweenAction {
public:
    MySpawn(Tween one, Tween two);

    /// Null, with a logged assertion, unless both exist.
    static Tween createWithTwoActions(Tween one, Tween two);
    static Tween actionOneTwo(Tween one, Tween two) { return createWithTwoActions(one, two); }
    /// A group needs two steps: a single one is reported, and stands for itself.
    static Tween create(std::span<const Tween> actions);

    TweenAction* getOneAction() const { return one_; }
    TweenAction* getTwoAction() const { return two_; }
    MySpawn* getPreSpawn() const { return dynamic_cast<MySpawn*>(getOneAction()); }
    MySpawn* getNextSpawn() const { return dynamic_cast<MySpawn*>(getTwoAction()); }

    void start(engine::Node* target) override;
    void setProgress(float progress) override;
    Tween copy() const override;

private:
    Tween one_, two_;
};

/// Takes a pair of the node's values in a straight line to an end: its position, skew or scale.
class PairTween : public TweenAction {
public:
    enum class Property { Position, Skew, Scale };

    PairTween(float duration, Property property, engine::Point end)
        : TweenAction(duration), end_(end), property_(property) {}

    static Tween create(float duration, Property property, engine::Point end);
    static engine::Point get(const engine::Node& node, Property property);
    static void set(engine::Node& node, Property property, engine::Point value);

    void start(engine::Node* target) override;
    void setProgress(float progress) override;
    Tween copy() const override;

protected:
    engine::Point start_, end_;

private:
    Property property_;
};

class MyMoveTo : public PairTween {
public:
    MyMoveTo(float duration, engine::Point end) : PairTween(duration, Property::Position, end) {}

    static Tween create(float duration, engine::Point end) { return build<MyMoveTo>(duration, end); }
    void setEndposition(engine::Point end) { end_ = end; }

    Tween copy() const override { return create(duration(), end_); }
};

/// A move along a cubic curve that begins wherever the node is. The points are in the parent's space.
class MyBezierTo : public TweenAction {
public:
    MyBezierTo(float duration, engine::Point control1, engine::Point control2, engine::Point end)
        : TweenAction(duration), curve_{engine::Point(), control1, control2, end} {}

    static Tween create(float duration, engine::Point control1, engine::Point control2, engine::Point end);

    void start(engine::Node* target) override;
    void setProgress(float progress) override;
    Tween copy() const override;

private:
    std::array<engine::Point, 4> curve_;
};

/// Turns to an angle. The difference is folded by one turn at most, so large angles give whole turns.
class RotationTween : public TweenAction {
public:
    RotationTween(float duration, float angle) : TweenAction(duration), angle_(angle) {}

    static Tween create(float duration, float angle) { return build<RotationTween>(duration, angle); }

    void start(engine::Node* target) override;
    void setProgress(float progress) override;
    Tween copy() const override { return create(duration(), angle_); }

private:
    float angle_;
    float start_ = 0, turn_ = 0;
};

/// Takes the node's own colour transform to another. Of a plain node it changes colour and opacity.
class MyColorTo : public TweenAction {
public:
    MyColorTo(float duration, const FColor& color) : TweenAction(duration), end_(color) {}

    static Tween create(float duration, const FColor& color) { return build<MyColorTo>(duration, color); }

    void start(engine::Node* target) override;
    void setProgress(float progress) override;
    Tween copy() const override { return create(duration(), end_); }

private:
    FColor start_, end_;
    FlashColorBatchNode* colorNode_ = nullptr;
};

}  // namespace flash
