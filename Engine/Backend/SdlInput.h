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
    struct Press {
        Pointer pointer;
        Point start;  ///< in the world
        bool hasMoved = false;
    };

    // Places are shares of the window's width and height, from its upper left corner.
    void press(Pointer pointer, Point place);
    void move(Pointer pointer, Point place);
    void lift(Pointer pointer, Point place);
    std::map<int, Press>::iterator findPress(Pointer pointer);
    Point mousePlace(int x, int y) const;

    SDL_Window* window_;
    std::map<int, Press> presses_;  // by touch id
};

}  // namespace engine
