/*
 * Checks how a car is put together from head, body and tires, and how its modes, boosts, auras and
 * ice play. park() stands a car in the scene under a holder node, and the tests then read the
 * result from the nodes: parts and flashes are children of the body, while the fire and the lurch
 * of a boost belong to the holder. Time moves by explicit steps, so an effect is looked at on a
 * chosen moment. The last two tests turn to the pool that lends out parts, and count what it
 * keeps.
 */
#include "Game/GameScene/Cars/Car.h"

#include "Engine/Effects/ParticleSystem.h"
#include "Game/GameScene/Cars/CarPart.h"
#include "Game/GameScene/Cars/CarResManager.h"
#include "Game/GameScene/Flow/RaceDocuments.h"
#include "Tests/Support/Game/GameTest.h"
#include "Tests/Support/SoundRecorder.h"
#include "Toolkit/Pools/AnimateManager.h"
#include "flash/FlashItem.h"
#include "flash/Format/DocumentStock.h"

using engine::Node;
using engine::Point;
using flash::FlashItem;

namespace {

class Cars : public support::GameTest {
protected:
    /// Builds the car, and gives the parent that it then stands in.
    Node* park(Car& car, Point place = {320, 480}) {
        Node* holder = show(engine::make<Node>());
        holder->addChild(car.createFlash());
        car.setPosition(place);
        return holder;
    }

    /// The visible documents on the car whose names begin so.
    static std::vector<FlashItem*> shown(const Car& car, const std::string& prefix) {
        std::vector<FlashItem*> found;
        // Looks at direct children of the body, so the body's own document, whose name begins with
        // car02_, is not in the list.
        for (Node* child : car.getBody()->getChildren()) {
            auto* document = dynamic_cast<FlashItem*>(child);
            if (document && document->isVisible() && document->getDocumentName().starts_with(prefix))
                found.push_back(document);
        }
        return found;
    }

    // The mode is part of the symbol names: in mode 3 the head's dress3 must stand on hat_pos
    // inside the body's shake3, and the tires' roll3 on the wheel_pos anchors. World positions are
    // compared, so place and scale do not matter. A failed ASSERT leaves this helper, not the
    // calling test.
    static void expectSeated(const Car& car) {
        const std::string mode = std::to_string(car.getMode());
        flash::SymbolItem* body = car.getBody()->findSymbol("shake" + mode);
        const auto gap = [](FlashItem* part, const std::string& symbol, const flash::SymbolItem* anchor) {
            return part->findSymbol(symbol)->getWorldPosition().distanceTo(anchor->getWorldPosition());
        };
        const auto heads = shown(car, "car03_" + std::to_string(car.getHeadID()));
        const auto tires = shown(car, "car01_" + std::to_string(car.getTireID()));
        ASSERT_EQ(heads.size(), 1);
        ASSERT_EQ(tires.size(), 2);
        EXPECT_LT(gap(heads[0], "dress" + mode, body->findSymbolItem("hat_pos")), 0.01);
        for (std::size_t i = 0; i < tires.size(); ++i)
            EXPECT_LT(gap(tires[i], "roll" + mode, body->findSymbolItems("wheel_pos").at(i)), 0.01);
    }

    // Gives the first particle system beside the car, or null when there is none.
    static engine::ParticleSystem* fireIn(const Node& holder) {
        for (Node* child : holder.getChildren()) {
            if (auto* fire = dynamic_cast<engine::ParticleSystem*>(child)) return fire;
        }
        return nullptr;
    }
};

TEST_F(Cars, EveryPartOfTheTablesSitsOnItsAnchorsInEveryMode) {
    // Outlives the loop on purpose: it ends as the first id without a body, and no head or tire
    // may exist under that id either.
    int id = 1;
    for (; store().getCarBodyInfo(id); ++id) {
        SCOPED_TRACE(id);
        Car car(id, id, id);
        const int column = (id - 1) % 3;
        // Three cars to a row: id 5 gives column 1 and row 1, and so stands at 320, 688.
        const int row = (id - 1) / 3;
        park(car, {110.0F + 210 * column, 845.0F - 157 * row});
        car.setScale(0.85F);
        for (const int mode : {Car::Side, Car::Marker, Car::Normal}) {
            car.setMode(Car::Shop);
            car.setMode(mode);
            expectSeated(car);
        }
        // The offset is -62 at scale 0.85 here and at 0.5 in the next test, so it does not follow
        // the scale.
        EXPECT_NEAR(car.getBottomOffY(), -62, 0.01);
        EXPECT_GT(car.getBody()->getTotalFrames(), carPart::kLockedFrame);
    }
    EXPECT_FALSE(store().getCarHeadInfo(id) || store().getCarTireInfo(id));
    step(2);
    savePicture("cars");
}

TEST_F(Cars, PartsAreReplacedInPlace) {
    Car car(3, 5, 2);
    const Node* holder = park(car);
    const FlashItem* first = car.getBody();
    car.setScale(0.5F);

    // The second constructor argument is the body, so the car has body 5 already and must keep the
    // very same node.
    car.changeBody(5);
    car.changeHead(7);
    car.changeTire(9);
    car.setMode(Car::Normal);
    EXPECT_EQ(car.getBody(), first);
    // The prefix covers the car03_ head and the two car01_ tires, so three means that no replaced
    // part is still visible.
    EXPECT_EQ(shown(car, "car0").size(), 3);
    EXPECT_NEAR(car.getBottomOffY(), -62, 0.01);
    expectSeated(car);

    // A different body is a new node. It has to take the old one's place under the holder, with
    // head and tires seated on its own anchors.
    car.changeBody(6);
    ASSERT_EQ(holder->getChildren().size(), 1);
    EXPECT_EQ(holder->getChildren()[0].get(), car.getBody());
    EXPECT_TRUE(car.getBody()->getDocumentName().starts_with("car02_6"));
    expectSeated(car);
}

TEST_F(Cars, AnIdBelowOneLeavesItsPartOut) {
    Car bare(0, 1, 0);
    park(bare);
    EXPECT_TRUE(shown(bare, "car0").empty());

    // Without a body there is no node at all. park() would pass the null on to addChild, so it is
    // not used, and the calls below must simply have no effect.
    Car nothing(1, 0, 1);
    EXPECT_EQ(nothing.createFlash(), nullptr);
    nothing.start();
    nothing.playSpeedUp(1);
    nothing.playIce();
    EXPECT_FALSE(nothing.isIceEffect());
    EXPECT_EQ(nothing.getWorldPositon(), Point());
}

TEST_F(Cars, ABoostLurchesAndComesBackWithFireEveryTime) {
    Car car(1, 1, 1);
    const Node* holder = park(car);
    car.preload();
    EXPECT_TRUE(shown(car, "effect").empty());

    const struct {
        Car::Mode mode;
        int level;
        float reach;
        std::size_t flashes;
    } cases[] = {{Car::Normal, 2, 100, 1}, {Car::Normal, 3, 200, 1}, {Car::Marker, 2, 100, 0}};
    // One car runs through the cases in turn, so the fire has to burn again after its particles
    // ran out. In Marker mode the boost lurches and burns, but shows no flash on the body.
    for (const auto& [mode, level, reach, flashes] : cases) {
        car.setMode(mode);
        car.playSpeedUp(level);
        stepSeconds(0.32);
        EXPECT_NEAR(holder->getPositionX(), reach, 5);
        EXPECT_EQ(shown(car, "effect").size(), flashes);
        EXPECT_GT(fireIn(*holder)->getParticleCount(), 0);
        stepSeconds(2);
        EXPECT_NEAR(holder->getPositionX(), 0, 0.01);
        EXPECT_TRUE(shown(car, "effect").empty());
        EXPECT_EQ(fireIn(*holder)->getParticleCount(), 0);
    }
}

TEST_F(Cars, AurasEndByThemselves) {
    Car car(1, 1, 1);
    park(car);
    car.playDonut11Effect();
    car.playDonut14Effect();
    // One aura ends between 4.9 and 5.1 seconds, the other after that but before 11.1.
    stepSeconds(4.9);
    EXPECT_EQ(shown(car, "effect").size(), 2);
    EXPECT_TRUE(shows("e3"));
    stepSeconds(0.2);
    EXPECT_EQ(shown(car, "effect").size(), 1);
    stepSeconds(6);
    EXPECT_TRUE(shown(car, "effect").empty());
}

TEST_F(Cars, LightningFlashesAreReadAgainOnceTheyHaveGone) {
    const auto ready = [] { return flash::DocumentStock::shared().readyCount("effect", "effect_01_36.fl"); };
    const auto tendFor = [this](double seconds) {
        for (double left = seconds; left > 0; left -= 1.0 / 60) {
            race_documents::tend(false);
            step(1);
        }
    };
    race_documents::keepForRace();
    tendFor(10);
    const int kept = ready();
    // The three strikes below take from this stock, so more than three must be ready for the count
    // of kept - 3 to mean anything.
    ASSERT_GT(kept, 3);

    Car car(1, 1, 1);
    park(car);
    for (int strike = 0; strike < 3; ++strike)
        car.playDonut11Effect();
    tendFor(4.5);
    // The stock was tended in each frame, yet flashes in use are not read again until they have
    // gone.
    EXPECT_EQ(ready(), kept - 3) << "while the flashes play";
    tendFor(1.5);
    EXPECT_EQ(ready(), kept) << "once they have gone";
    race_documents::dropAll();
}

TEST_F(Cars, EffectsPlayOutAfterTheCarObjectHasGone) {
    {
        // The inner block ends the Car object while its effects still run; its nodes live on under
        // the holder.
        Car car(1, 1, 1);
        park(car);
        car.playSpeedUp(0);
        car.playSpeedSlow();
        car.setMode(Car::Marker);
        car.playSpeedUp();
    }
    step(2);
    EXPECT_TRUE(shows("e1"));
    EXPECT_FALSE(shows("e2"));
    stepSeconds(2);
    EXPECT_FALSE(shows("e1"));
    EXPECT_TRUE(shows("shake3"));
}

TEST_F(Cars, IceFitsTheModeAndStaysUntilClosed) {
    const support::SoundRecorder sounds;
    Car car(1, 1, 1);
    park(car);
    for (const auto& [mode, scale] : {std::pair(Car::Normal, 1.5F), {Car::Marker, 1.0F}}) {
        car.setMode(mode);
        car.playIce();
        stepSeconds(2);
        EXPECT_TRUE(car.isIceEffect() && shows("ice"));
        EXPECT_EQ(shown(car, "effect").at(0)->getScale(), scale);
        car.closeIce();
        EXPECT_FALSE(car.isIceEffect() || shows("ice"));
    }
    EXPECT_EQ(sounds.timesPlayed("sound/icedonuts.wav"), 2);
}

TEST_F(Cars, PooledPartsServeOneCarAfterAnother) {
    CarResManager parts(scene());
    EXPECT_EQ(parts.getCarPartByID(carPart::Body, 4, false), nullptr);
    EXPECT_EQ(parts.getCarPartByID(3, 1), nullptr);

    // The first pass loads the parts. The second may only take what the first gave back, so the
    // pool still holds one head, one body and two tires at the end.
    for (const bool load : {true, false}) {
        std::vector<AnimationInfo*> taken;
        const auto take = [&](int type) {
            return taken.emplace_back(parts.getCarPartByID(type, 4, load))->getFlash();
        };
        Car car(4, 4, 4);
        show(car.createFlash(take(carPart::Head), take(carPart::Body),
                             {take(carPart::Tire), take(carPart::Tire)}));
        expectSeated(car);
        EXPECT_NEAR(car.getBottomOffY(), -62, 0.01);
        for (AnimationInfo* part : taken)
            part->releaseInstace();
    }
    EXPECT_EQ(parts.getAllResourcesCount(), 4);
    EXPECT_EQ(parts.getResourcesCountByType(carPart::Tire), 2);
}

TEST_F(Cars, TrimmingTakesExactlyTheExcessFromTheLeastUsedParts) {
    // Tires 1, 2 and 3 have 3, 1 and 5 instances; 3 is the least used, and 2 the most.
    const struct {
        int limit, deleted;
        std::array<int, 3> left;
    } cases[] = {
        {9, 0, {3, 1, 5}}, {8, 1, {3, 1, 4}}, {5, 4, {3, 1, 1}}, {4, 5, {2, 1, 1}}, {0, 6, {1, 1, 1}}};
    // The tires are used 6, 9 and 5 times, with nine instances in all. Limit 4 means five too
    // many: four go from tire 3, which keeps one, and the fifth from tire 1. At limit 0 one of
    // each is still kept, so six go and not nine.
    for (const auto& [limit, deleted, left] : cases) {
        CarResManager parts(scene());
        const auto use = [&](int id, int atOnce, int times) {
            for (int time = 0; time < times; ++time) {
                std::vector<AnimationInfo*> taken;
                for (int i = 0; i < atOnce; ++i)
                    taken.push_back(parts.getCarPartByID(carPart::Tire, id));
                // Released only after the whole batch is taken; otherwise the pool could hand out
                // the same instance again and would never grow to atOnce.
                for (AnimationInfo* part : taken)
                    part->releaseInstace();
            }
        };
        use(1, 3, 2);
        use(2, 1, 9);
        use(3, 5, 1);

        // This call must leave the tires alone in spite of its limit of 0, as the next one counts
        // from nine.
        EXPECT_EQ(parts.clearOverResources(true, true, false, true, 0), 0);
        EXPECT_EQ(parts.clearOverResources(carPart::Tire, limit), deleted) << limit;
        for (int id = 1; id <= 3; ++id) {
            // Taking without loading until null comes back counts what is left. Nothing is
            // released, because the last check needs the parts in use: those are not deleted even
            // at limit 0.
            int count = 0;
            while (parts.getCarPartByID(carPart::Tire, id, false))
                ++count;
            EXPECT_EQ(count, left.at(id - 1)) << "tire " << id << " at limit " << limit;
        }
        EXPECT_EQ(parts.clearOverResources(carPart::Tire, 0), 0) << "all are in use now";
    }
}

}  // namespace
