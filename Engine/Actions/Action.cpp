#include "Engine/Actions/Action.h"

namespace engine {
namespace {

/// Thirty frames of 1/60 s must finish an action of 0.5 s, whichever way the floats round.
constexpr double kTolerance = 1e-5;

}  // namespace

void Action::start(Node* target) {
    target_ = target;
    elapsed_ = 0;
    done_ = stopped_ = false;
}

void Action::step(float dt) {
    elapsed_ += dt;
    done_ = elapsed_ + kTolerance >= duration_;
    setProgress(done_ ? 1 : static_cast<float>(elapsed_ / duration_));
}

}  // namespace engine
