#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Tests/Support/Game/Driver.h"
#include "Tests/Support/Game/LaunchTest.h"

class GameScene;
class TutorialLayer;

/// One run of the game, with a player who goes by what the screen shows.
///
/// Left alone this player does what the tutorial points at, closes whatever pops up, and races the next
/// stage, again and again. They are impatient, and tap a button again until something happens.
class Sitting : public support::LaunchTest {
public:
    using GameTest::find, GameTest::waitFor, GameTest::waitUntil, GameTest::play, GameTest::tap;
    using GameTest::setTutorialStep, GameTest::waitForScene;
    using GameTest::shows, GameTest::text, GameTest::store, GameTest::player, GameTest::tutorialStep;
    using LaunchTest::local;

    /// From the start of the program to the first scene after the log-in.
    void start();

    /// Throws when the goal has not been reached after that much game time.
    void playUntil(const std::function<bool()>& isDone, const std::string& goal, double seconds = 600);
    /// Until that tutorial step is over, and the server knows.
    void playUntilPast(int step);
    void finishTutorial();
    /// Until the last step of the tutorial is over. The first race and the event race, which must be won,
    /// are played to the flag.
    void playThroughTutorial();
    /// Until the country map is at rest, with nothing on top of it and no reply awaited, or until `orElse`
    /// holds.
    void playUntilMap(const std::function<bool()>& orElse = {}, double seconds = 600);
    static bool isMapAtRest();
    /// Until a race has been won, and its result is on screen.
    void winRace();

    /// The top bar, the keys and the data store must all agree with the server.
    void expectBalancesOnMap();

    /// One tap of an errand: on that part, again and again, until `isDone` holds, or once without it.
    struct Step {
        std::string part;
        std::function<bool()> isDone;
    };
    /// Goes through the steps with nothing but these taps, the answer to the connection box aside, and comes
    /// back to the map. The errand is given up when the connection is lost.
    void runErrand(const std::vector<Step>& steps);

    /// The scene and the tutorial step, for a failure's message.
    static std::string whereabouts();

    support::Driver driver{.secondsPerMove = 1, .isSkilled = true};
    /// After that much of a race the car is rushed to the flag. The server believes in no race under a
    /// second.
    float secondsBeforeRush = 1.5F;
    /// Told of the step whenever the player looks at a tutorial step whose hand points, before they answer
    /// it.
    std::function<void(int step)> onPointingHand;
    /// Otherwise the box that tells of a lost connection fails the test.
    bool reconnects = false;
    int reconnections = 0;

private:
    void TestBody() override {}

    /// Runs `turn` every so often until `isDone` holds.
    void playTurns(const std::function<bool()>& isDone, const std::string& goal, double seconds,
                   const std::function<void()>& turn);
    void takeTurn();
    bool answerConnectionBox();
    bool followTutorial();
    bool followStep(TutorialLayer& layer);
    /// By the first way out of the topmost pop-up.
    bool dealWithPopup();
    void logIn();
    void race(GameScene& scene);
    void chooseOnMap();
    /// Without waiting for the part; false when it is not on screen.
    bool press(const std::string& path);

    double nextTurn_ = 0;
    bool wantsMap_ = false;
};
