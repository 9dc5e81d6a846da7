/*
 * Draws a dotted flight line and plays the scene between two countries, each in an engine test
 * with neither a server nor a game behind it. The line is given its ends first and an aircraft
 * second, and then frames are stepped so that its dots follow the aircraft. The scene is given a
 * delegate that counts how often its end is reported.
 */
#include <algorithm>

#include "FrontEnd/Maps/GameAirline.h"
#include "FrontEnd/Maps/NextCoutryScene.h"
#include "Tests/Support/EngineTest.h"
#include "flash/FlashItem.h"

namespace {

using engine::Point;
using FlightLine = support::EngineTest;

TEST_F(FlightLine, BulgesToTheRightByItsLengthWithDotsTwentyApart) {
    auto* line = show(GameAirline::create());
    // The bulge grows evenly from 0 at 52 to 80 at 758, so 405, halfway between them, gives 40.
    // The length of 1200 shows that it grows no further.
    for (const auto& [length, bulge] : {std::pair(52.0F, 0.0F), {405, 40}, {758, 80}, {1200, 80}}) {
        line->initLintWithStartToEnd({100, 100}, {100 + length, 100});
        EXPECT_NEAR(line->getBezierConfig().control1.y, -bulge, 0.01) << length;

        const auto& dots = line->getDots();
        // Dots are placed relative to the middle of the line, so the first lies half a length to
        // the left.
        EXPECT_EQ(dots.front()->getPosition(), Point(-length / 2, 0));
        for (std::size_t i = 1; i < dots.size(); ++i)
            EXPECT_NEAR(dots[i]->getPosition().distanceTo(dots[i - 1]->getPosition()), 20, 7) << length;
    }
}

TEST_F(FlightLine, ShowsItsDotsUpToTheAircraftAndTurnsIt) {
    auto* line = show(GameAirline::create());
    auto* aircraft = show(flash::FlashItem::createItemFromApp("country", "aircraft.fl"));
    const auto dotsShown = [line] {
        return std::ranges::count_if(line->getDots(), &engine::Node::isVisible);
    };
    line->initLintWithStartToEnd({0, -25}, {0, 25});
    aircraft->setPosition(0, -25);
    line->setFollowAircraft(aircraft);
    EXPECT_EQ(dotsShown(), 1);

    aircraft->setPosition(0, 25);
    step(2);
    EXPECT_EQ(dotsShown(), std::ssize(line->getDots()));
    EXPECT_NEAR(aircraft->findSymbol("drop")->getRotation(), 45, 0.01);

    // Both lengths are below the spacing of 20, zero included, and still leave one dot to show.
    for (const float length : {0.0F, 3.0F}) {
        line->initLintWithStartToEnd({5, 5}, {5 + length, 5});
        step();
        EXPECT_EQ(dotsShown(), 1) << "a line of length " << length;
    }
}

using CountryChange = support::EngineTest;

TEST_F(CountryChange, ASecondReportOfAnEndDoesNotSkipAStage) {
    struct Counter : NextCoutryDelegate {
        void dlgFunOfNextCountryPlayEnd() override { ++ends; }
        int ends = 0;
    } counter;
    auto* change = show(engine::make<NextCoutryScene>());
    // Looks up the last child at each call, as the scene may have put another document there
    // since.
    const auto document = [change] {
        return dynamic_cast<flash::FlashItem*>(change->getChildren().back().get());
    };
    change->play(&counter, 1);
    // Both reports arrive before a frame is stepped, so the second must not count as the end of
    // the next stage.
    change->finalEnd(document());
    change->finalEnd(document());
    step(3);
    EXPECT_NE(document()->getDocumentName().find("transitions_fly"), std::string::npos);
    stepSeconds(10);
    EXPECT_EQ(counter.ends, 1);
}

}  // namespace
