#pragma once

#include <optional>

#include "FrontEnd/GameApplication.h"
#include "Tests/Support/Game/GameTest.h"
#include "Tests/Support/Game/RunningJava.h"
#include "Tests/Support/Game/TestServer.h"
#include "ZQLib/OtherUtil/Ticker.h"

namespace support {

/// The fixture for the game as a player starts it: the real application, on an empty data folder, against the
/// local server. Nothing is loaded and nobody is logged in.
///
///     launchToLogin();
///     tap("start");
///
/// While the update scene shows, a frame waits for the download worker, so an update takes the same game time
/// in every run.
class LaunchTest : public GameTest {
protected:
    LaunchTest();

    /// Starts the application, which shows the splash.
    void launch();
    /// Starts it once more on the same data folder, having dropped the scenes, the connection and the data
    /// store's contents, as the end of the process would.
    void relaunch();
    /// Waits for the title and for its splash to fade, and touches it.
    void touchTitle();
    /// Waits until the update is over and the log-in scene takes touches.
    void waitForUpdate();
    /// From the start, or from a new start, to the log-in scene.
    void launchToLogin();

    /// Sends the game to the background for that long, and brings it back.
    void goAway(double seconds);
    /// Waits for the opening story, and taps through its acts until it has asked for the race.
    void playStory();

    TestServer local{*this};
    RunningJava java{*this};

private:
    std::optional<GameApplication> application_;
    zqLib::Ticker downloads_;
};

}  // namespace support
