/*
 * Opens the world map for a player at a chosen point and checks the countries' frames, the clouds,
 * zooming and dragging. Taps and drags go through the scene, and the results are read from the
 * map's frames, scale and position.
 */
#include "FrontEnd/Maps/WorldScene.h"
#include "Tests/FrontEnd/MapTest.h"
#include "Tests/Support/SoundRecorder.h"

namespace {

using engine::Point;

class WorldMap : public MapTest {
protected:
    flash::FlashItem* openWorld(int pointID) {
        reach(pointID);
        open(GotoScene::WorldMap);
        return waitFor<WorldScene>()->getMap();
    }

    static int frameOf(const std::string& path) {
        // The cast is unchecked, so the path must name a symbol.
        return static_cast<flash::SymbolItem*>(part(path))->getCurrentFrame();
    }

    static constexpr Point kOpenSea{560, 470};
};

TEST_F(WorldMap, OpensTheCountriesUpToThePlayers) {
    auto* map = openWorld(10);
    savePicture("world_map");
    // Frame 1 marks a country already passed, 2 the player's own and 0 a locked one.
    EXPECT_EQ(frameOf("map_1"), 1);
    EXPECT_EQ(frameOf("map_2"), 2);
    EXPECT_EQ(frameOf("map_3"), 0);
    EXPECT_EQ(frameOf("button_2/flag_on/pic"), 1);
    EXPECT_EQ(frameOf("button_3/flag_off/pic"), 2);
    EXPECT_TRUE(shows("clouds1"));

    const Point home = map->getPosition();
    map->setPositionX(320);
    savePicture("world_map_west");
    tap("button_3");
    EXPECT_TRUE(showsText(GameDefine::getInfoStr(GameDefine::InfoCountryLocked)));
    tap("yes");
    EXPECT_EQ(GotoScene::gNowSceneTag, GotoScene::WorldMap);

    // Undoes the shift to the west before the first country's button is tapped.
    map->setPosition(home);
    tap("button_1");
    const auto* country = waitForMap();
    savePicture("country_map_earlier_country");
    EXPECT_EQ(text("countryname"), "Sprinkle Meadows");
    EXPECT_FALSE(country->getAircraft());
}

TEST_F(WorldMap, TheCloudsLiftAfterTheLastStage) {
    openWorld(store().getEndPointID() + 1)->setPositionX(900);
    savePicture("world_map_finished");
    EXPECT_FALSE(shows("clouds1"));
    EXPECT_EQ(frameOf("map_3"), 2);
    tap("close");
    waitForMap();
    EXPECT_EQ(text("countryname"), "Sherbet Peaks");
}

TEST_F(WorldMap, EverySecondTapWithoutADragZoomsAboutTheFinger) {
    const auto* map = openWorld(3);
    // A drag starts the count anew, so the tap after it is a first tap again and the scale stays
    // far. The next tap is the second and zooms in; two more zoom out.
    tap(kOpenSea);
    drag(kOpenSea, kOpenSea + Point(60, 0));
    tap(kOpenSea);
    EXPECT_EQ(map->getScale(), WorldScene::kFarZoom);

    // Taken before the zoom: the same spot of the map must lie within one unit of the finger
    // afterwards.
    const Point under = map->toLocal(kOpenSea);
    tap(kOpenSea);
    EXPECT_EQ(map->getScale(), WorldScene::kNearZoom);
    EXPECT_LT(map->toWorld(under).distanceTo(kOpenSea), 1);
    tap(kOpenSea);
    tap(kOpenSea);
    EXPECT_EQ(map->getScale(), WorldScene::kFarZoom);
}

TEST_F(WorldMap, SpringsBackFromItsEdgeAndADragChoosesNothing) {
    const auto* map = openWorld(3);
    const support::SoundRecorder sounds;
    const Point button = part("button_1")->toWorld({});
    // Begins on the button, moves 2 and then 60 to the left. A plain tap there would open the
    // country.
    drag({button, button - Point(2, 0), button - Point(60, 0)});
    play();
    EXPECT_EQ(sounds.timesPlayed("sound/game_burst.wav"), 1);
    EXPECT_NEAR(map->getPositionX(), -420.7 + 14, 0.1);
    EXPECT_EQ(GotoScene::gNowSceneTag, GotoScene::WorldMap);
}

}  // namespace
