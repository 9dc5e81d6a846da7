#pragma once

#include <string>

#include "Engine/Nodes/ColorLayer.h"

namespace flash {
class FlashItem;
}

/// What a scene shows while its data are on their way: the busy animation and, before a stage's race, a card.
///
/// Closing only hides it, so it can be shown again.
class TransationLoadindLayer : public engine::ColorLayer {
public:
    /// Above everything that a scene builds under it.
    static constexpr int kZOrder = 100;

    /// Autoreleased; without a node it is added to none.
    static TransationLoadindLayer* createAddToNode(engine::Node* node, int zOrder);

    TransationLoadindLayer();

    /// Lays the card of a stage, with its goal and its rival's car, under the animation.
    void initBeatInfo(const std::string& pointName, const std::string& playerName, int headID, int bodyID,
                      int tireID);
    void play();
    void close();

private:
    flash::FlashItem* animation_;
    flash::FlashItem* card_ = nullptr;
};
