/*
 * Keeps newly started effects apart from the running ones. A start goes into the first list, and
 * the next update moves it to the second before stepping that one, so a start never alters the
 * list that is being walked.
 */
#include "Game/GameScene/Effects/EffectSystem.h"

#include "Game/GameScene/Board/BoardLayer.h"
#include "Game/GameScene/Board/Grid/ChessGrid.h"
#include "Game/GameScene/Board/Pieces/Zediz.h"
#include "Game/GameScene/Effects/EffectBase.h"
#include "Game/GameScene/Effects/EffectFactory.h"
#include "Game/GameScene/PlaySetting.h"

EffectSystem::EffectSystem() = default;
EffectSystem::~EffectSystem() = default;

int EffectSystem::chekcIfLaunchEffect(EffectLaunchType::Type launchType, ChessGrid* cell,
                                      NormalBoardData* model, BoardLayer* board) {
    const Zediz* piece = cell ? cell->getDonut() : nullptr;
    if (!piece || !piece->getIsLaunchEffect() || PlaySetting::isLaunchEffect || board->isExistMoveDonut())
        return NormalDonutType::None;

    // The effect must exist before its launch type can be asked. One of the wrong type is not
    // added, and its autorelease disposes of it.
    EffectBase* effect = EffectFactory::createEffect(cell->getPoint(), piece->getType(), model, board, this);
    if (!effect || effect->getLaunchType() != launchType) return NormalDonutType::None;
    addEffect(effect);
    PlaySetting::isLaunchEffect = true;
    return piece->getType();
}

void EffectSystem::addEffect(EffectBase* effect) {
    new_.emplace_back(effect);
}

void EffectSystem::checkNewAddLst() {
    running_.insert(running_.end(), new_.begin(), new_.end());
}

void EffectSystem::clearNewAddLst() {
    new_.clear();
}

void EffectSystem::update(float dt) {
    // Copying comes before clearing, or the newcomers would be lost.
    checkNewAddLst();
    clearNewAddLst();
    // Each effect is stepped and then asked just once. A true answer drops it in the same pass,
    // which matters because it must not be asked again.
    std::erase_if(running_, [dt](EffectBase* effect) {
        effect->update(dt);
        return effect->isRemoveEffect();
    });
}
