#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "Engine/Base/Color.h"
#include "Engine/Base/Object.h"
#include "Engine/Scene/Scene.h"

namespace engine {

/// The director's scenes: the one that runs, the one that waits to replace it, and the fade between two.
class SceneSwitcher {
public:
    Scene* running() const { return running_; }
    bool isSwitching() const { return next_ || leaving_; }

    void request(Scene* scene, float fadeSeconds, Color fadeColor);
    /// Moves the fade on, and starts the switch that was asked for.
    void advance(float dt);
    void draw(Renderer& renderer);
    void clear();
    /// True once after a scene has left for good, and all of it has been let go.
    bool takeLeft() { return std::exchange(left_, false); }
    /// Lets go of up to that many nodes of the scenes that have left. A large scene would otherwise die all
    /// at once in the first frame of the next one.
    void releaseLeftovers(std::size_t nodes);

private:
    void dismiss(Ref<Scene>& holder);
    void startSwitch();
    void finishSwitch();

    Ref<Scene> running_;
    Ref<Scene> leaving_;  // set during a fade
    Ref<Scene> next_;
    float nextFadeSeconds_ = 0;
    Color nextFadeColor_;
    float fadeSeconds_ = 0;
    Color fadeColor_;
    float fadeProgress_ = 0;
    bool left_ = false;
    // Nodes of scenes that have left, each out of its parent, in the order in which they go: last first.
    std::vector<Ref<Node>> leftovers_;
};

}  // namespace engine
