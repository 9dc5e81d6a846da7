/*
 * Sets up the one shared stage and puts it back to its starting state; the constructor goes
 * through `reset` too, so both end with the actions being ticked.
 */
#include "Engine/Scene/Stage.h"

#include <limits>

#include "Engine/Actions/ActionRunner.h"
#include "Engine/Scene/Node.h"

namespace engine {

Stage::Stage()
    : scheduler_(Ref<Scheduler>::adopt(new Scheduler)), actions_(Ref<ActionRunner>::adopt(new ActionRunner)) {
    reset();
}

Stage::~Stage() = default;

Stage& Stage::shared() {
    static auto* const stage = new Stage;  // outlives every node and listener
    return *stage;
}

void Stage::cover(Node& node) const {
    node.setContentSize(size_);
    node.setAnchorPoint({0.5f, 0.5f});
    node.setPlacedByCorner(true);
}

void Stage::reset() {
    touches_.clear();
    keypad_.clear();
    actions_->clear();
    // This also drops the entry that ticks the actions, so it is added again below, with the
    // lowest priority number there is to put it ahead of the others.
    scheduler_->clear();
    scheduler_->setTimeScale(1);
    scheduler_->everyFrame(
        actions_, [this](float dt) { actions_->tick(dt); }, std::numeric_limits<int>::min());
}

}  // namespace engine
