/*
 * Starts the real application inside the test process and takes it through title, update, log-in
 * and story by touches. The store is left empty by the base fixture, so that the game fills it by
 * itself. A second launch in one test goes through relaunch, which first resets the state that
 * outlives the application object.
 */
#include "Tests/Support/Game/LaunchTest.h"

#include "DataBase/Tutorial/VontrelTutorial.h"
#include "Engine/Base/Clock.h"
#include "FrontEnd/Login/LoginScene.h"
#include "FrontEnd/Story/StartAnimationScene.h"
#include "FrontEnd/Title/TitleScene.h"
#include "FrontEnd/Update/LoadScene.h"
#include "Server/Connection/TimeoutHandle.h"
#include "Server/Services/PowerClientClass.h"

namespace support {
namespace {

constexpr engine::Point kMiddle{320, 480};

}  // namespace

LaunchTest::LaunchTest() : GameTest(NotStarted{}) {
    store().updateAddress = local.updateAddress();
    // The worker runs in real time while frames run in game time. Waiting for it in each frame of
    // the load scene keeps a slow download from using up the game-time limit of a wait.
    downloads_.start(zqLib::Ticker::kEveryFrame, [](float) {
        if (auto* scene = dynamic_cast<LoadScene*>(engine::Director::shared().runningScene()))
            scene->getLoader().getWorker().wait();
    });
}

void LaunchTest::launch() {
    // emplace destroys an earlier application before it builds the new one.
    if (!application_.emplace().launch()) throw std::runtime_error("the game did not start");
    step();
}

void LaunchTest::relaunch() {
    engine::Director& director = engine::Director::shared();
    GotoScene::dropPrexSendScene();
    director.setOverlay(nullptr);
    // An empty scene takes over, and the switch is awaited, before the store is cleared below.
    // Otherwise the old screen would still be running when playerData becomes null.
    director.runScene(engine::make<engine::Scene>());
    waitUntil([&] { return !director.isSwitchingScenes(); }, "the end of the last scene");
    TimeoutHandle::endListen();
    PowerClientClass::share()->rr_disconnect(false);

    // These are static or shared values that a real restart would begin afresh, so they are set
    // back by hand.
    GotoScene::gNowSceneTag = GotoScene::Title;
    GotoScene::gPrexSceneTagStack.clear();
    store().clearAllData();
    store().playerData = nullptr;
    store().tutorialProgress = GameTutorial::kNoStep;
    store().tutorial->getGameTutorial()->setGameTutorialDatas();
    LoginScene::IsLoginOK = false;
    launch();
}

void LaunchTest::touchTitle() {
    const auto* title = waitFor<TitleScene>();
    waitUntil([title] { return !title->isSplashShown(); }, "the end of the splash");
    tap(kMiddle);
}

void LaunchTest::waitForUpdate() {
    waitForScene(GotoScene::Login);
}

void LaunchTest::launchToLogin() {
    if (application_)
        relaunch();
    else
        launch();
    touchTitle();
    waitForUpdate();
}

void LaunchTest::goAway(double seconds) {
    if (!application_) throw std::runtime_error("the game has not been started");
    application_->enterBackground();
    // No frame runs between leaving and returning, so the game meets the whole absence as one jump
    // of the clock.
    engine::Clock::shared().advance(seconds);
    application_->enterForeground();
    step();
}

void LaunchTest::playStory() {
    // A counted reference, because the conditions below still ask the story for its act after the
    // game may have left the scene.
    const engine::Ref<StartAnimationScene> story = waitFor<StartAnimationScene>();
    while (GotoScene::gNowSceneTag == GotoScene::Story) {
        waitUntil([&] { return story->isActOver(); }, "the end of an act");
        const int act = story->getAct();
        tap(kMiddle);
        // A tap leads either to another act, and the loop goes round again, or out of the story
        // scene, which ends it.
        waitUntil([&] { return story->getAct() != act || GotoScene::gNowSceneTag != GotoScene::Story; },
                  "the next act");
    }
}

}  // namespace support
