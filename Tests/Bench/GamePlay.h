#pragma once

namespace bench {

/// How much the play run does. The full run is the benchmark; the short one only proves that every figure
/// comes out, and says nothing about speed.
struct PlayPlan {
    bool isShort = false;
    /// Only the race and the fill reference, for working on the race's frames: a run takes seconds, not
    /// minutes, and reports only the race's figures.
    bool isRaceOnly = false;
};

/// Plays the game in this process against the local server, with the Java side running, and reports the
/// figures of the race, the country map, the scene constructions and the memory over many races. Returns
/// the exit code.
int playGame(const PlayPlan& plan);

}  // namespace bench
