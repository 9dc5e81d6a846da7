#pragma once

#include "Screens/TopBar/PanelMyBaseData.h"
#include "Toolkit/Lock/LockClass.h"
#include "Toolkit/Scenes/HideCoverLayer.h"

/// A menu scene with nothing but a working top bar, for pop-ups to open over.
class TestMenu : public HideCoverLayer, public LockClass {
public:
    void onEnter() override {
        HideCoverLayer::onEnter();
        setMyDataPanelTouchedEnable(true);
    }

    using HideCoverLayer::touchedEnd;
    void touchedEnd(flash::MySpriteBatchNode* part, engine::Point point) override {
        getMyDataPanel()->panelTouchedEnd(part, point);
    }
};
