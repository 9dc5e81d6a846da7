/*
 * Alternates between handling the window's events and running one frame of the director. While the
 * game is idle or in the background no frames are drawn, and the loop sleeps until an event
 * arrives or the wait runs out. After each frame come the message boxes it left behind and then
 * the pause that keeps the pace.
 */
#include "Engine/Backend/MainLoop.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "Engine/App/Application.h"
#include "Engine/App/Director.h"
#include "Engine/App/MessageBoxView.h"
#include "Engine/Backend/SystemBox.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/Settings.h"

namespace engine {
namespace {

// SDL notices a termination signal only when it wakes, so an idle game does that now and then.
constexpr int kIdleWaitMilliseconds = 500;

}  // namespace

MainLoop::MainLoop(SDL_Window* window, Renderer& renderer, Application& application)
    : window_(window), renderer_(renderer), application_(application), input_(window) {
    updateFrameSize();
}

void MainLoop::run(const std::function<void()>& afterFirstFrame) {
    Director& director = Director::shared();
    bool hasShownFrame = false;
    // A function rather than a value, as the events handled in between can change the answer.
    const auto isIdle = [&] { return inBackground_ || !director.isAnimating(); };
    while (!director.hasEnded()) {
        input_.followTextFocus();
        // Without a place to store it, the event stays in the queue for the loop below.
        if (isIdle()) SDL_WaitEventTimeout(nullptr, kIdleWaitMilliseconds);
        for (SDL_Event event; !director.hasEnded() && SDL_PollEvent(&event) != 0;)
            handle(event);
        if (isIdle() || director.hasEnded()) continue;

        // Asked before every frame, so no resize event has to be handled.
        updateFrameSize();
        director.runFrame(&renderer_);
        SDL_GL_SwapWindow(window_);
        if (!std::exchange(hasShownFrame, true) && afterFirstFrame) afterFirstFrame();
        showMessageBoxes();
        waitForNextFrame();
    }
}

void MainLoop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        Director::shared().end();
    } else if (event.type != SDL_WINDOWEVENT) {
        if (!inBackground_) input_.handle(event);
    } else {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED: setInBackground(true); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: setInBackground(false); break;
            // The release may now go to another window, which would leave a touch held down.
            case SDL_WINDOWEVENT_FOCUS_LOST: input_.cancelTouches(); break;
            default: break;
        }
    }
}

void MainLoop::setInBackground(bool inBackground) {
    // Several events can report the same change, such as restored and shown; the application hears
    // of it once.
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    logInfo(inBackground ? "Going to the background" : "Coming to the foreground");
    if (inBackground) {
        input_.cancelTouches();
        application_.enterBackground();
        // Comes after enterBackground, so that settings changed there are flushed too.
        Settings::shared().flush();
    } else {
        application_.enterForeground();
    }
}

void MainLoop::updateFrameSize() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    Director::shared().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
}

void MainLoop::showMessageBoxes() {
    for (const MessageBox& box : takeMessageBoxes()) {
        // The box may take the release of a finger or button that is down now.
        input_.cancelTouches();
        if (!showSystemBox(box, window_)) Director::shared().showNotice(make<MessageBoxView>(box));
    }
}

void MainLoop::waitForNextFrame() {
    // Where vertical sync or the work itself has used the time up, this neither waits nor catches up later.
    const std::chrono::duration<double> interval(Director::shared().frameInterval());
    // With an interval of 16 ms and a last due time of 100, a frame done at 110 sleeps until 116.
    // One done at 130 goes straight on, and the next is counted from 130.
    frameDue_ = std::max(frameDue_ + std::chrono::duration_cast<std::chrono::nanoseconds>(interval),
                         std::chrono::steady_clock::now());
    std::this_thread::sleep_until(frameDue_);
}

}  // namespace engine
