#pragma once

#include <cstddef>
#include <optional>

#include "Engine/App/SceneSwitcher.h"
#include "Engine/App/Viewport.h"

namespace engine {

class StatisticsDisplay;

/// Runs the frames: it ticks the `Stage`, switches and draws the scenes, and drains the autorelease pool.
///
/// It needs no window. Whoever has one tells it the frame size and passes a renderer to `runFrame`.
class Director {
public:
    /// The longest step that the game ever sees, however long a frame took.
    static constexpr float kLongestFrameTime = 0.25f;
    /// The nodes of a scene that has left that a frame lets go of: a race's go in a dozen frames or so.
    static constexpr std::size_t kLeftoverNodesPerFrame = 300;

    static Director& shared();

    /// The size of world space; the same as the stage's.
    Size designSize() const;
    void setDesignSize(Size size);
    /// In pixels. Until it is set, the frame is as large as the world.
    void setFrameSize(Size size) { frameSize_ = size; }
    Viewport viewport() const;
    float pixelsPerUnit() const { return viewport().scale; }

    /// The seconds that a frame should take.
    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }

    /// Shows the scene, in place of the running one if there is one, after the next tick. The last call wins.
    ///
    /// Without a fade the old scene exits before the new one enters. With one, the new scene enters at once,
    /// both run while the picture goes through the fade's colour, and the old one exits at the end. No touch
    /// begins meanwhile.
    void replaceScene(Scene* scene, float fadeSeconds = 0, Color fadeColor = kBlack) {
        scenes_.request(scene, fadeSeconds, fadeColor);
    }
    void runScene(Scene* scene) { replaceScene(scene); }
    /// Starts the switch that was asked for without waiting for a tick. Not from inside a scene's own code.
    void switchScenesNow() { scenes_.advance(0); }
    /// During a fade, the new scene.
    Scene* runningScene() const { return scenes_.running(); }
    /// From `replaceScene` to the end of its fade.
    bool isSwitchingScenes() const { return scenes_.isSwitching(); }

    /// A node drawn above every scene and fade. It is never told to enter or exit: that is left to its owner.
    Node* overlay() const { return overlay_; }
    /// The node that it replaces lasts until the frame ends.
    void setOverlay(Node* node);

    /// Shows a node of the engine's own above even the overlay, until it is removed from its parent.
    void showNotice(Node* notice) { notices_.addChild(notice); }

    /// While stopped, frames do nothing, and the time that passes is not made up for.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }

    /// Ends the program after this frame.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    /// The frame rate and the number of draw calls, in the lower left corner.
    bool showsStatistics() const { return statistics_ != nullptr; }
    void setShowsStatistics(bool shows);

    /// Steps the game by the time that the clock has moved since the last frame, and draws if given a
    /// renderer.
    void runFrame(Renderer* renderer);
    /// Draws the game as it stands.
    void draw(Renderer& renderer);
    /// Lets go of the scenes, the overlay, the stage's timers and the cached textures, and is as new.
    void reset();

private:
    static constexpr double kDefaultFrameInterval = 1.0 / 60;
    // After a frame that sent at least this much of decoded pictures to the card, freed pages go back too.
    static constexpr std::size_t kFreedPixelBytesWorthReturning = std::size_t{1} << 20;
    // The pixels of pictures decoded aside that a frame sends to the card before their first use.
    static constexpr std::size_t kUploadAheadBytes = std::size_t{1} << 20;

    Director();
    ~Director();

    SceneSwitcher scenes_;
    Ref<Node> overlay_;
    Node notices_;
    Ref<StatisticsDisplay> statistics_;
    std::optional<Size> frameSize_;
    double frameInterval_ = kDefaultFrameInterval;
    double lastFrameAt_ = 0;
    bool animating_ = true;
    bool ended_ = false;
};

}  // namespace engine
