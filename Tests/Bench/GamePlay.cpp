#include "Tests/Bench/GamePlay.h"

#include <GLES2/gl2.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <thread>

#include "Desktop/JavaSide.h"
#include "Engine/Backend/Window.h"
#include "Engine/Base/Clock.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Render/Renderer.h"
#include "FrontEnd/Maps/CountryMapScene.h"
#include "FrontEnd/SceneTable.h"
#include "Game/GameScene/GameScene.h"
#include "Game/GameScene/PlaySetting.h"
#include "Game/GameScene/Racers/Player.h"
#include "Game/GameScene/Racers/PlayerManager.h"
#include "Server/Messages/PlayerMessages.h"
#include "Server/Services/PowerClientClass.h"
#include "Tests/Bench/Child.h"
#include "Tests/Bench/Samples.h"
#include "Tests/Bench/ServedPlayer.h"
#include "Tests/Bench/TimedDevice.h"
#include "Tests/Support/Game/BoardPlayer.h"
#include "Tests/Support/Game/Driver.h"
#include "Tests/Support/Game/GameClient.h"
#include "Tests/Support/Game/GameTest.h"
#include "ZQLib/OtherUtil/ZQRand.h"

namespace bench {
namespace {

using namespace engine;

constexpr double kFrameMilliseconds = 1000.0 / 60;
constexpr double kBytesPerMebibyte = 1024.0 * 1024;

// The seeded race: the sample player's stage, with every kind of special piece brought along, driven by a
// player who taps the specials as they come.
constexpr int kStage = 3;
constexpr long kSeed = 1;
const std::vector<int> kSpecials{11, 12, 13, 14, 15};
constexpr support::Driver kSkilled{.secondsPerMove = 1.0, .linkLength = 5, .isSkilled = true};

constexpr double kMapSeconds = 10;
constexpr int kFillFrames = 600;
constexpr int kFillSprites = 200;
constexpr float kFillSpriteScale = 0.25F;
constexpr int kMemoryRaces = 50;
constexpr int kMemoryFirstCounted = 5;
constexpr int kMemoryDrawPeriod = 4;        // frames; enough to keep every texture in use
constexpr double kSecondsBeforeRush = 1.5;  // the server believes in no race under a second
constexpr double kResultSeconds = 5;
constexpr double kSceneSeconds = 3;
// The frames after a maker that count towards its scene: the one in which the scene enters, the one in
// which it builds the parts that it defers, and the next. They are drawn, so that they wait for the pictures.
constexpr int kFramesOfConstruction = 3;

struct FrameTimes {
    Samples cpu;         // update and draw submission, in milliseconds
    Samples withDriver;  // the same and the time in the driver's draw calls
    Samples whole;       // all of it, up to the last pixel
    Samples drawCalls;
    Samples threadCpu;  // the cpu span in the main thread's own processor time, which the load moves less
};
constexpr double kNanosecondsPerMillisecond = 1e6;
constexpr double kMillisecondsPerSecond = 1e3;

double share(double milliseconds) {
    return milliseconds / kFrameMilliseconds;
}

double residentMebibytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / kBytesPerMebibyte;
}

/// The game as in a test of screens, with the real Java side running and every frame timed, against the
/// local server in a process of its own, as the game itself runs it.
class PlayedGame : public support::GameTest {
public:
    explicit PlayedGame(const PlayPlan& plan);

    void measureRace();
    void measureMap();
    void measureFill();
    void buildOtherScenes();
    void raceForMemory();
    /// False when the game logged an error on the way.
    bool reportAll();
    /// The race's figures alone; false when the game logged an error on the way.
    bool reportRace();
    void reportRaceFigures();
    bool reportErrors();

private:
    void TestBody() override {}
    void runFrame(Renderer* renderer) override;
    /// The server keeps the real time, in a process of its own. While the game awaits it, the game's clock
    /// must not run ahead of the real one, or the game would give up on a reply that is only slow.
    void keepPaceWithServer();

    void enterRace(long seed);
    /// Until the race is past its sale and its countdown has begun.
    GameScene& waitForReady();
    void waitForResult(GameScene& race);
    void openMap();
    /// The map's frames count from the one that shows it; the frames before it are the old scene's.
    bool isRecordedScene() const;

    PlayPlan plan_;
    ServedPlayer server_;
    support::GameClient client_{*this};
    desktop::JavaSide java_;
    // Frames are drawn through a device that times the window's, as the game has only one.
    struct Drawing {
        TimedDevice timed{support::offscreenWindow().renderer().device()};
        Renderer renderer{timed};
    };
    std::unique_ptr<Drawing> drawing_;
    FrameTimes* recording_ = nullptr;
    FrameTimes race_, map_, fill_;
    std::map<std::string, double> builds_;
    struct Construction {
        std::string scene;
        double milliseconds = 0;
        double slowestFrame = 0;
        int framesLeft = kFramesOfConstruction;
    };
    std::optional<Construction> building_;
    struct Awaiting {
        std::int64_t realSince = 0;  // steady nanoseconds
        double gameSince = 0;        // seconds of the engine's clock
    };
    std::optional<Awaiting> awaiting_;
    double memoryFirst_ = 0, memoryLast_ = 0;
};

std::string sceneName(int id) {
    switch (id) {
        case GotoScene::Login: return "login";
        case GotoScene::Title: return "title";
        case GotoScene::Race: return "race";
        case GotoScene::EventLobby: return "event_lobby";
        case GotoScene::PointLobby: return "point_lobby";
        case GotoScene::Props: return "props_store";
        case GotoScene::Garage: return "garage";
        case GotoScene::CountryMap: return "country_map";
        case GotoScene::WorldMap: return "world_map";
        case GotoScene::Story: return "story";
        case GotoScene::Update: return "update";
        default: return "scene_" + std::to_string(id);
    }
}

PlayedGame::PlayedGame(const PlayPlan& plan) : plan_(plan) {
    // The game's own log goes to a file, which holds no memory; the information lines of fifty races would.
    keepOnlyErrors();
    support::offscreenWindow();
    drawing_ = std::make_unique<Drawing>();
    if (!java_.start({})) throw std::runtime_error("the Java side did not start");
    server_.logIn(*this, client_);
    for (auto& [id, maker] : makeSceneTable()) {
        GotoScene::setMaker(static_cast<GotoScene::Id>(id), [this, id, maker] {
            const std::int64_t start = steadyNanoseconds();
            Node* made = maker();
            building_ = Construction{.scene = sceneName(id), .milliseconds = millisecondsSince(start)};
            return made;
        });
    }
}

void PlayedGame::keepPaceWithServer() {
    if (PowerClientClass::share()->bRecResponseOK() && HttpClient::shared().isIdle()) {
        awaiting_.reset();
        return;
    }
    const double gameSeconds = Clock::shared().seconds();
    if (!awaiting_) awaiting_ = Awaiting{.realSince = steadyNanoseconds(), .gameSince = gameSeconds};
    const double ahead = (gameSeconds - awaiting_->gameSince) -
                         millisecondsSince(awaiting_->realSince) / kMillisecondsPerSecond;
    if (ahead > 0) std::this_thread::sleep_for(std::chrono::duration<double>(ahead));
}

void PlayedGame::runFrame(Renderer* renderer) {
    keepPaceWithServer();
    TimedDevice& timed = drawing_->timed;
    if (renderer || building_) renderer = &drawing_->renderer;
    timed.takeDrawingNanoseconds();
    timed.takeDrawingThreadNanoseconds();
    const std::int64_t threadStart = threadNanoseconds();
    const std::int64_t start = steadyNanoseconds();
    OffscreenEngine::runFrame(renderer);
    const double withDriver = millisecondsSince(start);
    const double cpu =
        withDriver - static_cast<double>(timed.takeDrawingNanoseconds()) / kNanosecondsPerMillisecond;
    const double threadCpu =
        static_cast<double>(threadNanoseconds() - threadStart - timed.takeDrawingThreadNanoseconds()) /
        kNanosecondsPerMillisecond;
    if (renderer) glFinish();
    const double whole = millisecondsSince(start);

    if (building_ && building_->framesLeft-- > 0)
        building_->slowestFrame = std::max(building_->slowestFrame, cpu);
    if (building_ && building_->framesLeft <= 0) {
        double& slowest = builds_[building_->scene];
        slowest = std::max(slowest, building_->milliseconds + building_->slowestFrame);
        building_.reset();
    }
    if (recording_ && renderer && isRecordedScene()) {
        recording_->cpu.add(cpu);
        recording_->withDriver.add(withDriver);
        recording_->whole.add(whole);
        recording_->drawCalls.add(renderer->drawCallCount());
        recording_->threadCpu.add(threadCpu);
    }
}

void PlayedGame::enterRace(long seed) {
    // As the lobby pays for it.
    GM_updateAct spend;
    spend.kind = GM_updateAct::kSpendKey;
    if (client_.ask(spend).useCount != 1) throw std::runtime_error("the race could not be paid for");
    client_.fillStore();
    PlaySetting::GameRaceType = PlaySetting::PointRace;
    PlaySetting::GameDataInfoID = kStage;
    PlaySetting::ClearGameBattlePlayers();
    PlaySetting::MyUseToolIDs = kSpecials;
    zqLib::randTool.seed(seed);
    open(GotoScene::Race);
}

GameScene& PlayedGame::waitForReady() {
    GameScene* race = waitFor<GameScene>();
    step(2);
    if (shows("close")) tap("close");
    waitUntil([race] { return race->getCurrentState().getName() != "FW_BUYSPECAIL"; }, "the countdown");
    return *race;
}

void PlayedGame::waitForResult(GameScene& race) {
    waitUntil([&race] { return race.getCurrentState().getName() == "FW_RESULT"; }, "the result");
    play(kResultSeconds);
}

void PlayedGame::openMap() {
    open(GotoScene::CountryMap);
    auto* map = waitFor<CountryMapScene>();
    waitUntil([map] { return map->isShown(); }, "the map");
    client_.settle();
    play(1);
}

bool PlayedGame::isRecordedScene() const {
    if (recording_ != &map_) return true;
    const auto* map = find<CountryMapScene>();
    return map && map->isShown();
}

void PlayedGame::measureRace() {
    drawEvery(1);
    enterRace(kSeed);
    GameScene& race = waitForReady();
    Player& me = *race.getMe();
    const Clock& clock = Clock::shared();
    support::BoardPlayer fingers(*this);

    recording_ = &race_;
    while (me.getState() != Player::State::Finished) {
        if (plan_.isShort && me.getRunTime() > kSecondsBeforeRush)
            support::rush(*race.getPlayerManager(), me);
        const double next = clock.seconds() + kSkilled.secondsPerMove;
        if (me.getState() == Player::State::Racing) kSkilled.makeMove(fingers, me);
        waitUntil([&] { return me.getState() == Player::State::Finished || clock.seconds() >= next; });
    }
    recording_ = nullptr;
    drawEvery(0);
    waitForResult(race);
}

void PlayedGame::measureMap() {
    // Every frame is drawn from the switch on, as in the game, so that pictures go to the card in the frames
    // in which they would go there; a frame left undrawn would leave its share to the next one drawn.
    drawEvery(1);
    recording_ = &map_;
    openMap();
    play(plan_.isShort ? 0.5 : kMapSeconds);
    recording_ = nullptr;
    drawEvery(0);
}

void PlayedGame::measureFill() {
    // Two layers that cover the screen, and small sprites spread over it, each turned its own way.
    auto* scene = make<Scene>();
    const Size world = Director::shared().designSize();
    for (int layer = 0; layer < 2; ++layer) {
        Sprite* cover = Sprite::create("Default-568h@2x.png");
        const Size size = cover->getContentSize();
        cover->setScale(std::max(world.width / size.width, world.height / size.height));
        cover->setPosition(world.width / 2, world.height / 2);
        scene->addChild(cover);
    }
    constexpr int kColumns = 10;
    for (int i = 0; i < kFillSprites; ++i) {
        Sprite* sprite = Sprite::create("mask_circle256.png");
        sprite->setScale(kFillSpriteScale);
        sprite->setRotation(static_cast<float>(i * 7 % 360));
        const float column = static_cast<float>(i % kColumns) + 0.5F;
        const float row = static_cast<float>(i / kColumns) + 0.5F;
        sprite->setPosition(world.width * column / kColumns,
                            world.height * row / (static_cast<float>(kFillSprites) / kColumns));
        scene->addChild(sprite);
    }
    Director::shared().replaceScene(scene);
    step(2);
    drawEvery(1);
    recording_ = &fill_;
    step(plan_.isShort ? 10 : kFillFrames);
    recording_ = nullptr;
    drawEvery(0);
}

void PlayedGame::buildOtherScenes() {
    // Those that log the player out come last.
    for (const GotoScene::Id id :
         {GotoScene::PointLobby, GotoScene::Props, GotoScene::Garage, GotoScene::WorldMap,
          GotoScene::EventLobby, GotoScene::Story, GotoScene::Login, GotoScene::Update, GotoScene::Title}) {
        GotoScene::gotoScene(id);
        play(plan_.isShort ? 1 : kSceneSeconds);
    }
}

void PlayedGame::raceForMemory() {
    const int races = plan_.isShort ? 2 : kMemoryRaces;
    const int firstCounted = plan_.isShort ? 1 : kMemoryFirstCounted;
    drawEvery(kMemoryDrawPeriod);
    for (int number = 1; number <= races; ++number) {
        enterRace(number);
        GameScene& race = waitForReady();
        waitUntil([&race] { return race.getMe()->getState() == Player::State::Racing; }, "the start");
        play(kSecondsBeforeRush);
        support::rush(*race.getPlayerManager(), *race.getMe());
        waitForResult(race);
        openMap();
        if (number == firstCounted) memoryFirst_ = residentMebibytes();
        if (number == races) memoryLast_ = residentMebibytes();
    }
    drawEvery(0);
}

void PlayedGame::reportRaceFigures() {
    const double fill = fill_.whole.median();
    report("race_cpu_share_p99", share(race_.cpu.quantile(0.99)));
    report("race_frame_vs_fill", race_.whole.median() / fill);
    report("race_draw_calls", race_.drawCalls.median());
    report("race_cpu_share_max", share(race_.cpu.largest()));
    report("race_frames", static_cast<double>(race_.cpu.size()));
    report("race_cpu_share_p99_with_driver", share(race_.withDriver.quantile(0.99)));
    report("race_cpu_share_max_with_driver", share(race_.withDriver.largest()));
    report("race_cpu_ms_median", race_.cpu.median());
    report("race_frame_ms_median", race_.whole.median());
    report("race_thread_cpu_share_p99", share(race_.threadCpu.quantile(0.99)));
    report("race_thread_cpu_share_max", share(race_.threadCpu.largest()));
    report("race_thread_cpu_ms_median", race_.threadCpu.median());
    report("fill_frame_ms_median", fill);
    report("fill_draw_calls", fill_.drawCalls.median());
}

bool PlayedGame::reportRace() {
    reportRaceFigures();
    return reportErrors();
}

bool PlayedGame::reportAll() {
    reportRaceFigures();
    double slowestBuild = 0;
    for (const auto& [scene, milliseconds] : builds_)
        slowestBuild = std::max(slowestBuild, milliseconds);
    report("scene_build_ms", slowestBuild);
    report("memory_growth_mib", memoryLast_ - memoryFirst_);
    report("map_cpu_share_p99", share(map_.cpu.quantile(0.99)));
    report("map_frame_vs_fill", map_.whole.median() / fill_.whole.median());
    report("map_draw_calls", map_.drawCalls.median());
    report("map_cpu_share_max", share(map_.cpu.largest()));
    for (const auto& [scene, milliseconds] : builds_)
        report("scene_build_ms_" + scene, milliseconds);
    report("memory_resident_mib_first", memoryFirst_);
    report("memory_resident_mib_last", memoryLast_);
    return reportErrors();
}

bool PlayedGame::reportErrors() {
    const std::vector<std::string> errors = this->errors();
    for (const std::string& error : errors)
        std::fprintf(stderr, "quillfen-bench: the game logged: %s\n", error.c_str());
    allowError("");  // reported just now
    return errors.empty();
}

}  // namespace

int playGame(const PlayPlan& plan) {
    try {
        PlayedGame game(plan);
        game.measureRace();
        if (plan.isRaceOnly) {
            game.measureFill();
            return game.reportRace() ? EXIT_SUCCESS : EXIT_FAILURE;
        }
        game.measureMap();
        game.measureFill();
        game.raceForMemory();
        game.buildOtherScenes();
        return game.reportAll() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillfen-bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace bench
