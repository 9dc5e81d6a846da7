/*
 * Builds the cars of a race, passes state changes and time steps on to their racers, and answers
 * questions about places, track and stage. Racers are reached through their cars in cars_, while
 * me_ is a plain pointer to one of them, so createPlayers renews both together. Track and stage
 * questions go to the optional objects behind track_ and stage_, with fixed answers when these are
 * null. What a racer reports for display passes isShown first, which drops the events of rivals.
 */
#include "Game/GameScene/Racers/PlayerManager.h"

#include "DataBase/DataBase.h"
#include "Game/GameScene/Cars/PlayCar.h"
#include "Game/GameScene/Racers/Player.h"
#include "Game/GameScene/Racers/RaceFeedback.h"
#include "Game/GameScene/View/PathMap.h"

PlayerManager::PlayerManager(RaceFeedback* scene, const PointInfo* stage) : scene_(scene), stage_(stage) {}

PlayerManager::~PlayerManager() = default;

void PlayerManager::createPlayers(const std::vector<std::unique_ptr<BattlePlayerData>>& records) {
    cars_.clear();
    // The old local racer may go with its car, and the loop needs a null me_ to recognise the new
    // one.
    me_ = nullptr;
    for (const auto& record : records) {
        // A server may hand the player's own earlier run back as a rival.
        const bool isMe = !me_ && record->uid == DataBase::share()->getMyID();
        Player* racer =
            isMe ? Player::createMe(this, *record) : Player::createCompetitor(this, *record, true);
        if (isMe) me_ = racer;
        // The count is read before the car is added, so cars are numbered from 0 in the order of
        // the records. The racer is autoreleased; its car is what keeps it.
        cars_.emplace_back(PlayCar::create(racer, getPlayCount()));
    }
}

void PlayerManager::update(float dt) {
    for (const auto& car : cars_)
        car->getPlayer()->update(dt);
}

void PlayerManager::beginPlay() {
    for (const auto& car : cars_)
        car->getPlayer()->setState(Player::State::Racing);
}

void PlayerManager::beginPlayAfterRefill() {
    for (const auto& car : cars_)
        car->getPlayer()->setState(Player::State::Resumed);
}

void PlayerManager::finishAllRacing() {
    for (const auto& car : cars_)
        car->getPlayer()->setState(Player::State::Finished);
}

void PlayerManager::reset() {
    for (const auto& car : cars_)
        car->getPlayer()->reset();
}

int PlayerManager::getPlayCount() const {
    return static_cast<int>(cars_.size());
}

PlayCar* PlayerManager::getPlayCarAtIndex(int index) const {
    // The range is checked before the cast, since a negative index would turn into a huge unsigned
    // one. The pointer is borrowed and lasts no longer than the entry in cars_.
    return index >= 0 && index < getPlayCount() ? cars_[static_cast<std::size_t>(index)].get() : nullptr;
}

Player* PlayerManager::getPlayAtIndex(int index) const {
    const PlayCar* car = getPlayCarAtIndex(index);
    return car ? car->getPlayer() : nullptr;
}

// Counts the racers with a strictly shorter time: for 61, 60 and 60 seconds the places are 2, 0
// and 0. A null racer gets 0.
int PlayerManager::getPlayRanking(const Player* racer) const {
    int faster = 0;
    for (const auto& car : cars_)
        if (racer && car->getPlayer()->getRunTime() < racer->getRunTime()) ++faster;
    return faster;
}

Player* PlayerManager::getFirstPlayRangking() const {
    Player* leader = nullptr;
    // Only a strictly greater distance takes the lead, so among equals the earliest car stays
    // leader. Without cars the result is null.
    for (const auto& car : cars_)
        if (!leader || car->getPlayer()->getMoveDistance() > leader->getMoveDistance())
            leader = car->getPlayer();
    return leader;
}

bool PlayerManager::isFinishRacing() const {
    const Player* leader = getFirstPlayRangking();
    return leader && leader->getMoveDistance() >= getRaceLength();
}

void PlayerManager::getAtPath(float distance, int& segment, engine::Point& point) const {
    // Both results are set first, so that the caller has defined values even without a track.
    segment = 0;
    point = {};
    if (track_) track_->getAtPath(distance, segment, point);
}

void PlayerManager::getNearAtPath(float distance, int& vertex, float& gap) const {
    vertex = 0;
    gap = 0;
    if (track_) track_->getNearAtPath(distance, vertex, gap);
}

engine::Point PlayerManager::getPointAtPath(int vertex) const {
    return track_ ? track_->getPointAtIndex(vertex) : engine::Point{};
}

float PlayerManager::getCornerAngle(int previous, int vertex) const {
    return track_ ? track_->getCornerAngle(previous, vertex) : 0;
}

int PlayerManager::getTerrain() const {
    return stage_ ? stage_->attribute : 1;
}

int PlayerManager::getPointRoundCount() const {
    return stage_ ? stage_->getRoundCount() : 0;
}

int PlayerManager::getPointTime(int row) const {
    constexpr int kUsualRoundSeconds = 10;
    // A length of 0 would make Player::updateRound end each round as timed out before it looks at
    // the goals.
    return stage_ ? stage_->getRoundSecond(row) : kUsualRoundSeconds;
}

int PlayerManager::getPointBonusTime(int row) const {
    return stage_ ? stage_->getRoundBonusTime(row) : 0;
}

std::vector<int> PlayerManager::getPointConditionType(int row) const {
    // Without a stage the round gets no goals, and a set without goals counts as met.
    return stage_ ? stage_->getRoundConditionType(row) : std::vector<int>{};
}

std::vector<int> PlayerManager::getPointConditionValue(int row) const {
    return stage_ ? stage_->getRoundConditionValue(row) : std::vector<int>{};
}

void PlayerManager::doLink(int kind, Player* racer, bool isCombo, const std::vector<engine::Point>& points,
                           float speed, float fuel) {
    if (isShown(racer)) scene_->playLink(racer, points, kind, isCombo, speed, fuel);
}

void PlayerManager::throwNewDonutWithID(const Player* racer, int kind) {
    if (isShown(racer)) scene_->throwNewDonutWithID(kind);
}

void PlayerManager::playRoundRenew(const Player* racer, float bonus) {
    if (isShown(racer)) scene_->playRoundRenew(bonus);
}

void PlayerManager::playReflashRound(const Player* racer) {
    if (isShown(racer)) scene_->playReflashRound();
}

void PlayerManager::setCrossCornerBg(const Player* racer, int direction) {
    if (isShown(racer)) scene_->setCrossCornerBg(direction);
}
