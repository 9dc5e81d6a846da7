#pragma once

#include <cstdint>
#include <optional>

#include "Server/Records/PlayerData.h"

/// The outcome of one race, from the race's own measurements and the server's reply.
///
/// A copy shares nothing with its source, so a pop-up's copy outlives the race.
struct GameResultData {
    void copy(const GameResultData& other) { *this = other; }

    /// From 0, for a race not won, to 3.
    static int starsFor(bool isWon, float runSeconds) {
        constexpr float kThreeStarSeconds = 60;
        constexpr float kTwoStarSeconds = 120;
        if (!isWon) return 0;
        if (runSeconds <= kThreeStarSeconds) return 3;
        return runSeconds <= kTwoStarSeconds ? 2 : 1;
    }

    bool isWin = false;
    int moneyType = 0;  ///< a `GameDefine::ITEM_TYPE`
    int money = 0;
    int ticketKind = 0;  ///< of the event ticket that came with the result
    int stars = 0;
    int exp = 0;
    int rank = 0;  ///< the player's new place in the race's ranking
    bool isLevelUp = false;
    bool isNewRecord = false;
    std::int64_t bestTime = 0;  ///< in milliseconds
    bool hasRival = false;      ///< the player overtook somebody in the ranking
    std::optional<PlayerData> rival;
    std::int64_t rivalTime = 0;  ///< in milliseconds
    int levelUpRewardB = 0;
    int levelUpRewardA = 0;  ///< P-coins
    float moneyBonusRate = 0;
    float expBonusRate = 0;
};
