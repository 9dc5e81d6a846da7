#pragma once

#include <vector>

#include "Engine/Actions/Action.h"
#include "Engine/Nodes/SpriteFrame.h"

namespace engine {

/// The action that shows frames on a sprite one after another, and leaves the last one showing.
class FrameAnimation : public Action {
public:
    FrameAnimation(std::vector<SpriteFrame> frames, float secondsPerFrame);

    void setProgress(float progress) override;

private:
    std::vector<SpriteFrame> frames_;
};

}  // namespace engine
