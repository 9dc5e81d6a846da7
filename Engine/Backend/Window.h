#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "Engine/Base/Geometry.h"

namespace engine {

class Application;
class Renderer;

/// The window with its GL context. A process has one, since textures stay with the context that first drew
/// them.
class Window {
public:
    enum class Kind {
        Desktop,    ///< resizable, and at first as large as suits the screen
        Offscreen,  ///< needs no display; exactly as large as the world
    };

    /// Says in one line, fit for the player, why there can be no window.
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Throws `Error`.
    Window(const std::string& title, Size world, Kind kind = Kind::Desktop);
    ~Window();

    Renderer& renderer();

    /// Launches the application and runs frames until the director ends or the window is closed, then lets go
    /// of the scenes. False when the launch failed. `afterFirstFrame` is called once the first frame is
    /// shown.
    bool run(Application& application, const std::function<void()>& afterFirstFrame = {});

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
