#pragma once

#include <SDL.h>

#include <map>
#include <utility>

#include "Engine/Base/Geometry.h"

namespace engine {

/// Turns the mouse, fingers and keys into touches, the back key and text input.
class SdlInput {
public:
    explicit SdlInput(SDL_Window* window) : window_(window) {}

    void handle(const SDL_Event& event);
    void cancelTouches();
    /// Has the system's input method on only while something takes text.
    void followTextFocus();

private:
    using Pointer = std::pair<SDL_TouchID, SDL_FingerID>;

    // Places are shares of the window's width and height, from its upper left corner.
    void press(Pointer pointer, Point place);
    void move(Pointer pointer, Point place);
    void lift(Pointer pointer, Point place);
    Point mousePlace(int x, int y) const;

    SDL_Window* window_;
    std::map<int, Pointer> pointers_;  // those that are down, by touch id
};

}  // namespace engine
