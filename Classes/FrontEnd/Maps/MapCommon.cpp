/*
 * Makes a colour layer ten screens wide and high and moves it one screen into the negative on both
 * axes.
 */
#include "FrontEnd/Maps/MapCommon.h"

#include "Engine/Nodes/ColorLayer.h"

namespace maps {

namespace {
constexpr float kBackdropScreens = 10;
}  // namespace

engine::Node* createBackdrop(engine::ColorAlpha color, engine::Size screen) {
    auto* backdrop = engine::make<engine::ColorLayer>(
        color, engine::Size(screen.width * kBackdropScreens, screen.height * kBackdropScreens));
    backdrop->setPosition(-screen.width, -screen.height);
    return backdrop;
}

}  // namespace maps
