/*
 * Chooses how fast a rival drives. boundsFor picks the lowest and highest speed, createAIRunTable
 * fills a table with random speeds between them, and centreMean shifts the entries until their
 * average is the middle of the bounds. getNextRunTable then hands the entries out in a cycle.
 */
#include "Game/GameScene/Racers/NewAI.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "DataBase/DataBase.h"
#include "Game/GameScene/PlaySetting.h"
#include "Game/GameScene/Racers/Player.h"
#include "ZQLib/OtherUtil/ZQRand.h"

using zqLib::randTool;

namespace {

constexpr float kMostEntries = 30;
constexpr float kSmallestCorrection = 1.5F;
constexpr int kCorrectionChoices = 3;
constexpr int kSmallestSpread = 6;
constexpr int kLargestSpread = 11;
constexpr float kSlowestRival = 1;

}  // namespace

NewAI::Bounds NewAI::boundsFor(const BattlePlayerData& record, const PointInfo& stage) {
    if (PlaySetting::GameRaceType != PlaySetting::EventRace) return {stage.aiMinSpeed, stage.aiMaxSpeed};

    // The statistics hold distance per second, which is not the unit of a car's speed.
    const float distancePerSecond = record.statistics ? record.statistics->getAvgSpeed() : 0;
    const float speed = distancePerSecond * Player::kSpeedPerDistance;
    // An average of 1 or less, or one that is not finite, counts as no usable history, and the
    // first stage's bounds are taken instead. With a speed of 50 and a spread of 8 the bounds are
    // 42 and 58.
    if (distancePerSecond > 1 && std::isfinite(speed)) {
        const auto spread = static_cast<float>(randTool.nextInt(kSmallestSpread, kLargestSpread));
        return {std::max(speed - spread, kSlowestRival), speed + spread};
    }
    const PointInfo* first = DataBase::share()->getPointInfo(1);
    const PointInfo& easiest = first ? *first : stage;
    return {easiest.aiMinSpeed, easiest.aiMaxSpeed};
}

void NewAI::createAIRunTable(float length, float minimum, float maximum) {
    // The clamp in centreMean requires ordered bounds.
    if (minimum > maximum) std::swap(minimum, maximum);
    const float range = maximum - minimum;
    const float mean = minimum + range / 2;
    // The number of bonus periods that the race takes at the mean speed: a length of 1000 with
    // bounds 40 and 60 gives 1000 / 50 / 5 = 4 entries.
    const float wanted = mean > 0 ? length / mean / CarMotion::MAITAIN_SPEED_DURATION : 0;

    cursor_ = 0;
    table_.resize(wanted > 1 ? static_cast<std::size_t>(std::min(wanted, kMostEntries)) : 1);
    for (std::size_t i = 0; i < table_.size(); ++i)
        table_[i] = minimum + range * (i == 0 ? 0.5F : 1.0F) * randTool.nextFloat(0, 1);
    centreMean(minimum, maximum);
}

void NewAI::centreMean(float minimum, float maximum) {
    const auto count = static_cast<int>(table_.size());
    const double mean = (static_cast<double>(minimum) + maximum) / 2;
    double missing = count * mean - std::accumulate(table_.begin(), table_.end(), 0.0);
    // A random starting entry keeps the correction from always favouring the front of the table.
    const int start = randTool.nextInt(count);
    const double step = kSmallestCorrection + static_cast<float>(randTool.nextInt(kCorrectionChoices));

    // The first pass spreads the correction in small steps. The second gives each entry all that it can
    // take, which always suffices, since the mean lies within the bounds.
    for (const double limit : {step, std::abs(missing)}) {
        // Take 42, 45, 50 and 47 with bounds 40 and 60: the sum is 16 short of 200. With a step of
        // 2.5 the first pass adds 10 in all, and the second gives the remaining 6 to the first
        // entry it visits.
        for (int i = 0; i < count; ++i) {
            float& entry = table_[static_cast<std::size_t>((start + i) % count)];
            const float before = entry;
            entry =
                std::clamp(entry + static_cast<float>(std::clamp(missing, -limit, limit)), minimum, maximum);
            missing -= entry - before;
        }
    }
}

float NewAI::getNextRunTable() {
    if (table_.empty()) return 0;
    // The cursor moves before the read, so a new table starts with its second entry and comes to
    // the first one last.
    cursor_ = (cursor_ + 1) % table_.size();
    return table_[cursor_];
}
