#pragma once

#include "Server/Services/PlayerServerClass.h"
#include "Toolkit/Scenes/HideCoverLayer.h"

namespace engine {
class Scene;
}
namespace flash {
class TextItem;
}

/// The reconnect scene: asks for the player's record again, shows tips meanwhile, and then goes back.
///
/// It is entered without the scene switch, so going back leads to the scene before the interrupted one.
class ResetConnect : public HideCoverLayer, public PlayerServerHandleDelegate {
public:
    static constexpr float kTipSeconds = 3;

    static engine::Scene* scene();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void rec_InitPlayerDataOK(const GM_InitData* reply) override;

private:
    void buildInterface();
    void setRandTip();

    int lastTip_ = -1;  // position in the tip table
    flash::TextItem* tipField_ = nullptr;
};
