#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DataBase/DataBase.h"
#include "FrontEnd/GotoScene.h"
#include "Server/Records/PlayerData.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Game/OnScreen.h"
#include "Tests/Support/LoopbackGamePeer.h"

namespace support {

/// A level 5 player with 1200 stars, 80 P-coins, 3 keys and the starter car, who has reached stage 3.
PlayerData samplePlayer();

/// The fixture for screens: the data store is loaded from the package, the sample player has logged in, and
/// the tutorial is over.
///
///     answer<GM_updateAct>([](GM_updateAct& reply) { reply.actValue = 2; });
///     open(GotoScene::PointLobby);
///     tap("btn_start");
///     waitFor<GameScene>();
///     EXPECT_EQ(text("time"), "00:00");
///
/// A missing file, named part or text is a logged error, and so fails the test. What is asked for and does
/// not come ends the test with an exception. See OnScreen.h for what counts as being on screen.
class GameTest : public EngineTest {
protected:
    GameTest();
    /// For a fixture that starts the game itself: the store is left empty.
    struct NotStarted {};
    explicit GameTest(NotStarted);
    ~GameTest() override;

    static DataBase& store() { return *DataBase::share(); }
    static PlayerData& player() { return *store().getPlayerData(); }
    /// Makes that step the current one.
    static void setTutorialStep(int step);
    static int tutorialStep();

    // Scenes.
    /// Goes through the scene switch, and waits until the new scene takes touches.
    void open(GotoScene::Id id);
    /// Has these ids lead to empty scenes, for a test that only asks where a button goes.
    static void standIn(std::initializer_list<GotoScene::Id> ids);
    /// Waits until a scene of that id is the current one, and takes touches.
    void waitForScene(GotoScene::Id id);

    /// The topmost T on screen, or null.
    template <class T>
    static T* find() {
        for (engine::Node* node : nodesOnScreen()) {
            if (auto* match = dynamic_cast<T*>(node)) return match;
        }
        return nullptr;
    }

    /// Waits until a T is on screen and no scene is fading.
    template <class T>
    T* waitFor() {
        waitUntil([] { return find<T>() && !engine::Director::shared().isSwitchingScenes(); },
                  typeid(T).name());
        return find<T>();
    }
    void waitFor(const std::string& path);
    /// Runs frames, and serves the answers, for up to that much game time.
    void waitUntil(const std::function<bool()>& condition, const std::string& what = "a condition",
                   double seconds = 60);
    /// Runs frames, and serves the answers, for that long: for pop-ups to pop in, and replies to arrive.
    void play(double seconds = 1);

    // Named parts, by a path such as "yes" or "cell/btn_buy". Of several, index 0 is the topmost.
    static bool shows(const std::string& path) { return !partsOnScreen(path).empty(); }
    static engine::Node* part(const std::string& path, std::size_t index = 0);
    /// Of a text field, or of the label or digit label inside a symbol.
    static std::string text(const std::string& path, std::size_t index = 0);
    /// Whether any text on screen contains these words.
    static bool showsText(const std::string& words);

    using EngineTest::tap;
    /// A real touch on the middle of the part, once it is on screen and has come to rest. Then a few frames
    /// run, for the button's release and for locks to take effect.
    void tap(const std::string& path, std::size_t index = 0);

    // The server. Without a call to one of these the client is not connected, and requests go nowhere.
    /// The client is connected at the first call. Script single exchanges with `receive` and `reply`.
    LoopbackGamePeer& server();

    /// From now on, whenever the test waits or plays, each request of that class is sent back as its own
    /// reply, after `fill` has had it.
    template <class Message>
    void answer(std::function<void(Message&)> fill = {}) {
        server();
        answers_[Message::kType] = [fill = std::move(fill)](GameDataHeader& request) {
            auto& reply = dynamic_cast<Message&>(request);
            if constexpr (requires { reply.isRequest; }) reply.isRequest = false;
            if (fill) fill(reply);
        };
    }

    /// The requests of that class that have come in while the test waited or played, but for those
    /// taken with `server().receive`. Read them before the next frame.
    template <class Message>
    std::vector<Message*> requests() const {
        std::vector<Message*> found;
        for (const auto& request : allRequests()) {
            if (auto* match = dynamic_cast<Message*>(request.get())) found.push_back(match);
        }
        return found;
    }

private:
    void serveFrame();
    std::vector<zqLib::ZQPtr<GameDataHeader>> allRequests() const;

    std::unique_ptr<LoopbackGamePeer> server_;
    std::map<int, std::function<void(GameDataHeader&)>> answers_;
    std::vector<zqLib::ZQPtr<GameDataHeader>> answered_;
};

}  // namespace support
