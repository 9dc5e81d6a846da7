/*
 * Steps the shared Director frame by frame and compares what scenes go through with an expected
 * log. Witness layers append their name and event to one list, which the fixture empties once its
 * red scene is running, so a test sees just what its own switch causes. Colours read back from the
 * drawn frame show what is on screen in the middle of a fade, under an overlay or behind a message
 * box. The viewport test is plain arithmetic and needs no Director.
 */
#include <algorithm>

#include "Engine/App/MessageBoxView.h"
#include "Engine/Base/Clock.h"
#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Scene/Stage.h"
#include "Tests/Support/EngineTest.h"

using namespace engine;
using support::looksLike;

namespace {

using Events = std::vector<std::string>;

/// Fills the screen, takes every touch and notes what happens to it.
class Witness : public ColorLayer {
public:
    Witness(std::string name, ColorAlpha color, std::shared_ptr<Events> events)
        : ColorLayer(color), name_(std::move(name)), events_(std::move(events)) {
        // Naming the class binds the call statically, as a constructor cannot reach overrides in
        // further derived classes anyway.
        Layer::setTouchEnabled(true);
    }
    ~Witness() override { note("gone"); }

    void onEnter() override {
        ColorLayer::onEnter();
        note("enters");
    }
    void onEnterFinished() override {
        ColorLayer::onEnterFinished();
        note("settles");
    }
    void onExit() override {
        ColorLayer::onExit();
        note("exits");
    }
    bool onTouchBegan(const Touch&) override {
        note("touched");
        return true;
    }

private:
    void note(const std::string& event) { events_->push_back(name_ + " " + event); }

    std::string name_;
    // Shared, because a layer still notes "gone" from its destructor, which may run after the
    // fixture has let go of the list.
    std::shared_ptr<Events> events_;
};

class Directing : public support::EngineTest {
protected:
    Directing() {
        // The step lets the red scene enter, and its events are then dropped. Both members used
        // here are ready, since their initialisers run before this body.
        director.runScene(sceneOf("red", {255, 0, 0}));
        step();
        events->clear();
    }

    Scene* sceneOf(const std::string& name, ColorAlpha color = {}) {
        auto* result = make<Scene>();
        result->addChild(make<Witness>(name, color, events));
        return result;
    }
    // Empties the list as it returns it, so each call covers the time since the previous one.
    Events takeEvents() { return std::exchange(*events, {}); }

    Director& director = Director::shared();
    std::shared_ptr<Events> events = std::make_shared<Events>();
};

TEST_F(Directing, TheLastSceneAskedForReplacesTheRunningOneAtTheNextFrame) {
    director.replaceScene(sceneOf("overtaken"));
    director.replaceScene(sceneOf("blue"));
    EXPECT_EQ(takeEvents(), Events());
    step();
    // The overtaken scene was never entered, so it goes without an exit and in the same frame. The
    // red one was on show and outlasts the switch by a frame.
    EXPECT_EQ(takeEvents(), (Events{"red exits", "blue enters", "blue settles", "overtaken gone"}));
    step();
    EXPECT_EQ(takeEvents(), Events{"red gone"}) << "a scene that showed is let go of after the switch";
}

TEST_F(Directing, AFadeGoesThroughBlackAndTakesNoTouches) {
    director.replaceScene(sceneOf("blue", {0, 0, 255}), 1);
    step();
    EXPECT_EQ(takeEvents(), Events{"blue enters"});

    // Equal stretches of 13 frames meet half red, black and half blue: the old scene darkens in
    // the first half of the second and the new one brightens in the other. The taps between them
    // must leave no trace in the log.
    for (const Color color : {Color{128, 0, 0}, kBlack, Color{0, 0, 128}}) {
        tap({100, 100});
        step(13);
        EXPECT_TRUE(looksLike(pixel(100, 100), color));
    }
    EXPECT_EQ(takeEvents(), Events());

    step(16);
    tap({100, 100});
    // The old scene exits and the new one settles only when the fade is over, although the new one
    // entered at its start.
    EXPECT_EQ(takeEvents(), (Events{"red exits", "blue settles", "blue touched", "red gone"}));
    EXPECT_EQ(pixel(100, 100), (Color{0, 0, 255}));
}

TEST_F(Directing, ASwitchDuringAFadeLeavesOnlyTheNewestScene) {
    // At 0.2 the old scene is still fading out, at 0.8 the first new one is already fading in.
    // Both are interrupted once by an immediate switch and once by another fade.
    for (const double interruptAt : {0.2, 0.8}) {
        for (const float secondFade : {0.f, 1.f}) {
            director.replaceScene(sceneOf("first"), 1);
            stepSeconds(interruptAt);
            director.replaceScene(sceneOf("second"), secondFade);
            ASSERT_TRUE(stepUntil([&] { return !director.isSwitchingScenes(); }));
            tap({100, 100});

            const Events seen = takeEvents();
            // The two are the scene that ran before this round and "first", which had entered with
            // its fade. From the second round on, the former is the "second" of the round before.
            EXPECT_EQ(std::ranges::count_if(seen, [](const auto& event) { return event.ends_with("exits"); }),
                      2);
            EXPECT_EQ(std::ranges::count_if(seen, [](const auto& event) { return event.ends_with("gone"); }),
                      2);
            EXPECT_EQ(std::ranges::count(seen, "second touched"), 1);
        }
    }
}

TEST_F(Directing, ALargeSceneThatLeftIsLetGoOfOverTheFramesAfterTheSwitch) {
    // A tree of nodes, each of which counts its end, under one that notes it; and a picture that only it
    // shows.
    auto counted = std::make_shared<int>(0);
    struct Counted : Node {
        explicit Counted(std::shared_ptr<int> gone) : gone_(std::move(gone)) {}
        ~Counted() override { ++*gone_; }
        std::shared_ptr<int> gone_;
    };
    constexpr int kBranches = 10, kLeaves = 99;
    // A branch counts itself and its 99 leaves, which makes 10 * (99 + 1) = 1000. The total must
    // exceed the Director's limit per frame, or the tree would go in a single frame and the check
    // on frames below would fail.
    constexpr int kNodes = kBranches * (kLeaves + 1);
    auto* large = sceneOf("large");
    large->addChild(
        Sprite::create(TextureCache::shared().add("only-large.png", support::filledImage(4, 4, {}))));
    for (int branch = 0; branch < kBranches; ++branch) {
        auto* node = make<Counted>(counted);
        large->addChild(node);
        for (int leaf = 0; leaf < kLeaves; ++leaf)
            node->addChild(make<Counted>(counted));
    }
    director.replaceScene(large);
    step();
    // Drops the events of the first switch. "red gone" is not among them, because it follows a
    // frame later, together with the next switch.
    takeEvents();
    director.replaceScene(sceneOf("blue"));
    step();
    EXPECT_EQ(takeEvents(), (Events{"red gone", "large exits", "blue enters", "blue settles"}));
    EXPECT_EQ(*counted, 0) << "the frame that shows the new scene lets go of none of the old one";

    int frames = 0;
    // The bound on frames ends the loop even if some nodes are never let go of. The variable
    // before holds the count as it stood ahead of the step.
    for (int before = 0; *counted < kNodes && frames < kNodes; ++frames, before = *counted) {
        EXPECT_TRUE(TextureCache::shared().find("only-large.png"))
            << "its picture stays until it is all gone";
        step();
        EXPECT_LE(static_cast<std::size_t>(*counted - before), Director::kLeftoverNodesPerFrame);
    }
    EXPECT_GT(frames, 1);
    EXPECT_EQ(*counted, kNodes);
    EXPECT_EQ(takeEvents(), Events{"large gone"});
    EXPECT_FALSE(TextureCache::shared().find("only-large.png")) << "then it is dropped";
}

TEST_F(Directing, TheOverlayStaysAboveScenesAndFadesAndIsNeverEntered) {
    director.setOverlay(make<Witness>("overlay", ColorAlpha{0, 255, 0}, events));
    director.replaceScene(make<Scene>(), 1);
    stepSeconds(0.5);
    // Halfway through, the scenes are black, yet the overlay keeps its full green.
    EXPECT_EQ(pixel(100, 100), (Color{0, 255, 0}));

    director.setOverlay(nullptr);
    // Neither "enters" nor "gone" is logged: the overlay was not entered, and it is kept until the
    // next frame even after it has been replaced by null.
    EXPECT_EQ(takeEvents(), Events());
    step();
    EXPECT_EQ(takeEvents(), Events{"overlay gone"});
}

TEST_F(Directing, AMessageBoxTakesEveryTouchUntilItsButtonIsTapped) {
    director.showNotice(make<MessageBoxView>(MessageBox{"The update failed. การเชื่อมต่อล้มเหลว", "Notice"}));
    savePicture("message-box");
    EXPECT_EQ(pixel(48, 480), (Color{74, 42, 42})) << "the panel is edged in the game's ink";
    tap({100, 100});
    EXPECT_NE(pixel(100, 100), (Color{255, 0, 0}));
    // This point lies on the button. The tap closes the box without reaching the red scene behind
    // it.
    tap({320, 370});
    EXPECT_EQ(takeEvents(), Events());
    // An empty rectangle means that no pixel differs from red, so nothing of the box is left.
    EXPECT_EQ(picture().inkBounds({255, 0, 0}), Rect());
    tap({100, 100});
    EXPECT_EQ(takeEvents(), Events{"red touched"});
}

TEST_F(Directing, PausesAndStallsDoNotBecomeLongFrames) {
    std::vector<float> steps;
    scene()->schedule("note", 0, [&](float dt) { steps.push_back(dt); });

    director.stopAnimation();
    stepSeconds(5);
    director.startAnimation();
    step();
    Clock::shared().advance(100);
    step();
    director.end();
    step();

    // Two steps come out of it: the one after the restart, which leaves out the five stopped
    // seconds, and the one after the jump of 100 seconds, cut to the longest frame time. The step
    // after end() adds none.
    ASSERT_EQ(steps.size(), 2U);
    EXPECT_NEAR(steps[0], kFrameTime, 1e-5);
    EXPECT_NEAR(steps[1], Director::kLongestFrameTime, 1e-5);
}

TEST_F(Directing, StatisticsAppearInTheLowerLeftCorner) {
    director.setShowsStatistics(true);
    drawEvery(10);
    stepSeconds(0.6);
    const auto frame = picture();
    EXPECT_EQ(frame.inkBounds({255, 0, 0}).origin, Point());
    bool hasText = false;
    for (float x = 0; x < 200; ++x)
        hasText = hasText || frame.at(x, 16).g > 200;
    EXPECT_TRUE(hasText);

    director.setShowsStatistics(false);
    EXPECT_EQ(picture().inkBounds({255, 0, 0}), Rect());
}

TEST(Viewport, ShowsTheWholeWorldInTheMiddleOfAnyFrame) {
    const struct {
        Size frame;
        // The smaller ratio sets the scale. For 1920 x 480 it is min(3, 0.5) = 0.5, giving 320 x
        // 480 with (1920 - 320) / 2 = 800 to the left. For 1280 x 2000 it is 2, which leaves 40
        // below and above.
        Rect area;
    } cases[] = {{{640, 960}, {0, 0, 640, 960}},
                 {{1920, 480}, {800, 0, 320, 480}},
                 {{1280, 2000}, {0, 40, 1280, 1920}}};
    for (const auto& [frame, area] : cases) {
        const Viewport viewport = Viewport::fit({640, 960}, frame);
        EXPECT_EQ(viewport.area, area);
        // Frame points count down from the top while the area and the world count up from the
        // bottom, hence the subtraction. The area's upper left corner is the world's (0, 960).
        EXPECT_EQ(viewport.toWorld({area.minX(), frame.height - area.maxY()}), Point(0, 960));
        EXPECT_EQ(viewport.toWorld(frame.center()), Point(320, 480));
    }
}

}  // namespace
