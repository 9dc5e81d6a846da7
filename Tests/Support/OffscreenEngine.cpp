/*
 * Drives the engine's shared director, stage and clock so that time passes only when a test asks
 * for it. Stepping, waiting and input all end in step, which advances the frozen clock by one
 * frame and calls runFrame. Drawing and pictures render the present state without moving the
 * clock. Log lines are gathered by a sink under a mutex, and the query methods read them under the
 * same one.
 */
#include "Tests/Support/OffscreenEngine.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Engine/Backend/Window.h"
#include "Engine/Base/Clock.h"
#include "Engine/Files/Files.h"
#include "Engine/Input/TextInput.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Stage.h"

using namespace engine;

namespace support {
namespace {

constexpr Size kWorld{640, 960};

Renderer& renderer() {
    return offscreenWindow().renderer();
}

// Rounds to the nearest frame, as a quotient just below a whole number would otherwise lose one:
// 0.1 seconds gives 6 frames, and 0.02 seconds (1.2 frames) gives 1.
int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / OffscreenEngine::kFrameTime));
}

}  // namespace

Window& offscreenWindow() {
    // Never closed, so that textures which outlive a test stay good.
    static auto* const window = new Window("Test", kWorld, Window::Kind::Offscreen);
    return *window;
}

// The log, its mutex and the flag are declared before sink_, so they exist before the first line
// can arrive and outlive the sink.
OffscreenEngine::OffscreenEngine()
    : sink_([this](LogLevel level, const std::string& text) {
          if (keepsOnlyErrors_ && level != LogLevel::Error) return;
          const std::scoped_lock lock(logMutex_);
          log_.push_back({level, text});
      }) {
    Clock::shared().freeze();
    Director::shared().reset();
    Director::shared().setDesignSize(kWorld);
    // The result is dropped on purpose: boxes left over from an earlier test must not show up in
    // messageBoxes.
    takeMessageBoxes();
}

OffscreenEngine::~OffscreenEngine() {
    Director::shared().reset();
    Clock::shared().thaw();
}

Scene* OffscreenEngine::scene() {
    Director& director = Director::shared();
    if (!director.runningScene()) {
        // No frame is run for this: it would drain the nodes that the caller is about to show.
        if (!director.isSwitchingScenes()) director.runScene(make<Scene>());
        director.switchScenesNow();
    }
    return director.runningScene();
}

void OffscreenEngine::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Clock::shared().advance(kFrameTime);
        // Frames are counted only while a period is set. With a period of 3, the third, sixth and
        // ninth counted frames are drawn.
        const bool draws = drawPeriod_ > 0 && ++frameCount_ % drawPeriod_ == 0;
        runFrame(draws ? &renderer() : nullptr);
    }
}

void OffscreenEngine::runFrame(Renderer* renderer) {
    Director::shared().runFrame(renderer);
}

void OffscreenEngine::stepSeconds(double seconds) {
    step(framesIn(seconds));
}

bool OffscreenEngine::stepUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is checked before each frame and once more after the last. The default 10
    // seconds allow 600 frames, and 0 seconds only tests the condition.
    for (int framesLeft = framesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        step();
    }
    return true;
}

void OffscreenEngine::touchDown(Point place, int finger) {
    Stage::shared().touches().begin(finger, place);
    step();
}

void OffscreenEngine::touchMove(Point place, int finger) {
    Stage::shared().touches().move(finger, place);
    step();
}

void OffscreenEngine::touchUp(Point place, int finger) {
    Stage::shared().touches().end(finger, place);
    step();
}

void OffscreenEngine::tap(Point place) {
    // Press and release fall in separate frames, so the game sees the finger down for one frame.
    touchDown(place);
    touchUp(place);
}

void OffscreenEngine::drag(const std::vector<Point>& path) {
    if (path.empty()) return;
    touchDown(path.front());
    for (std::size_t i = 1; i < path.size(); ++i)
        touchMove(path[i]);
    // The last place gets a move and then the release, each with its own frame; a path of one
    // place is just a tap.
    touchUp(path.back());
}

void OffscreenEngine::drag(Point from, Point to, int frames) {
    // From x = 0 to 100 in 10 frames, the moves go to 10, 20 and so on up to exactly 100. With the
    // press and the release that makes 12 frames. With 0 frames only the start remains, which is a
    // tap there.
    std::vector<Point> path{from};
    for (int i = 1; i <= frames; ++i)
        path.push_back(lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    drag(path);
}

void OffscreenEngine::pressBack() {
    // Text input is offered the key first; the keypad gets it only if text input did not take it.
    if (!textInput::press(EditKey::Escape)) Stage::shared().keypad().pressBack();
    step();
}

void OffscreenEngine::type(std::string_view text) {
    textInput::insert(text);
    step();
}

int OffscreenEngine::draw() {
    Director::shared().draw(renderer());
    return renderer().drawCallCount();
}

Picture OffscreenEngine::picture() {
    // Draws first, so that the pixels read back show the present state and not an earlier frame.
    draw();
    return {renderer().readPixels(), Director::shared().pixelsPerUnit()};
}

std::string OffscreenEngine::savePicture(const std::string& name) {
    const std::string path =
        std::filesystem::path(files::executableDirectory() + "../pictures/" + name + ".png")
            .lexically_normal();
    picture().image.savePng(path);
    return path;
}

std::vector<std::string> OffscreenEngine::logLines() const {
    const std::scoped_lock lock(logMutex_);
    std::vector<std::string> lines;
    for (const Line& line : log_)
        lines.push_back(line.text);
    return lines;
}

int OffscreenEngine::timesLogged(std::string_view text) const {
    const std::scoped_lock lock(logMutex_);
    // Counts lines, not occurrences: a line that contains the text twice counts once.
    return static_cast<int>(std::ranges::count_if(
        log_, [text](const Line& line) { return line.text.find(text) != std::string::npos; }));
}

std::size_t OffscreenEngine::linesLogged() const {
    const std::scoped_lock lock(logMutex_);
    return log_.size();
}

std::vector<std::string> OffscreenEngine::errors(std::size_t fromLine) const {
    const std::scoped_lock lock(logMutex_);
    std::vector<std::string> lines;
    // Pass the value of linesLogged from before an action to get only the errors since then. A
    // start beyond the end gives an empty list.
    for (std::size_t index = fromLine; index < log_.size(); ++index) {
        if (log_[index].level == LogLevel::Error) lines.push_back(log_[index].text);
    }
    return lines;
}

const std::vector<MessageBox>& OffscreenEngine::messageBoxes() {
    // Taking the boxes removes them from the engine, so they are gathered here and each call
    // returns all since construction.
    for (MessageBox& box : takeMessageBoxes())
        messageBoxes_.push_back(std::move(box));
    return messageBoxes_;
}

}  // namespace support
