#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/Actions/Action.h"
#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"

/// The ready-made actions. Each factory gives an autoreleased action; times are seconds and come first.
///
///     node->runAction(act::sequence({act::delay(1), act::fadeOut(0.2f), act::removeSelf()}));
///
/// An action notes the node's starting values when its own turn comes, not when it is made.
namespace engine::act {

// Groups. Once a part has stopped the group, by removing its node for one, the later parts do not run.
Action* sequence(const std::vector<Action*>& parts);
/// The parts side by side, for as long as the longest takes.
Action* spawn(const std::vector<Action*>& parts);
Action* repeat(Action* action, int times);
/// Must be run by itself: as a part of a group it plays one round.
Action* forever(Action* action);
/// Sets the tag, for `Node::stopActionByTag`, and gives the action back.
Action* tagged(int tag, Action* action);

// These take no time, and happen at the next step rather than inside `runAction`.
Action* call(std::function<void()> function);
Action* callWithNode(std::function<void(Node*)> function);
Action* show();
Action* hide();
Action* place(Point position);
Action* removeSelf();

Action* delay(float seconds);
/// Hands the progress, 0 to 1, to a function at every step.
Action* tween(float seconds, std::function<void(float)> apply);

/// A cubic curve that begins where the node is.
struct Bezier {
    Point control1;
    Point control2;
    Point end;
};

// A move "by" adds to whatever else moves the node meanwhile; a move "to" arrives regardless.
Action* moveTo(float seconds, Point position);
Action* moveBy(float seconds, Point offset);
Action* bezierTo(float seconds, const Bezier& curve);
Action* bezierBy(float seconds, const Bezier& relativeCurve);

Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);
/// Turns from the present angle, less its whole turns, by the difference to `degrees`; a difference
/// beyond half a turn either way is shortened by one turn.
Action* rotateTo(float seconds, float degrees);
Action* skewTo(float seconds, float skewX, float skewY);

Action* fadeTo(float seconds, std::uint8_t opacity);
/// From clear to opaque and back, whatever the node's opacity was.
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* tintTo(float seconds, Color color);

// Easings: the same action in the same time, at another pace. A rate of 1 is even.
Action* easeIn(Action* action, float rate);
Action* easeOut(Action* action, float rate);
/// Swings ever wider about the start, once every `period` (a share of the action's time), then snaps over.
Action* easeElasticIn(Action* action, float period);
Action* easeBounceOut(Action* action);

}  // namespace engine::act
