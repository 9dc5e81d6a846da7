/*
 * Turns tapped pieces into effects, keeps the timed ones of one racer and sums their strength on
 * request. addEffect stores an effect for its owner or hands copies to the other racers through
 * the manager, and update runs the stored ones down.
 */
#include "Game/GameScene/Racers/PropsValueSystem.h"

#include "Engine/Base/Log.h"
#include "Game/GameScene/Board/NormalDonutType.h"
#include "Game/GameScene/Racers/Player.h"
#include "Game/GameScene/Racers/PlayerManager.h"

PropsValueSystem::PropsValueSystem(const Player& owner) : owner_(owner) {}

std::optional<PropsValueEffect> PropsValueSystem::newEffectByDonutType(int kind) {
    switch (kind) {
        // After the type come seconds, value and isOnSelf: Lightning gives 5 percent for 10
        // seconds. Only IcePop is aimed at the others.
        case NormalDonutType::Lightning: return PropsValueEffect{EFF_TYPE::SpeedUp, 10, 5, true};
        case NormalDonutType::FuelTank: return PropsValueEffect{EFF_TYPE::FillOil, 0, 20, true};
        case NormalDonutType::Arrow: return PropsValueEffect{EFF_TYPE::FlipShape, 0, 0, true};
        case NormalDonutType::Shield: return PropsValueEffect{EFF_TYPE::NoConsume, 10, 1, true};
        case NormalDonutType::IcePop: return PropsValueEffect{EFF_TYPE::Slow, 5, 10, false};
        case NormalDonutType::StarShower: return PropsValueEffect{EFF_TYPE::Money, 10, 10, true};
        default: return std::nullopt;
    }
}

void PropsValueSystem::addEffect(const PropsValueEffect& effect) {
    if (effect.isOnSelf) {
        if (effect.type == EFF_TYPE::FlipShape)
            engine::logInfo("有一條線變成…");
        else if (effect.type != EFF_TYPE::FillOil)
            effects_.push_back(effect);
        return;
    }
    PropsValueEffect copy = effect;
    // Makes each receiver store the effect; with the flag still false it would pass it on again
    // without end.
    copy.isOnSelf = true;
    const PlayerManager* racers = owner_.getPlayerManager();
    for (int i = 0; i < racers->getPlayCount(); ++i) {
        Player* other = racers->getPlayAtIndex(i);
        if (other != &owner_) other->addPropsValueEffect(copy);
    }
}

void PropsValueSystem::update(float dt) {
    // Removal comes before the countdown, so an effect that drops below 0 in this call still
    // counts in getValue until the next one.
    std::erase_if(effects_, [](const PropsValueEffect& effect) { return effect.secondsLeft < 0; });
    for (PropsValueEffect& effect : effects_)
        effect.secondsLeft -= dt;
}

float PropsValueSystem::getValue(int type) const {
    float sum = 0;
    for (const PropsValueEffect& effect : effects_)
        if (effect.type == type) sum += effect.value;
    // Effects of one type add up: two running IcePops slow the racer by 20 percent.
    return sum;
}
