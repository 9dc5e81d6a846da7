#include "Engine/Backend/SystemBox.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

// The system's box in the game's cream and ink rather than the desktop's grey; under X11, SDL draws it
// itself.
constexpr SDL_MessageBoxColorScheme kSystemBoxColors{{
    {255, 250, 240},  // background
    {74, 42, 42},     // text
    {74, 42, 42},     // button border
    {255, 230, 189},  // button background
    {255, 179, 31},   // button selected
}};

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// The drivers that the game chooses, or that the environment names. Without a window SDL goes straight to
// X11 or Wayland, whatever the driver, so one that draws nowhere must be asked for here.
bool drawsOnADisplay() {
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const std::string_view drivers = chosen != nullptr ? chosen : "";
    const bool onScreen = drivers.empty() || drivers.find("x11") != std::string_view::npos ||
                          drivers.find("wayland") != std::string_view::npos;
    return onScreen && (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"));
}

}  // namespace

bool showSystemBox(const MessageBox& box, SDL_Window* parent) {
    const bool isAscii =
        std::ranges::all_of(box.title + box.message, [](unsigned char byte) { return byte < 0x80; });
    if (!isAscii) return false;
    const SDL_MessageBoxButtonData button{
        SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "OK"};
    const SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION, parent, box.title.c_str(),
                                  box.message.c_str(),        1,      &button,
                                  &kSystemBoxColors};
    int pressed = -1;
    return SDL_ShowMessageBox(&data, &pressed) == 0;
}

bool showSystemBoxAlone(const MessageBox& box) {
    return drawsOnADisplay() && showSystemBox(box, nullptr);
}

}  // namespace engine
