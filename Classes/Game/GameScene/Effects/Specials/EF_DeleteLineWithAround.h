#pragma once

#include "Game/GameScene/Effects/EffectBase.h"

namespace engine {
class Action;
}

/// The bear eats its way down its column, and scatters the pieces beside the place where it lands.
///
/// Its pace comes from the lengths of the parts of its document. It may still be on the board when the
/// effect is over.
class EF_DeleteLineWithAround : public EffectBase {
public:
    using EffectBase::EffectBase;

private:
    void launchEffect(float dt) override;
    void removeColumn(float biteSeconds);
    engine::Action* eatDownwards(flash::FlashItem* bear, float biteSeconds);
    static void callFuncNShowBearFace(flash::FlashItem* bear);
    static void callFuncNEatToEnd(flash::FlashItem* bear);
    void callFuncNDSrpead();
    void playSpreadAtWorldPostion(engine::Point point);

    std::vector<engine::Point> scattered_;  // in world space
};
