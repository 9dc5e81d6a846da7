#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Engine/Base/Geometry.h"

class Sitting;

namespace engine {
class Node;
}

/// A player who taps, drags and presses the back key at random, on the stepped clock, to find what breaks.
///
/// Most taps land on parts that are really on screen, buttons first, so that the deep screens are reached;
/// the rest land anywhere. On the race board the drags go from piece to piece. Between two events some game
/// time passes, mostly little, now and then long enough for a time-out.
///
/// Every so many events a patient player takes over (the sitting's own: it follows the tutorial, answers
/// boxes, closes pop-ups and races). Within a bounded game time they must reach the country map at rest,
/// with no busy indicator, or during the tutorial its next step. A tutorial step that waits for a screen
/// which the monkey has left may stay where it is until the next start, as long as the map can be reached.
/// Otherwise the game has a state that the player cannot leave, and the monkey throws. It also throws on a
/// logged error, and tells a sanitizer's report where it happened.
///
/// The back key asks whether to leave the game. Now and then the monkey says yes, which ends the sitting:
/// `play` then returns false, and the caller starts the game again. A run is set by its seed and by the
/// number of the sitting, so a failure's message says how to play it again.
class Monkey {
public:
    struct Plan {
        std::uint64_t seed = 1;
        long events = 0;
        long eventsBetweenRescues = 100;
        bool tracing = false;  ///< prints every event as it comes
    };
    /// What a run has seen, carried from one sitting to the next in a few lines of text.
    struct Tally {
        long events = 0;
        long quits = 0;
        long rescues = 0;
        /// Rescues during the tutorial that ended on the map, the tutorial waiting for a screen left behind.
        long strayedTutorials = 0;
        double longestRescue = 0;  ///< in game seconds
        std::set<int> scenes;
        std::set<std::string> documents;

        std::string save() const;
        static Tally load(const std::string& saved);
    };

    Monkey(Sitting& sitting, const Plan& plan, Tally& tally, int sittingNumber);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    /// Until the plan's events have been played, and the last rescue is over. False when the player has left
    /// the game first.
    bool play();

    /// The seed, the event, the scene and the last events; also what a sanitizer's report ends with.
    std::string whereabouts() const;

private:
    struct Target {
        engine::Node* part;
        std::string name;
    };

    void playEvent();
    void tapPart();
    void tapAnywhere();
    void dragAnywhere();
    void dragFromPart();
    void dragOnBoard();
    void pressBack();
    void pause();
    /// The patient player takes over. Past the tutorial they may leave the monkey a race instead of the map.
    void rescue(bool mayRace);
    void lookAround();
    void checkLog();

    std::vector<Target> targets() const;
    engine::Point anywhere();
    engine::Point near(engine::Point place);
    double uniform(double from, double to);
    bool chance(double share);
    void note(const std::string& event);
    bool hasLeft() const;

    Sitting& sitting_;
    const Plan plan_;
    Tally& tally_;
    int sittingNumber_;
    std::mt19937_64 random_;
    std::size_t logChecked_ = 0;
    std::deque<std::string> lastEvents_;
};
