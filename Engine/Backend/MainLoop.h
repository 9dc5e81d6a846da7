#pragma once

#include <SDL.h>

#include <chrono>
#include <functional>

#include "Engine/Backend/SdlInput.h"

namespace engine {

class Application;
class Renderer;

/// Takes the window's events and runs the director's frames at their pace, sleeping in between.
class MainLoop {
public:
    MainLoop(SDL_Window* window, Renderer& renderer, Application& application);

    /// Until the director ends. `afterFirstFrame`, if any, is called once the first frame is shown.
    void run(const std::function<void()>& afterFirstFrame = {});

private:
    void handle(const SDL_Event& event);
    void setInBackground(bool inBackground);
    void updateFrameSize();
    void showMessageBoxes();
    void waitForNextFrame();

    SDL_Window* window_;
    Renderer& renderer_;
    Application& application_;
    SdlInput input_;
    bool inBackground_ = false;
    std::chrono::steady_clock::time_point frameDue_;
};

}  // namespace engine
