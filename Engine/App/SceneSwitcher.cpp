#include "Engine/App/SceneSwitcher.h"

#include <cmath>

#include "Engine/Base/Log.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Stage.h"

namespace engine {
namespace {

constexpr float kDarkest = 0.5f;  // of the fade's progress

}  // namespace

// Empties the holder first, since the scene's own code may ask for the next switch.
void SceneSwitcher::dismiss(Ref<Scene>& holder) {
    Ref<Scene> scene = std::move(holder);
    if (!scene) return;
    if (scene->isRunning()) scene->onExit();
    scene->cleanup();
    leftovers_.emplace_back(std::move(scene));
}

void SceneSwitcher::releaseLeftovers(std::size_t nodes) {
    if (leftovers_.empty()) return;
    for (; nodes > 0 && !leftovers_.empty(); --nodes) {
        Ref<Node> node = std::move(leftovers_.back());
        leftovers_.pop_back();
        // A node that something else still holds, such as a cache, goes on whole; one that dies goes first,
        // and its children after it, as when a parent lets go of them.
        if (node->referenceCount() > 1) continue;
        std::vector<Ref<Node>> children = node->takeChildren();
        leftovers_.insert(leftovers_.end(), std::make_move_iterator(children.rbegin()),
                          std::make_move_iterator(children.rend()));
    }
    if (leftovers_.empty()) left_ = true;
}

void SceneSwitcher::request(Scene* scene, float fadeSeconds, Color fadeColor) {
    if (!ENGINE_ASSERT(scene, "the scene to run is null")) return;
    if (next_ && next_ != scene) {
        // The overtaken scene may be the very caller, so it lasts until the frame ends.
        next_->retain();
        next_->autorelease();
        dismiss(next_);
    }
    if (scene == running_) return;
    next_ = scene;
    nextFadeSeconds_ = fadeSeconds;
    nextFadeColor_ = fadeColor;
}

void SceneSwitcher::advance(float dt) {
    if (leaving_) {
        fadeProgress_ += dt / fadeSeconds_;
        if (fadeProgress_ >= 1) finishSwitch();
    }
    if (next_) startSwitch();
}

void SceneSwitcher::startSwitch() {
    const Ref<Scene> scene = std::move(next_);
    fadeSeconds_ = nextFadeSeconds_;
    fadeColor_ = nextFadeColor_;

    // A switch during a fade goes on from the scene and the darkness that are showing.
    if (!leaving_) {
        fadeProgress_ = 0;
    } else if (fadeProgress_ < kDarkest) {
        dismiss(running_);
    } else {
        dismiss(leaving_);
        fadeProgress_ = 1 - fadeProgress_;
    }
    if (running_) leaving_ = std::move(running_);
    if (fadeSeconds_ <= 0 || leaving_ == scene) dismiss(leaving_);

    if (leaving_) Stage::shared().touches().setEnabled(false);
    running_ = scene;
    scene->onEnter();
    if (!leaving_) finishSwitch();
}

void SceneSwitcher::finishSwitch() {
    dismiss(leaving_);
    Stage::shared().touches().setEnabled(true);
    running_->onEnterFinished();
}

void SceneSwitcher::draw(Renderer& renderer) {
    if (!leaving_) {
        if (running_) running_->visit(renderer);
        return;
    }
    (fadeProgress_ < kDarkest ? leaving_ : running_)->visit(renderer);
    const float darkness = 1 - std::abs(fadeProgress_ - kDarkest) / kDarkest;
    renderer.drawQuad(Quad::of({{}, Stage::shared().size()},
                               premultiplied(fadeColor_, static_cast<std::uint8_t>(darkness * kOpaque))),
                      {});
}

void SceneSwitcher::clear() {
    dismiss(leaving_);
    dismiss(running_);
    dismiss(next_);
    leftovers_.clear();
    Stage::shared().touches().setEnabled(true);
}

}  // namespace engine
