#pragma once

#include <optional>

#include "Toolkit/Lock/LockClass.h"
#include "Toolkit/Scenes/HideCoverLayer.h"
#include "ZQLib/Motion/ZQMove.h"
#include "ZQLib/Motion/ZQZoomNode.h"

namespace engine {
class Scene;
}

/// The world map: every country on one picture, which can be dragged, and zoomed with two taps.
///
/// The countries up to that of the player's stage lead to their own maps.
class WorldScene : public HideCoverLayer, public LockClass {
public:
    static constexpr float kFarZoom = 0.7F;
    static constexpr float kNearZoom = 1;

    static engine::Scene* scene();

    WorldScene();

    flash::FlashItem* getMap() const { return map_; }

    /// The point of the window that stays in place when the zoom changes.
    void setZoomPicInit(engine::Point point);
    void zoomPic(float zoom);
    void popDlgFunCommonClose(void* popup) { unLock(popup); }

    using HideCoverLayer::touchedBegin;
    using HideCoverLayer::touchedEnd;
    using HideCoverLayer::touchedMove;
    bool touchedBegin(Node* node, const engine::Touch& touch) override;
    void touchedBegin(flash::MySpriteBatchNode* part) override;
    void touchedMove(flash::MySpriteBatchNode* part, engine::Point point) override;
    void touchedEnd(flash::MySpriteBatchNode* part, engine::Point point) override;

private:
    void loadMap();
    void loadCountry(int country);
    void loadCloseButton();
    void mapMoveSetup(engine::Point fingerWay);
    void mapMove(float seconds);
    void mapMoveBoundCheck();
    void countTap(engine::Point point);
    void chooseCountry(int country);
    void leave();

    flash::FlashItem* map_ = nullptr;
    zqLib::ZQZoomNode zoomer_;
    zqLib::ZQMoveEaseIn mover_;
    float zoom_ = kFarZoom;
    int openCountries_ = 0;
    int countryCount_ = 0;

    engine::Point touchStart_;
    std::optional<engine::Point> lastDragPoint_;  // empty until the finger first moves
    bool isDragged_ = false;
    bool touchMayZoom_ = false;  // until the first of the reports of its end
    int tapCount_ = 0;
    bool isLeaving_ = false;
};
