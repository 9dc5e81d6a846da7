// Actions that change one thing about a node.
#include <algorithm>
#include <cmath>

#include "Engine/Actions/Actions.h"
#include "Engine/Scene/Node.h"

namespace engine::act {
namespace {

constexpr float kFullTurn = 360;

/// Happens once after each start.
class Instant : public Action {
public:
    explicit Instant(std::function<void(Node*)> function) : function_(std::move(function)) {}

    void start(Node* target) override {
        Action::start(target);
        // Armed again at every start, so an action that a group starts anew calls its function
        // once more.
        due_ = true;
    }

    void setProgress(float) override {
        // The progress itself is ignored: the first call after a start fires, even at 0. The flag
        // falls before the function runs, so stepping back, or a call from inside the function,
        // does not fire again.
        if (std::exchange(due_, false) && function_) function_(target());
    }

private:
    std::function<void(Node*)> function_;
    bool due_ = false;
};

/// A change over time. At each start its plan looks at the node and gives the function that shows a progress.
class Change : public Action {
public:
    using Apply = std::function<void(float)>;
    using Plan = std::function<Apply(Node*)>;

    Change(float seconds, Plan plan) : Action(seconds), plan_(std::move(plan)) {}

    void start(Node* target) override {
        Action::start(target);
        // The plan runs here and not when the action is made, so the starting values are those
        // that the node has now.
        apply_ = std::make_shared<Apply>(plan_(target));
    }

    // Does nothing before the first start, when there is no function yet.
    void setProgress(float progress) override {
        // A copy of the pointer, since the function may restart the action.
        if (const auto apply = apply_) (*apply)(progress);
    }

private:
    Plan plan_;
    // Shared, so that a new start can replace it while the old function is still running. Copying
    // the function itself would lose what it remembers between calls, as those of `displace` do.
    std::shared_ptr<Apply> apply_;
};

/// Exact at both ends.
Point between(Point from, Point to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

// An eased progress can leave the range from 0 to 1. Going from 0 to 200 at -0.1 gives -20, which
// is held at 0 and does not wrap round. The bounds are long because `lround` returns long and
// `clamp` takes a single type.
std::uint8_t between(std::uint8_t from, std::uint8_t to, float progress) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(std::lerp(from, to, progress)), 0L, 255L));
}

// A cubic Bezier curve. The weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
Point along(Point start, const Bezier& curve, float t) {
    const float u = 1 - t;
    return start * (u * u * u) + curve.control1 * (3 * t * u * u) + curve.control2 * (3 * t * t * u) +
           curve.end * (t * t * t);
}

/// Follows a path of offsets, from a start that shifts along with every move that others make.
template <class Path>
Action* displace(float seconds, Path offsetAt) {
    return make<Change>(seconds, [offsetAt](Node* node) {
        // Mutable, because `start` and `last` change from call to call. Every start of the action
        // makes a new pair.
        return [=, start = node->getPosition(), last = node->getPosition()](float progress) mutable {
            // Takes in what others did since the last call. With a start at x = 0 and an offset of
            // 100, the node is at 50 halfway; if something else pushes it to 60, the start becomes
            // 10 and the move ends at 110. Two such moves at once therefore add up.
            start += node->getPosition() - last;
            node->setPosition(start + offsetAt(progress));
            last = node->getPosition();
        };
    });
}

// Takes the change instead of the final angle, so the caller decides which way round to go.
Change::Apply turn(Node* node, float from, float by) {
    return [=](float progress) { node->setRotation(from + by * progress); };
}

Change::Apply fade(Node* node, std::uint8_t from, std::uint8_t to) {
    return [=](float progress) { node->setOpacity(between(from, to, progress)); };
}

}  // namespace

Action* callWithNode(std::function<void(Node*)> function) {
    return make<Instant>(std::move(function));
}

Action* call(std::function<void()> function) {
    // The wrapper is never empty, so the check in `Instant` cannot notice an empty `function`; it
    // is tested here.
    return callWithNode([function = std::move(function)](Node*) {
        if (function) function();
    });
}

Action* show() {
    return callWithNode([](Node* node) { node->setVisible(true); });
}

Action* hide() {
    return callWithNode([](Node* node) { node->setVisible(false); });
}

Action* place(Point position) {
    return callWithNode([position](Node* node) { node->setPosition(position); });
}

Action* removeSelf() {
    return callWithNode([](Node* node) { node->removeFromParent(); });
}

Action* tween(float seconds, std::function<void(float)> apply) {
    // Every start hands out a fresh copy, so state kept inside `apply` by value does not carry
    // over.
    return make<Change>(seconds, [apply = std::move(apply)](Node*) { return apply; });
}

Action* delay(float seconds) {
    return tween(seconds, [](float) {});
}

Action* moveTo(float seconds, Point position) {
    return make<Change>(seconds, [position](Node* node) {
        // Sets a position worked out from `from` alone, so moves that others make meanwhile are
        // overwritten, unlike in `moveBy`.
        return [=, from = node->getPosition()](float t) { node->setPosition(between(from, position, t)); };
    });
}

Action* moveBy(float seconds, Point offset) {
    return displace(seconds, [offset](float t) { return offset * t; });
}

Action* bezierTo(float seconds, const Bezier& curve) {
    return make<Change>(seconds, [curve](Node* node) {
        // The control points and the end are positions, while `bezierBy` takes them relative to
        // the start.
        return [=, from = node->getPosition()](float t) { node->setPosition(along(from, curve, t)); };
    });
}

Action* bezierBy(float seconds, const Bezier& relativeCurve) {
    return displace(seconds, [relativeCurve](float t) { return along({}, relativeCurve, t); });
}

Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float scaleX, float scaleY) {
    return make<Change>(seconds, [=](Node* node) {
        return [=, fromX = node->getScaleX(), fromY = node->getScaleY()](float t) {
            node->setScaleX(std::lerp(fromX, scaleX, t));
            node->setScaleY(std::lerp(fromY, scaleY, t));
        };
    });
}

Action* rotateTo(float seconds, float degrees) {
    return make<Change>(seconds, [degrees](Node* node) {
        // Drops whole turns but keeps the sign: 725 becomes 5.
        const float from = std::fmod(node->getRotation(), kFullTurn);
        const float by = degrees - from;
        // Goes the short way round. From 350 to 10 the change is -340, which becomes 20, so the
        // node ends at 370, the same direction as 10. One correction is enough while `degrees` is
        // within -180 to 180, as the change is then below 540 either way.
        return turn(node, from, std::abs(by) > kFullTurn / 2 ? by - std::copysign(kFullTurn, by) : by);
    });
}

Action* skewTo(float seconds, float skewX, float skewY) {
    // Goes straight from number to number, with no short way round as in `rotateTo`.
    return make<Change>(seconds, [=](Node* node) {
        return [=, fromX = node->getSkewX(), fromY = node->getSkewY()](float t) {
            node->setSkewX(std::lerp(fromX, skewX, t));
            node->setSkewY(std::lerp(fromY, skewY, t));
        };
    });
}

Action* fadeTo(float seconds, std::uint8_t opacity) {
    return make<Change>(seconds, [opacity](Node* node) { return fade(node, node->getOpacity(), opacity); });
}

Action* fadeIn(float seconds) {
    // Begins at 0 whatever the node's opacity is, so a node that is showing disappears first;
    // `fadeOut` likewise begins fully opaque. `fadeTo` goes on from the present value.
    return make<Change>(seconds, [](Node* node) { return fade(node, 0, kOpaque); });
}

Action* fadeOut(float seconds) {
    return make<Change>(seconds, [](Node* node) { return fade(node, kOpaque, 0); });
}

Action* tintTo(float seconds, Color color) {
    return make<Change>(seconds, [color](Node* node) {
        return [=, from = node->getColor()](float t) {
            node->setColor(
                {between(from.r, color.r, t), between(from.g, color.g, t), between(from.b, color.b, t)});
        };
    });
}

}  // namespace engine::act
