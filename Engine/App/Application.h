#pragma once

namespace engine {

/// The game as the engine sees it. All three calls come on the main thread, between frames.
class Application {
public:
    virtual ~Application() = default;

    /// Called once, before the first frame, to run the first scene. False ends the program with a failure.
    virtual bool launch() = 0;
    /// These two alternate. On the desktop, a minimised window is in the background.
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

}  // namespace engine
