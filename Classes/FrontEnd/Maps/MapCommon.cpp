#include "FrontEnd/Maps/MapCommon.h"

#include "Engine/Nodes/ColorLayer.h"
#include "ZQLib/CommonFunc.h"
#include "ZQLib/Motion/ZQMove.h"

namespace maps {

namespace {
constexpr float kBackdropScreens = 10;
constexpr float kDragShare = 0.5F;
constexpr float kDragSeconds = 0.1F;
}  // namespace

engine::Node* createBackdrop(engine::ColorAlpha color, engine::Size screen) {
    auto* backdrop = engine::make<engine::ColorLayer>(
        color, engine::Size(screen.width * kBackdropScreens, screen.height * kBackdropScreens));
    backdrop->setPosition(-screen.width, -screen.height);
    return backdrop;
}

engine::Rect rectangleOf(const engine::Node& part) {
    const engine::Size size = part.getContentSize();
    return {CommonFunc::getWorldPosition(&part) - size.center(), size};
}

void dragBy(engine::Node& map, engine::Point fingerWay) {
    zqLib::ZQMoveEaseIn mover;
    mover.setEaseScale(kDragShare);
    mover.setMoveBy(map.getPosition(), fingerWay, kDragSeconds);
    map.setPosition(mover.calTargetPos(kDragSeconds));
}

}  // namespace maps
