#include "Tests/Support/Game/Driver.h"

#include "Game/GameScene/Racers/Player.h"
#include "Game/GameScene/Racers/PlayerManager.h"
#include "Tests/Support/Game/BoardPlayer.h"

namespace support {

void Driver::makeMove(BoardPlayer& fingers, Player& racer) const {
    if (!isSkilled) {
        // Untapped specials pile up until nothing can be linked, and then even this player tries one.
        if (!fingers.playLink(linkLength) && fingers.canPlay()) fingers.tapSpecial();
        return;
    }
    const bool isThirsty = racer.getOil() < racer.getCarMaxOil() / 4;
    const int goal = GameCondition::converDonutCondToDountType(racer.getRoundConditionAtIndex(0));
    fingers.playMove(linkLength, isThirsty ? NormalDonutType::Fuel : goal);
}

void rush(PlayerManager& racers, Player& racer) {
    racer.addSpeed(racers.getRaceLength() * Player::kSpeedPerDistance);
}

}  // namespace support
