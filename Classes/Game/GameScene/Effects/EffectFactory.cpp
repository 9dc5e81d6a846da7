/*
 * Turns the kind of a piece into a new effect. One lambda builds whichever class the switch picks,
 * marks it as set off by a tap, and hands it the system before it is returned. No effect is queued
 * or launched here; that is left to the caller.
 */
#include "Game/GameScene/Effects/EffectFactory.h"

#include "Game/GameScene/Effects/Specials/ClearingEffects.h"
#include "Game/GameScene/Effects/Specials/EF_DeleteLineWithAround.h"
#include "Game/GameScene/Effects/Specials/PowerUpEffects.h"

EffectBase* EffectFactory::createEffect(engine::Point cell, int kind, NormalBoardData* model,
                                        BoardLayer* board, EffectSystem* system) {
    // The class travels as an empty tag, so that the compiler can deduce it from the argument.
    // Giving back the base pointer lets the cases share one return type.
    const auto make = [&]<class Effect>(std::type_identity<Effect>) -> EffectBase* {
        auto* effect = engine::make<Effect>(cell, kind, model, board, EffectLaunchType::ByTap);
        effect->setEffectSystem(system);
        return effect;
    };
    switch (kind) {
        // These four share a class, which tells them apart by the kind passed on.
        case NormalDonutType::FuelTank:
        case NormalDonutType::Shield:
        case NormalDonutType::IcePop:
        case NormalDonutType::StarShower: return make(std::type_identity<EF_DeleteSpecialBase>());
        case NormalDonutType::Lightning: return make(std::type_identity<EF_DeleteSpeedUp>());
        case NormalDonutType::Arrow: return make(std::type_identity<EF_FlipShap>());
        case NormalDonutType::Bomb: return make(std::type_identity<EF_BombBoard>());
        case NormalDonutType::Tornado: return make(std::type_identity<EF_DeleteAll>());
        case NormalDonutType::Bear: return make(std::type_identity<EF_DeleteLineWithAround>());
        case NormalDonutType::PaintPot: return make(std::type_identity<EF_DeleteNUse>());
        case NormalDonutType::Cross: return make(std::type_identity<EF_DeleteCross>());
        // Callers must test for this null, as `chekcIfLaunchEffect` does.
        default: return nullptr;
    }
}
