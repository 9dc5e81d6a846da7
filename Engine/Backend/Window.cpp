#include "Engine/Backend/Window.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Engine/App/Application.h"
#include "Engine/App/Director.h"
#include "Engine/Backend/GlDevice.h"
#include "Engine/Backend/MainLoop.h"
#include "Engine/Backend/QuietTerminal.h"
#include "Engine/Base/Log.h"
#include "Engine/Render/Renderer.h"

namespace engine {
namespace {

constexpr float kLargestShareOfScreen = 0.9f;  // leaves room for the title bar
constexpr float kSmallestShareOfScreen = 2.f / 3;
constexpr float kSmallestScale = 0.25f;
constexpr int kColorBits = 8;
constexpr int kStencilBits = 8;
// Pictures pass through memory in blocks of many mebibytes on their way to the driver, on several threads.
// Left to itself glibc keeps such freed blocks in each thread's heap for reuse, so resident memory only
// grew; blocks above this size go back to the system when freed.
constexpr int kLargestReusedBlock = 256 << 10;

[[noreturn]] void fail(const std::string& what) {
    throw Window::Error(what + " (" + SDL_GetError() + ")");
}

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// Left to itself SDL tries every driver, noisily, and in the end settles for one that shows nothing.
void chooseDriver(Window::Kind kind) {
    if (kind == Window::Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!isSet("SDL_VIDEODRIVER")) {
        const bool x11 = isSet("DISPLAY"), wayland = isSet("WAYLAND_DISPLAY");
        if (!x11 && !wayland)
            throw Window::Error("there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
    }
}

// Xlib ends the process at a request that the server refuses, and asking for a context is one when there is
// no GL driver. It is looked up by name, as SDL does, since a desktop need not have it.
void surviveRefusedX11Requests() {
    using Handler = int (*)(void* display, void* error);
    void* const xlib = SDL_LoadObject("libX11.so.6");
    void* const setHandler = xlib != nullptr ? SDL_LoadFunction(xlib, "XSetErrorHandler") : nullptr;
    if (setHandler == nullptr) return;
    reinterpret_cast<Handler (*)(Handler)>(setHandler)([](void*, void*) {
        logWarning("The X server refused a request");
        return 0;
    });
}

class VideoSubsystem {
public:
    explicit VideoSubsystem(Window::Kind kind) {
        chooseDriver(kind);
        if (kind == Window::Kind::Desktop) surviveRefusedX11Requests();
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open the display");
    }
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;
    ~VideoSubsystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

float scaleForScreen(Size world) {
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return 1;
    const float filling =
        Viewport::fit(world, {static_cast<float>(screen.w), static_cast<float>(screen.h)}).scale;
    return std::clamp(1.f, filling * kSmallestShareOfScreen, filling * kLargestShareOfScreen);
}

SDL_Window* createWindow(const std::string& title, Size world, Window::Kind kind) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, kColorBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);

    const auto scaled = [](float length, float scale) {
        return static_cast<int>(std::lround(length * scale));
    };
    const float scale = kind == Window::Kind::Desktop ? scaleForScreen(world) : 1;
    SDL_Window* window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, scaled(world.width, scale),
        scaled(world.height, scale), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) fail("cannot open a window with OpenGL ES 2");
    SDL_SetWindowMinimumSize(window, scaled(world.width, kSmallestScale),
                             scaled(world.height, kSmallestScale));
    return window;
}

SDL_GLContext createContext(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) fail("cannot start OpenGL ES 2");
    SDL_GL_SetSwapInterval(1);  // may be refused; the loop keeps the pace either way
    return context;
}

}  // namespace

struct Window::Parts {
    Parts(const std::string& title, Size world, Kind kind)
        : video(kind),
          window(createWindow(title, world, kind), SDL_DestroyWindow),
          context(createContext(window.get()), SDL_GL_DeleteContext),
          renderer(device) {}

    VideoSubsystem video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
    GlDevice device;
    Renderer renderer;
};

Window::Window(const std::string& title, Size world, Kind kind) {
    mallopt(M_MMAP_THRESHOLD, kLargestReusedBlock);
    const QuietTerminal quiet;
    parts_ = std::make_unique<Parts>(title, world, kind);
    if (!parts_->device.isUsable()) throw Error("the OpenGL ES 2 driver cannot compile the game's shaders");
}

Window::~Window() = default;

Renderer& Window::renderer() {
    return parts_->renderer;
}

bool Window::run(Application& application, const std::function<void()>& afterFirstFrame) {
    MainLoop loop(parts_->window.get(), parts_->renderer, application);
    const bool launched = application.launch();
    if (launched) loop.run(afterFirstFrame);
    Director::shared().reset();
    return launched;
}

}  // namespace engine
