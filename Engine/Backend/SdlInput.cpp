/*
 * Turns SDL events into touches on the stage, edits of the active text and presses of the back
 * key. Mouse and fingers take one path: places come as shares of the window, from 0 to 1, and
 * toWorld makes world units of them. `presses_` ties each pointer that is down to the small id
 * that the stage knows it by, and moves and releases of pointers not in it are dropped.
 */
#include "Engine/Backend/SdlInput.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "Engine/App/Director.h"
#include "Engine/Input/TextInput.h"
#include "Engine/Scene/Stage.h"

namespace engine {
namespace {

// The mouse poses as one finger, under the touch id that SDL reserves for it.
constexpr std::pair<SDL_TouchID, SDL_FingerID> kMouse{SDL_MOUSE_TOUCHID, 0};
/// A press reports no move until it has come this many units. No hand clicks without a tremor, and a list
/// takes any move for a drag, which cancels the press of a button in it.
constexpr float kSlop = 6;

// A share of 0.5 in a frame 800 wide becomes 400 before the viewport converts it.
Point toWorld(Point share) {
    const Viewport viewport = Director::shared().viewport();
    return viewport.toWorld({share.x * viewport.frame.width, share.y * viewport.frame.height});
}

std::optional<EditKey> editKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return EditKey::Backspace;
        case SDLK_DELETE: return EditKey::Delete;
        case SDLK_LEFT: return EditKey::Left;
        case SDLK_RIGHT: return EditKey::Right;
        case SDLK_HOME: return EditKey::Home;
        case SDLK_END: return EditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::Return;
        case SDLK_ESCAPE: return EditKey::Escape;
        default: return std::nullopt;
    }
}

void handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL) != 0 && textInput::isActive()) {
        // SDL hands over a copy of the clipboard's text, which must be freed with SDL_free.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        if (text) textInput::insert(text.get());
    } else if (const auto edit = editKey(key); edit && textInput::press(*edit)) {
        return;
    } else if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && event.repeat == 0) {
        Stage::shared().keypad().pressBack();
    }
}

}  // namespace

void SdlInput::handle(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                press(kMouse, mousePlace(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: move(kMouse, mousePlace(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                lift(kMouse, mousePlace(event.button.x, event.button.y));
            break;
        case SDL_FINGERDOWN:
            // A touchpad reports fingers too, but those only steer the mouse.
            if (SDL_GetTouchDeviceType(finger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
                press({finger.touchId, finger.fingerId}, {finger.x, finger.y});
            break;
        // No check of the device is needed here: a touchpad's finger was never entered as a press,
        // so move finds nothing.
        case SDL_FINGERMOTION: move({finger.touchId, finger.fingerId}, {finger.x, finger.y}); break;
        case SDL_FINGERUP: lift({finger.touchId, finger.fingerId}, {finger.x, finger.y}); break;
        case SDL_KEYDOWN: handleKey(event.key); break;
        case SDL_TEXTINPUT: textInput::insert(event.text.text); break;
        default: break;
    }
}

void SdlInput::cancelTouches() {
    // A release that arrives after this finds no press and is ignored.
    presses_.clear();
    Stage::shared().touches().cancelAll();
}

void SdlInput::followTextFocus() {
    const bool wanted = textInput::isActive();
    // SDL is called only when its state differs from what is wanted, so this may be called again
    // and again.
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

void SdlInput::press(Pointer pointer, Point place) {
    lift(pointer, place);  // in case its last release was lost
    const Point location = toWorld(place);
    // What lies beyond the world's edge is hidden by the black bars, and must not be touched there.
    if (!Rect({}, Stage::shared().size()).contains(location)) return;

    // Takes the lowest free id: with 0 and 2 held down, the next press gets 1.
    int id = 0;
    while (presses_.contains(id))
        ++id;
    presses_[id] = {pointer, location};
    Stage::shared().touches().begin(id, location);
}

void SdlInput::move(Pointer pointer, Point place) {
    const auto found = findPress(pointer);
    if (found == presses_.end()) return;
    auto& [id, press] = *found;
    const Point location = toWorld(place);
    // From a start at (100, 100), a move to (104, 103) is 5 units away and is held back; (106,
    // 103) is about 6.7 and is reported. From then on every move is, even one back near the start.
    press.hasMoved = press.hasMoved || (location - press.start).length() > kSlop;
    if (press.hasMoved) Stage::shared().touches().move(id, location);
}

void SdlInput::lift(Pointer pointer, Point place) {
    const auto found = findPress(pointer);
    // The press leaves `presses_` before the stage hears of its end, so whatever that sets off no
    // longer finds it. A release beyond the world's edge is still reported, or the touch would
    // never end.
    if (found != presses_.end()) Stage::shared().touches().end(presses_.extract(found).key(), toWorld(place));
}

std::map<int, SdlInput::Press>::iterator SdlInput::findPress(Pointer pointer) {
    return std::ranges::find(presses_, pointer, [](const auto& entry) { return entry.second.pointer; });
}

Point SdlInput::mousePlace(int x, int y) const {
    int width = 0, height = 0;
    // Mouse events come in window units, fingers already as shares: x 200 in a window 800 wide
    // gives 0.25. The floor of 1 below avoids dividing by zero.
    SDL_GetWindowSize(window_, &width, &height);
    return {static_cast<float>(x) / static_cast<float>(std::max(width, 1)),
            static_cast<float>(y) / static_cast<float>(std::max(height, 1))};
}

}  // namespace engine
