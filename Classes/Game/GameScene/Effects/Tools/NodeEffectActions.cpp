/*
 * Places a node at a point of the world and lets it rise 30 units while it fades in. The delayed
 * form hides the node first and shows it when the rise begins.
 */
#include "Game/GameScene/Effects/Tools/NodeEffectActions.h"

#include <algorithm>

#include "Engine/Actions/Actions.h"
#include "Engine/Scene/Node.h"

using namespace engine;

namespace {

constexpr float kRiseSeconds = 0.6F;
constexpr Point kRise{0, 30};

void placeInWorld(Node* node, Point worldPoint) {
    // Positions count in the parent's space, so add the node to its parent before the call.
    node->setPosition(node->getParent() ? node->getParent()->toLocal(worldPoint) : worldPoint);
}

Action* rise(float lifetime, bool remove) {
    // The three run together and last as long as the longest, so `lifetime` matters only beyond
    // 0.6 seconds.
    Action* rising =
        act::spawn({act::moveBy(kRiseSeconds, kRise), act::fadeIn(kRiseSeconds), act::delay(lifetime)});
    return remove ? act::sequence({rising, act::removeSelf()}) : rising;
}

}  // namespace

void NodeEffectActions::runNumberEff(Node* node, Point worldPoint, bool remove) {
    placeInWorld(node, worldPoint);
    node->runAction(rise(kRiseSeconds, remove));
}

void NodeEffectActions::runNumberEff(Node* node, float delay, Point worldPoint, bool remove) {
    placeInWorld(node, worldPoint);
    callFuncNUnVisible(node);
    // The delay also sets the stay: after 2 seconds of waiting the node lasts 2 more, after 0.2 it
    // lasts 0.6.
    node->runAction(act::sequence({act::delay(delay), act::callWithNode(callFuncNVisible),
                                   rise(std::max(delay, kRiseSeconds), remove)}));
}

void NodeEffectActions::callFuncNVisible(Node* node) {
    node->setVisible(true);
}

void NodeEffectActions::callFuncNUnVisible(Node* node) {
    node->setVisible(false);
}
