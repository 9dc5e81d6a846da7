/*
 * Checks what the race view draws and where it puts the cars, by placing racers at chosen
 * distances and then reading nodes, frames or pixels. The fixture puts a RaceLayer over its own
 * PlayerManager into the test scene, with the rivals' bubbles beside it. moveTo changes a racer's
 * place and refreshes the view, while run lets only the view and the scene go on, so distances
 * stay fixed during animations. A view has to be built before either is used, and building again
 * replaces it.
 */
#include <set>

#include "Game/GameScene/Cars/Car.h"
#include "Game/GameScene/Cars/PlayCar.h"
#include "Game/GameScene/Racers/Player.h"
#include "Game/GameScene/Racers/PlayerManager.h"
#include "Game/GameScene/View/PathMap.h"
#include "Game/GameScene/View/RaceLayer.h"
#include "Game/GameScene/View/RaceScenery.h"
#include "Tests/Support/Game/GameTest.h"
#include "flash/FlashItem.h"

using engine::Point;

namespace {

constexpr Point kWindow{320, 735};  // where the HUD puts the view
constexpr float kLap = 64;
constexpr float kViewLength = kLap * PathMap::Data2BgRaceRate;

class RaceView : public support::GameTest {
protected:
    // The view points to `racers`, which is destroyed before the base class, so the nodes leave
    // the scene first.
    ~RaceView() override { scene()->removeAllChildren(); }

    void build(int count, int background = 1, int terrain = 1, float length = kViewLength) {
        scene()->removeAllChildren();
        std::vector<std::unique_ptr<BattlePlayerData>> records;
        for (int i = 0; i < count; ++i) {
            auto& record = *records.emplace_back(std::make_unique<BattlePlayerData>());
            record.uid = store().getMyID() + i;
            record.lv = 1;
            // Each background starts four cars further on, and each racer takes the third car
            // after the last, within 1 to 18: on background 2 the first two racers drive 5 and 8.
            record.eqCarHead = record.eqCarBody = record.eqCarTire = 1 + (3 * i + 4 * (background - 1)) % 18;
        }
        racers.createPlayers(records);
        racers.setLapLength(kLap);

        view = RaceLayer::create(&racers, background, length, terrain);
        view->setNoScalePosition(-320, 0);
        auto* window = show(engine::make<engine::Node>());
        window->setPosition(kWindow);
        window->addChild(view);
        for (int i = 1; i < count; ++i)
            show(car(i).getFrame());
    }

    PlayCar& car(int index) const { return *racers.getPlayCarAtIndex(index); }
    /// In the view's units, from the local car.
    float ahead(int index) const {
        return car(index).getNormalCar()->getPosition().x - car(0).getNormalCar()->getPosition().x;
    }

    void moveTo(int index, float distance) {
        Player& racer = *car(index).getPlayer();
        // The reset makes the distance absolute. The speed is chosen to cover it in the single
        // second of the update, and the racer keeps that speed afterwards, which the tests of the
        // tires rely on.
        racer.reset();
        racer.addSpeed(distance * Player::kSpeedPerDistance);
        racer.update(1);
        view->update(0);
    }

    void run(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / kFrameTime); ++frame) {
            view->update(kFrameTime);
            step();
        }
    }

    PlayerManager racers;
    RaceLayer* view = nullptr;
};

TEST_F(RaceView, IsAWholeNumberOfTilesLong) {
    // A tile is 256 long. The length is rounded up, but an excess as small as 0.05 adds no tile. A
    // view of no length must bear a moving car too.
    for (const auto& [length, tiles] : {std::pair(5120.0F, 20), {5120.05F, 20}, {5120.2F, 21}, {0.0F, 0}}) {
        build(2, 1, 1, length);
        moveTo(0, 3);
        EXPECT_EQ(view->getViewLength(), tiles * 256) << length;
    }
}

TEST_F(RaceView, DecorationsFillTheirShareOfDifferentPlaces) {
    for (const auto& [percent, count] : {std::pair(0, 0), {50, 5}, {99, 9}, {100, 0}, {150, 10}}) {
        const std::vector<int> slots = RaceScenery::pickSlots(10, percent);
        // The set drops repeats, so its size also shows that the places differ. 99 percent of ten
        // is cut to 9, exactly 100 picks none, and 150 picks all ten.
        EXPECT_EQ(std::set(slots.begin(), slots.end()).size(), count) << percent;
    }
    EXPECT_TRUE(RaceScenery::pickSlots(0, 50).empty());
}

TEST_F(RaceView, ADecorationThatCannotBeLoadedIsLeftOut) {
    allowError("");
    // A copy, so that the store's own background keeps its decoration.
    RaceBgInfo background = *store().getRaceBgInfo(1);
    background.objects[0].oid = 99;
    RaceScenery scenery(*scene(), &background, kViewLength);
    scenery.draw(0, {0, 640}, {});
    EXPECT_EQ(scenery.length(), kViewLength);
}

TEST_F(RaceView, EveryBackgroundAndZoomFillsTheWindowInFewDrawCalls) {
    constexpr int kDrawCallsOfScenery = 3;
    constexpr int kDrawCallsOfCar = 3;
    constexpr std::array kCounts{2, 2, 2, 2, 1, 4};
    for (const auto& [id, row] : store().raceBgTable) {
        const int count = kCounts.at((id - 1) % kCounts.size());
        build(count, id, row.roadID);
        EXPECT_EQ(view->getScale(), RaceLayer::RACE_SCALE_ARRAY2.at(count - 1));
        // The cars go to 62.3, 65.2, 59.4 and 71, on both sides of the seam at 64, so the window
        // has to show the end and the start of the lap together.
        for (int i = 0; i < count; ++i)
            moveTo(i, 62.3F + 2.9F * static_cast<float>(i % 2 ? i : -i / 2));
        view->setCrossCornerBg(id % 3 - 1);
        // The slide into a corner takes a second, so the picture is taken after it.
        run(1.1F);

        EXPECT_LE(draw(), kDrawCallsOfScenery + count * kDrawCallsOfCar) << "background " << id;
        const support::Picture seen = picture();
        for (float x = 0.5F; x < 640; ++x) {
            for (const float y : {656.0F, 720.0F, 815.0F, 825.0F, 959.0F})
                ASSERT_NE(seen.at(x, y), engine::Color(0, 0, 0))
                    << "background " << id << " at " << x << ", " << y;
        }
        savePicture("race_view_" + std::to_string(id));
    }
}

TEST_F(RaceView, RivalsStandTheShorterWayRoundAndBecomeBubblesOutOfSight) {
    build(2);
    // One unit of distance is 80 in the view, and a lap is 64. From 1 to 63 is thus 2 backwards,
    // or -160, and exactly half a lap counts as ahead. The bubble's side follows the distance
    // driven instead: a rival at 54 is drawn 10 behind a car at 0, yet its bubble hangs on the
    // right, with frame 0.
    const struct {
        float mine, rivals, offset;
        int bubbleFrame;  // -1 while the car shows
    } cases[] = {{10, 12, 160, -1}, {63, 65, 160, -1},  {1, 63, -160, -1},
                 {0, 32, 2560, 0},  {40, 20, -1600, 1}, {0, 54, -800, 0}};
    for (const auto& [mine, rivals, offset, bubbleFrame] : cases) {
        SCOPED_TRACE(rivals);
        moveTo(0, mine);
        moveTo(1, rivals);
        EXPECT_NEAR(ahead(1), offset, 0.01);
        EXPECT_NEAR(view->getCarWorldPosition().x, 320, 0.01);
        // Close means close behind: a rival 160 ahead does not count.
        EXPECT_EQ(view->isEnemyCloseMe(), offset == -160);
        EXPECT_EQ(car(1).getNormalCar()->getVisible(), bubbleFrame < 0);
        ASSERT_EQ(car(1).getFrame()->isVisible(), bubbleFrame >= 0);
        if (bubbleFrame < 0) continue;
        EXPECT_EQ(car(1).getFrame()->getCurrentFrame(), bubbleFrame);
        EXPECT_LT(car(1).getWorldPosition().distanceTo({bubbleFrame == 0 ? 590.0F : 50.0F, 867}), 0.01);
    }
}

TEST_F(RaceView, BubblesOnOneSideAreStacked) {
    build(4);
    // Racers 1 and 3 are ahead and share a side, so one of them has to move down by 62. Racer 2 is
    // alone behind and keeps the first height.
    moveTo(0, 20);
    moveTo(1, 40);
    moveTo(2, 5);
    moveTo(3, 45);
    EXPECT_NEAR(car(2).getWorldPosition().y, car(1).getWorldPosition().y, 0.01);
    EXPECT_NEAR(car(1).getWorldPosition().y - car(3).getWorldPosition().y, 62, 0.01) << "it hangs below";
    savePicture("race_view_bubbles");
}

TEST_F(RaceView, IceFollowsARivalIntoItsBubbleAndBack) {
    build(2);
    moveTo(1, 3);
    car(1).playIce();
    car(0).playDonut14Effect();
    car(0).playDonut11Effect();
    car(0).playSpeedUp(1);
    run(0.7F);
    savePicture("race_view_effects");
    // The repeated switch into the bubble must change nothing.
    for (const bool normal : {false, false, true}) {
        car(1).switchMode(normal);
        step();
        EXPECT_TRUE(car(1).isIceEffect());
        EXPECT_EQ(car(1).getNormalCar()->isIceEffect(), normal);
        EXPECT_NEAR(part("ice")->getScale(), 1, 0.01) << "it must not grow again";
    }

    car(0).switchMode(false);
    car(0).playIce();
    car(0).setFrameDir(true);
    EXPECT_FALSE(car(0).isIceEffect()) << "the local racer has no bubble";
}

TEST_F(RaceView, CarsSlideIntoACornerInASecondAndBackOut) {
    build(2);
    const Car& mine = *car(0).getNormalCar();
    const Point base = mine.getPosition();
    const struct {
        int direction;
        Point offset;
        float scale, laneGap;
    } cases[] = {{1, {256, -50}, 1.3F, 75}, {-1, {256, 50}, 0.7F, 15}, {0, {}, 1, 75}};
    // Each case starts where the last one ended, but the offsets are all measured from the car's
    // place on a straight road. After 0.9 seconds the car must still be more than 5 away, and
    // after 1.1 it must have arrived.
    for (const auto& [direction, offset, scale, laneGap] : cases) {
        view->setCrossCornerBg(direction);
        run(0.9F);
        EXPECT_GT(mine.getPosition().distanceTo(base + offset), 5);
        run(0.2F);
        EXPECT_LT(mine.getPosition().distanceTo(base + offset), 0.01) << direction;
        EXPECT_NEAR(mine.getBody()->getScale(), scale, 0.001);
        EXPECT_NEAR(car(1).getNormalCar()->getPosition().y - mine.getPosition().y, laneGap, 0.01);
        EXPECT_EQ(shows("right"), direction == 1);
        EXPECT_EQ(shows("left"), direction == -1);
    }

    // The slide is broken off halfway, and the two calls must bring the car back exactly, with
    // nothing of the slide left over.
    view->setCrossCornerBg(1);
    run(0.5F);
    view->initPlayCars();
    view->initAllPosition();
    EXPECT_EQ(mine.getPosition(), base);
}

TEST_F(RaceView, ABoostInACornerTowardsTheViewerKeepsTheCarOnScreen) {
    for (const int racers : {1, 2, 4}) {
        build(racers);
        view->setCrossCornerBg(1);
        run(1.1F);
        car(0).playSpeedUp(1);
        float rightmost = 0;
        for (int frame = 0; frame < 60; ++frame) {
            // As in a race, the lurch moves first and the view follows in the same frame.
            step();
            view->update(kFrameTime);
            // The car's art is centred on its place.
            const engine::Node& body = *car(0).getNormalCar()->getBody();
            const Point front =
                body.getPosition() + Point(body.getContentSize().width * body.getScaleX() / 2, 0);
            // The body's position is in its parent's units, so it is the parent that has to turn
            // the front into world units.
            rightmost = std::max(rightmost, body.getParent()->toWorld(front).x);
        }
        // The window is 640 wide. The lower bound keeps this limit from being met by a car that
        // does not lurch at all.
        EXPECT_LE(rightmost, 640) << racers << " racers";
        EXPECT_GT(rightmost, 560) << "it still lurches, " << racers << " racers";
    }
}

TEST_F(RaceView, RoadAndTiresMoveOnlyWithTheCar) {
    build(2);
    const auto frameOf = [](const std::string& name) {
        return dynamic_cast<flash::SymbolItem&>(*part(name)).getCurrentFrame();
    };
    run(0.1F);
    const int road = frameOf("line");
    run(0.3F);
    EXPECT_EQ(frameOf("line"), road);
    EXPECT_EQ(frameOf("roll2"), 0);

    // One change of place moves the road by one of its four frames, and run adds no distance. The
    // tires turn on because the car has kept its speed.
    moveTo(0, 0.2F);
    run(0.3F);
    EXPECT_EQ(frameOf("line"), (road + 1) % 4);
    EXPECT_GT(frameOf("roll2"), 0);
}

TEST_F(RaceView, AtAStandstillOnlyTheLocalCarsTiresStop) {
    build(2);
    const auto tireFrame = [this](int index) {
        for (engine::Node* child : car(index).getNormalCar()->getBody()->getChildren()) {
            auto* document = dynamic_cast<flash::FlashItem*>(child);
            if (document && document->getDocumentName().starts_with("car01_"))
                return document->findSymbol("roll2")->getCurrentFrame();
        }
        return -1;
    };
    moveTo(1, 0.2F);
    moveTo(0, 0.2F);
    run(0.3F);
    car(0).getPlayer()->reset();
    car(1).getPlayer()->reset();
    // Lets the reset reach the cars before their frames are noted.
    run(0.1F);
    const int local = tireFrame(0);
    const int rival = tireFrame(1);
    run(0.3F);
    EXPECT_EQ(tireFrame(0), local);
    EXPECT_NE(tireFrame(1), rival);
}

TEST_F(RaceView, TheMiniMapHasAMarkerOnTheTrackForEachRacer) {
    build(2);
    auto* map = show(PathMap::create(1, &racers, 1, 62));
    map->setPosition(200, 200);
    moveTo(1, kLap / 2);
    step(2);

    const support::Picture seen = picture();
    const engine::Color start = seen.at(200, 160);
    const engine::Color halfway = seen.at(200, 240);
    EXPECT_GT(start.r, start.b + 80) << "the player's red, with no other marker showing";
    EXPECT_GT(halfway.b, halfway.r + 80) << "the rival's blue";
    // The map's last child holds the markers, and only those of the two racers may be visible.
    EXPECT_EQ(std::ranges::count_if(map->getChildren().back()->getChildren(), &engine::Node::isVisible,
                                    &engine::Ref<engine::Node>::get),
              2);
}

}  // namespace
