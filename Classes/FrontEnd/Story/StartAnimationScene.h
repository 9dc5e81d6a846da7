#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Scene.h"
#include "flash/Listeners.h"

class TutorialLayer;

/// The story that a new player sees before the first race: four acts, each ended by a tap once it has played.
///
/// The layer stands at the centre of the window.
class StartAnimationScene : public engine::Layer, public flash::SymbolActionListener {
public:
    static engine::Scene* scene();

    /// From 1 to 4; 0 before the layer has entered.
    int getAct() const { return act_; }
    /// Whether a tap would now move on.
    bool isActOver() const;

    void FlashAct1() { startAct(1); }
    void FlashAct2() { startAct(2); }
    void FlashAct3() { startAct(3); }
    void FlashAct4() { startAct(4); }

    void onEnter() override;
    void onExit() override;

    using SymbolActionListener::touchedEnd;
    void touchedEnd(flash::MySpriteBatchNode* node, engine::Point point) override;

private:
    void startAct(int act);
    void turnPictures();
    void callFuncNDNextScene();

    TutorialLayer* tutorial_ = nullptr;
    flash::FlashItem* document_ = nullptr;  // the present act's; its tag and z order are the act's number
    int act_ = 0;
    bool leaving_ = false;
};
