/*
 * Prepares the screen, the volumes and the first scene at launch, and sends a player who was away
 * for long to the log-in. `enterBackground` notes the time and `enterForeground` measures the
 * absence from it. `isLongAbsence` is cleared at launch and at each move to the background, and
 * set here only on the way to the log-in.
 */
#include "FrontEnd/GameApplication.h"

#include <optional>

#include "DataBase/DataBase.h"
#include "Engine/App/Director.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"
#include "Engine/Files/Settings.h"
#include "FrontEnd/GotoScene.h"
#include "FrontEnd/Title/TitleScene.h"
#include "Game/GameScene/PlaySetting.h"
#include "Platform/CommFunc.h"
#include "Platform/Services/SDKWrapUtil.h"

using namespace engine;

namespace {

constexpr Size kDesignSize{640, 960};
constexpr double kFrameInterval = 1.0 / 60;
constexpr float kMusicVolume = 0.6F;

/// The volume that a stored switch asks for; nothing for a value that the settings never store.
std::optional<float> storedVolume(const char* key, float volumeWhenOn) {
    constexpr int kNeverSet = -1;
    constexpr int kOn = 1;
    constexpr int kOff = 2;
    const int choice = Settings::shared().getInt(key, kNeverSet);
    // A switch that was never touched counts as on. A stored 0, say, gives nothing, and the caller
    // then leaves the volume as it is.
    if (choice == kNeverSet || choice == kOn) return volumeWhenOn;
    if (choice == kOff) return 0.0F;
    return std::nullopt;
}

double calendarTime() {
    return static_cast<double>(Clock::shared().epochSeconds());
}

/// A log-in needs the server's address and current data, which these two scenes have yet to fetch.
bool isStillStarting() {
    return GotoScene::gNowSceneTag == GotoScene::Title || GotoScene::gNowSceneTag == GotoScene::Update;
}

}  // namespace

bool GameApplication::launch() {
    DataBase::share()->isLongAbsence = false;

    Director& director = Director::shared();
    director.setShowsStatistics(false);
    director.setDesignSize(kDesignSize);
    director.setFrameInterval(kFrameInterval);

    // Set before the title scene is made, so that its files are already looked for there.
    files::setSearchPaths({files::writableDirectory()});

    if (const auto volume = storedVolume("musicSet", kMusicVolume)) Audio::shared().setMusicVolume(*volume);
    if (const auto volume = storedVolume("soundSet", PlaySetting::effectVolume))
        Audio::shared().setEffectsVolume(*volume);

    SDKWrapUtil::init();
    director.runScene(TitleScene::scene());
    return true;
}

void GameApplication::enterBackground() {
    Director::shared().stopAnimation();
    Audio::shared().pauseMusic();
    Audio::shared().pauseAllEffects();
    DataBase::share()->isLongAbsence = false;
    backgroundTime_ = calendarTime();
    logInfo("时间戳1:%f", backgroundTime_);
    CommFunc::setLocalPushWhenExit();
}

void GameApplication::enterForeground() {
    const double foregroundTime = calendarTime();
    logInfo("时间戳2:%f", foregroundTime);
    // Animation and music go on before the absence is judged, as they are needed in the old scene
    // and at the log-in alike.
    Director::shared().startAnimation();
    Audio::shared().resumeMusic();
    // Whole seconds are compared: left at 1000, a return at 1299 plays on, and one at 1300 goes to
    // the log-in. While the game is still starting, the flag stays false however long the absence
    // was.
    if (foregroundTime - backgroundTime_ < kLongAbsenceSeconds || isStillStarting()) return;
    // Set before the change of scene, so that the log-in can already read it.
    DataBase::share()->isLongAbsence = true;
    GotoScene::dropPrexSendScene();
    GotoScene::gotoScene(GotoScene::Login);
}
