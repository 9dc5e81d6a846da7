// What the board and the racers ask of the scene, handed on to the part that shows it.

#include "Game/GameScene/Board/NormalBoard.h"
#include "Game/GameScene/Cars/Car.h"
#include "Game/GameScene/Cars/PlayCar.h"
#include "Game/GameScene/Feedback/RaceBanners.h"
#include "Game/GameScene/Feedback/RaceEffects.h"
#include "Game/GameScene/Flow/RaceDepth.h"
#include "Game/GameScene/GameScene.h"
#include "Game/GameScene/Racers/Player.h"
#include "Game/GameScene/Racers/PlayerManager.h"
#include "Game/GameScene/View/RaceLayer.h"

using engine::Point;

// Upcasts the player's own racer, so the board works on the same object as getMe(); it is null
// until initPlayers has run.
BoardRacer* GameScene::getBoardRacer() {
    return getMe();
}

// A fraction of the whole race, not of a lap: a leader 1500 into a race of length 3000 gives 0.5.
// Nothing here caps it at 1.
float GameScene::getLeaderProgress() const {
    return racers_->getFirstPlayRangking()->getMoveDistance() / racers_->getRaceLength();
}

// The type is ignored, so the bomb effect shows for every type, at the cell's place in world
// coordinates.
void GameScene::playEffectAtGrid(EffectType /*type*/, ChessGrid* cell) {
    effects_->playBombEffect(board_->getGridWorldPosition(cell));
}

void GameScene::playDonut12DeleteEffect(Point from) {
    effects_->playDonut12DeleteEffect(from);
}

void GameScene::playDonut14DeleteEffect(Point from) {
    effects_->playDonut14DeleteEffect(from);
}

void GameScene::playDonut16DeleteEffect(Point from) {
    effects_->playDonut16DeleteEffect(from);
}

void GameScene::playIceBubbleToOtherCar(Point from) {
    effects_->playIceBubbleToOtherCar(from);
}

void GameScene::playColorBubbleToMyCar(Point from) {
    effects_->playColorBubbleToMyCar(from);
}

void GameScene::playBombEffect(Point at) {
    effects_->playBombEffect(at);
}

void GameScene::playMyCarDonut11Effect() {
    getMe()->getPlayCar()->getNormalCar()->playDonut11Effect();
}

// The racer is dropped here, so this call alone does not tell the effects whose link it was.
void GameScene::playLink(Player* /*racer*/, const std::vector<Point>& points, int kind, bool isCombo,
                         float speed, float fuel) {
    effects_->playLink(points, kind, isCombo, speed, fuel);
}

// The board gets the centre of the HUD's round time bar in world coordinates, along with the depth
// for thrown pieces.
void GameScene::throwNewDonutWithID(int kind) {
    board_->throwDonutToRandGrid(kind, this, race_depth::kThrownPieces,
                                 hud_.getRoundTimeBarCenterWorldPosition());
}

// The banner is played first because its return value is what the bonus effect needs.
void GameScene::playRoundRenew(float bonus) {
    effects_->playRoundBonus(banners_->playRoundRenew(bonus));
}

void GameScene::setCrossCornerBg(int direction) {
    view_->setCrossCornerBg(direction);
}
