/*
 * Turns the progress of an action into an index into its frames.
 */
#include "Engine/Nodes/FrameAnimation.h"

#include <algorithm>

#include "Engine/Base/Log.h"
#include "Engine/Nodes/Sprite.h"

namespace engine {

FrameAnimation::FrameAnimation(std::vector<SpriteFrame> frames, float secondsPerFrame)
    : Action(static_cast<float>(frames.size()) * secondsPerFrame), frames_(std::move(frames)) {}

void FrameAnimation::setProgress(float progress) {
    auto* sprite = dynamic_cast<Sprite*>(target());
    if (!ENGINE_ASSERT(sprite, "frames can be shown on a sprite only") || frames_.empty()) return;
    const auto count = static_cast<float>(frames_.size());
    // With 4 frames, progress 0.5 shows frame 2. Progress 1 would give index 4, so it is held at
    // 3, the last.
    sprite->setFrame(frames_[static_cast<std::size_t>(std::clamp(progress * count, 0.f, count - 1))]);
}

}  // namespace engine
