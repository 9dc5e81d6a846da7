/*
 * Builds a racer's car from the part ids of its player and, for a rival, a second car in marker
 * mode seated in a bubble. The flag set by switchMode decides which of the two is visible, which
 * one a new position moves and which one gets the effects. Either view may be absent, so the calls
 * check for it and then do nothing or answer a zero point.
 */
#include "Game/GameScene/Cars/PlayCar.h"

#include "Game/GameScene/Cars/Car.h"
#include "Game/GameScene/Racers/Player.h"
#include "flash/FlashItem.h"

using engine::Point;

namespace {

constexpr float kMarkerCarX = 9;

// The parts must be loaded before the mode is set, as createFlash leaves the car in the normal
// mode.
std::unique_ptr<Car> buildCar(const Player& player, Car::Mode mode) {
    auto car = std::make_unique<Car>(player.getCarHeadID(), player.getCarBodyID(), player.getCarTireID());
    car->createFlash();
    car->setMode(mode);
    return car;
}

}  // namespace

PlayCar* PlayCar::create(Player* player, int index) {
    return engine::make<PlayCar>(player, index);
}

PlayCar::PlayCar(Player* player, int index) : player_(player) {
    if (!player) return;
    player->setPlayCar(this);
    normalCar_ = buildCar(*player, Car::Normal);
    // The local racer gets neither marker car nor bubble, so both stay null.
    if (player->isMe()) return;

    markerCar_ = buildCar(*player, Car::Marker);
    frame_ = flash::FlashItem::createItemFromApp("gui", "bubble" + std::to_string(index) + ".fl");
    frame_->stop();
    frame_->setVisible(false);
    flash::SymbolItem* seat = frame_->findSymbol("npc_location");
    if (!seat || !markerCar_->getBody()) return;
    // The seat becomes the parent of the small car, which therefore moves, shows and hides with
    // the bubble.
    seat->addChild(markerCar_->getBody());
    seat->setPositionX(kMarkerCarX);
}

PlayCar::~PlayCar() {
    // The player may have been given another PlayCar since, and that link must not be cleared.
    if (player_ && player_->getPlayCar() == this) player_->setPlayCar(nullptr);
}

// Ice is closed before the flag changes and shown again after it, because shownCar follows the
// flag. The new view gets the finished ice, without the freezing. Setting the same mode again
// leaves the ice alone.
void PlayCar::switchMode(bool normal) {
    const bool movesIce = normal != normal_ && normalCar_ && markerCar_ && isIceEffect();
    if (movesIce) shownCar()->closeIce();
    normal_ = normal;
    if (movesIce) shownCar()->playIceAtEnd();

    if (frame_) frame_->setVisible(!normal);
    if (normalCar_) normalCar_->setVisible(normal);
}

flash::FlashItem* PlayCar::getFrame() const {
    return frame_;
}

Player* PlayCar::getPlayer() const {
    return player_;
}

void PlayCar::setFrameDir(bool ahead) {
    if (frame_) frame_->setFrame(ahead ? 0 : 1);
}

void PlayCar::setWorldPosition(float x, float y) {
    if (normal_) {
        if (normalCar_) normalCar_->setWorldPosition(x, y);
    } else if (frame_) {
        const engine::Node* parent = frame_->getParent();
        // The bubble is placed in its parent's space; until it has a parent, the world point is
        // used as it is.
        frame_->setPosition(parent ? parent->toLocal({x, y}) : Point(x, y));
    }
}

Point PlayCar::getWorldPosition() const {
    return normal_ ? getNormalWorldPosition() : getSmallWorldPosition();
}

Point PlayCar::getNormalWorldPosition() const {
    return normalCar_ ? normalCar_->getWorldPositon() : Point();
}

Point PlayCar::getSmallWorldPosition() const {
    return frame_ ? frame_->getWorldPosition() : Point();
}

void PlayCar::playSpeedUp() {
    if (Car* car = shownCar()) car->playSpeedUp();
}

void PlayCar::playSpeedUp(int level) {
    if (Car* car = shownCar()) car->playSpeedUp(level);
}

void PlayCar::playSpeedSlow() {
    if (Car* car = shownCar()) car->playSpeedSlow();
}

void PlayCar::playDonut11Effect() {
    if (Car* car = shownCar()) car->playDonut11Effect();
}

void PlayCar::playDonut14Effect() {
    if (Car* car = shownCar()) car->playDonut14Effect();
}

void PlayCar::playIce() {
    if (Car* car = shownCar()) car->playIce();
}

void PlayCar::closeIce() {
    if (Car* car = shownCar()) car->closeIce();
}

bool PlayCar::isIceEffect() const {
    return shownCar() && shownCar()->isIceEffect();
}
