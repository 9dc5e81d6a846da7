/*
 * Puts the data store into a known state for each test, and runs the game frame by frame against a
 * scripted server. The waits, play and tap all go through serveFrame, which steps the engine and
 * then answers the waiting requests that have a script. Parts are looked up by path on the current
 * screen at each use, and a wait that runs out throws. The destructor undoes the global hooks, so
 * that the next test in the process starts without them.
 */
#include "Tests/Support/Game/GameTest.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "DataBase/Tutorial/VontrelTutorial.h"
#include "Server/Connection/VerErrDelegate.h"
#include "Server/Messages/MessageCatalogue.h"
#include "Tests/Support/Game/StartingState.h"
#include "flash/Lookup.h"

namespace support {
namespace {

constexpr int kLongestSettling = 45;  // frames; a part that bobs never comes to rest
constexpr int kFramesAtRest = 4;      // longer than one frame of a document lasts
constexpr int kFramesAfterTap = 3;

bool isSwitching() {
    return engine::Director::shared().isSwitchingScenes();
}

}  // namespace

PlayerData samplePlayer() {
    PlayerData player;
    player.uid = 1001;
    player.nickname = "Fern";
    player.lv = 5;
    player.exp = 30;
    player.cookie = 1200;
    player.pmoney = 80;
    player.actValue = 3;
    player.pointID = 3;
    player.playCount = 6;
    player.carTireID = player.carBodyID = player.carHeadID = 1;
    player.extraText = "FERN42";
    return player;
}

GameTest::GameTest(NotStarted /*tag*/) {
    startAsTheGameStarts();
    emptyStore(store());
    // Logged as an error, a miss is picked up by checkLog in the base class and fails the test
    // there.
    flash::setLookupMissObserver([](const flash::LookupMiss& miss) {
        engine::logError("%s has no part \"%s\" in \"%s\"", miss.document.c_str(), miss.name.c_str(),
                         miss.timeline.c_str());
    });
}

// The delegated constructor has finished before this body runs, so if a step here throws, the
// destructor still runs and the global hooks are undone.
GameTest::GameTest() : GameTest(NotStarted{}) {
    store().initVersion();
    store().init();
    store().setPlayerData(samplePlayer());
    setTutorialStep(GameTutorial::kEndStep);
    VerErrDelegate::singleton()->setInTitle(false);
}

// Runs before the base class's destructor checks the log, so an error logged during this clean-up
// counts as well.
GameTest::~GameTest() {
    GotoScene::dropPrexSendScene();
    restoreSceneMakers();  // a stand-in may hold the fixture
    flash::setLookupMissObserver({});
    emptyFakeServerStore();
}

void GameTest::setTutorialStep(int step) {
    store().tutorial->getGameTutorial()->setCurrentStepID(step);
}

int GameTest::tutorialStep() {
    return store().tutorial->getGameTutorial()->getCurrentStepID();
}

void GameTest::open(GotoScene::Id id) {
    GotoScene::gotoScene(id);
    waitForScene(id);
}

void GameTest::standIn(std::initializer_list<GotoScene::Id> ids) {
    for (const GotoScene::Id id : ids)
        GotoScene::setMaker(id, [] { return engine::make<engine::Scene>(); });
}

// The tag alone is not enough: a scene may still be waiting to be loaded, or the switch may still
// be under way, when the tag already matches.
void GameTest::waitForScene(GotoScene::Id id) {
    waitUntil(
        [id] { return GotoScene::gNowSceneTag == id && !GotoScene::gPrexSendLoadScene && !isSwitching(); },
        "scene " + std::to_string(id));
}

void GameTest::waitFor(const std::string& path) {
    waitUntil([&] { return shows(path) && !isSwitching(); }, "the part \"" + path + "\"");
}

void GameTest::waitUntil(const std::function<bool()>& condition, const std::string& what, double seconds) {
    // The condition is checked before the first frame and once more after the last. With 2 frames
    // allowed: check, frame, check, frame, check, throw. A condition that already holds costs no
    // frame.
    for (auto left = static_cast<int>(seconds / kFrameTime); !condition(); --left) {
        if (left <= 0) throw std::runtime_error("waited in vain for " + what);
        serveFrame();
    }
}

void GameTest::play(double seconds) {
    // Rounded rather than cut off, so that a time made from 3 frames, which may divide to 2.999,
    // still runs 3.
    for (auto left = std::lround(seconds / kFrameTime); left > 0; --left)
        serveFrame();
}

// Does not wait: a part that is not there yet throws at once.
engine::Node* GameTest::part(const std::string& path, std::size_t index) {
    const auto parts = partsOnScreen(path);
    if (index >= parts.size()) throw std::runtime_error("the screen does not show \"" + path + "\"");
    return parts[index];
}

std::string GameTest::text(const std::string& path, std::size_t index) {
    const auto texts = textsIn(*part(path, index));
    // A part without text gives an empty string; with several texts the first one counts.
    return texts.empty() ? "" : texts.front();
}

bool GameTest::showsText(const std::string& words) {
    return std::ranges::any_of(
        textsOnScreen(), [&](const std::string& text) { return text.find(words) != std::string::npos; });
}

void GameTest::tap(const std::string& path, std::size_t index) {
    const auto isReady = [&] { return partsOnScreen(path).size() > index && !isSwitching(); };
    engine::Transform last;
    // Counts frames in a row in which the part's world transform did not change; any movement sets
    // the count back to 0. A part that is still from the start is tapped after about 4 frames, and
    // one that keeps moving after 45.
    for (int frame = 0, atRest = 0;; ++frame) {
        // Checked in each round, since the part can vanish or a scene switch can begin while it is
        // being watched.
        waitUntil(isReady, "the part \"" + path + "\"");
        const engine::Transform now = part(path, index)->toWorldTransform();
        atRest = std::exchange(last, now) == now ? atRest + 1 : 0;
        if (atRest == kFramesAtRest || frame == kLongestSettling) break;
        serveFrame();
    }
    tap(middleOf(*part(path, index)));
    play(kFramesAfterTap * kFrameTime);
}

LoopbackGamePeer& GameTest::server() {
    if (!server_) {
        // The peer gets the plain step, not serveFrame, so the frames that it runs itself do not
        // use up requests on scripted answers.
        server_ = std::make_unique<LoopbackGamePeer>([this] { step(); });
        server_->connectClient();
    }
    return *server_;
}

void GameTest::serveFrame() {
    step();
    if (!server_) return;
    server_->pump();
    // The queue is emptied into a temporary first, because requests without a script are put back
    // into it during the loop. They keep their order, and stay there for a later script or for a
    // direct receive.
    for (auto& packet : std::exchange(server_->waitingRequests(), {})) {
        const auto message = decodeMessage(packet);
        // A packet that cannot be decoded is treated like one without a script.
        const auto script = message ? answers_.find(message->packetTypeDefine()) : answers_.end();
        if (script == answers_.end()) {
            server_->waitingRequests().push_back(std::move(packet));
            continue;
        }
        // Decoded a second time because the script turns the first message into the reply in
        // place, while the record must show the request as it came in.
        answered_.push_back(decodeMessage(packet));
        script->second(*message);
        server_->send(encodePacket(*message));
    }
}

std::vector<zqLib::ZQPtr<GameDataHeader>> GameTest::allRequests() const {
    // Answered requests come first and waiting ones after them, even where a waiting one arrived
    // earlier.
    auto all = answered_;
    if (!server_) return all;
    for (const auto& packet : server_->waitingRequests())
        all.push_back(decodeMessage(packet));
    return all;
}

}  // namespace support
