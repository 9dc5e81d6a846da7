#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/App/Director.h"
#include "Engine/App/MessageBox.h"
#include "Engine/Base/Log.h"
#include "Tests/Support/Picture.h"
#include "Tests/Support/TemporaryFolder.h"

namespace engine {
class Renderer;
class Window;
}  // namespace engine

namespace support {

/// The one window of a test process, 640 x 960 pixels and opened on first use.
engine::Window& offscreenWindow();

/// The engine without a screen: a fresh director, a frozen clock and a temporary writable directory.
///
/// Frames are stepped without drawing, which is fast and needs no GL; `draw` and `picture` start GL when
/// first used. Places are in world space. Only one may exist at a time.
class OffscreenEngine {
public:
    static constexpr double kFrameTime = 1.0 / 60;

    OffscreenEngine();
    virtual ~OffscreenEngine();

    const TemporaryFolder& writable() const { return writable_; }

    /// The running scene; an empty one is started if there is none.
    engine::Scene* scene();
    /// Adds the node to the running scene.
    template <class T>
    T* show(T* node) {
        scene()->addChild(node);
        return node;
    }

    // Time. Every frame drains the autorelease pool, so hold what is not on the scene in a `Ref`.
    void step(int frames = 1);
    void stepSeconds(double seconds);
    /// False when the condition still fails after that much game time.
    bool stepUntil(const std::function<bool()>& condition, double seconds = 10);
    /// Has `step` draw every so many frames; 0, the default, for none.
    void drawEvery(int frames) { drawPeriod_ = frames; }

    // Input. Each event is followed by one frame.
    void touchDown(engine::Point place, int finger = 0);
    void touchMove(engine::Point place, int finger = 0);
    void touchUp(engine::Point place, int finger = 0);
    void tap(engine::Point place);
    /// Down at the first place, through the others, and up at the last.
    void drag(const std::vector<engine::Point>& path);
    /// In a straight line, with one move a frame.
    void drag(engine::Point from, engine::Point to, int frames = 10);
    void pressBack();
    void type(std::string_view text);

    // Drawing. None of these moves time on.
    /// Returns the number of draw calls.
    int draw();
    Picture picture();
    /// Draws the whole frame; for several pixels take a `picture`.
    engine::Color pixel(float x, float y) { return picture().at(x, y); }
    /// Writes NAME.png into the folder "pictures" of the build directory, and returns its path.
    std::string savePicture(const std::string& name);

    // What the game has reported.
    std::vector<std::string> logLines() const;
    int timesLogged(std::string_view text) const;
    bool logged(std::string_view text) const { return timesLogged(text) > 0; }
    std::size_t linesLogged() const;
    /// Those from that line of the log on.
    std::vector<std::string> errors(std::size_t fromLine = 0) const;
    const std::vector<engine::MessageBox>& messageBoxes();
    /// From now on only errors are kept: for a long run, whose log would otherwise grow with it.
    void keepOnlyErrors() { keepsOnlyErrors_ = true; }

protected:
    /// One frame of the director, given a renderer when the frame is to be drawn. Every stepped frame comes
    /// through here, so a subclass may watch or time them.
    virtual void runFrame(engine::Renderer* renderer);

private:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    mutable std::mutex logMutex_;
    std::vector<Line> log_;
    std::atomic<bool> keepsOnlyErrors_ = false;
    engine::LogSink sink_;
    TemporaryWritableDirectory writable_;
    std::vector<engine::MessageBox> messageBoxes_;
    int drawPeriod_ = 0;
    int frameCount_ = 0;
};

}  // namespace support
