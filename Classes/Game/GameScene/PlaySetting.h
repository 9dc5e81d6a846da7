#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class BattlePlayerData;

/// What the lobbies hand to the next race, the flags that its parts share, and the audio settings.
///
/// Nothing here is saved. A race leaves the settings as it found them, so racing again starts from the same.
class PlaySetting {
public:
    enum RaceType : std::int8_t { PointRace = 0, EventRace = 1 };

    // The next race.
    static inline std::int8_t GameRaceType = PointRace;
    static inline int GameDataInfoID = 1;  ///< the row of the stage table
    static inline int GameCountryID = 1;
    static inline bool GameIsBattle = false;
    static std::vector<std::unique_ptr<BattlePlayerData>> GameBattlePlayers;
    static inline std::vector<int> MyUseToolIDs;  ///< the kinds of special piece that the player brings

    static void ClearGameBattlePlayers();
    /// Swaps the local player's record with the first.
    static void SetMyDataAtGameBattlePlayersFirst();
    static void addMyUseToolIDs(int kind);

    // The running race.
    /// A board effect or the sale before the race is under way: links, refills and the race's timers wait.
    static inline bool isLaunchEffect = false;
    static inline bool canTouch = true;
    static inline int lineType = -1;  ///< the kind of the link being drawn, once it has two cells
    static inline int linkSpecialType = -1;
    static inline int maxComboFrame = 8;
    static inline int tmpComboFrame = 0;
    static inline bool bSetLaunchEftFrame = false;

    static void resetLinkData();

    // Kinds of piece.
    /// How many taps use a piece up.
    static int getUseCount(int kind);
    static bool isSpecialDonut(int kind);
    static bool isClickEftDonut(int kind) { return isSpecialDonut(kind); }
    /// No kind links with every other.
    static bool isGenericDonutType(int /*kind*/) { return false; }

    // Audio.
    static inline bool isPlaySoundEffect = true;
    static inline bool isPlayBackgroundMusice = true;
    static inline float effectVolume = 1.0F;
    static inline float backgroundVolume = 0.5F;
};
