/*
 * Plays the country map as a user would, against a local server, and checks its stages, layout,
 * flights, pop-ups, purchases and tutorial steps. A test first sets the player's state with
 * reach(), give() or setTutorialStep(), then opens the map, taps parts by name and lets time pass
 * with play() or a wait. The layout tests compare boxes in world space, measured by inkOf() and,
 * for names in the other language, by StageNames. CountryMapFrames puts a counting device below
 * the renderer to see what is sent to the graphics card in a frame.
 */
#include "DataBase/DataBase.h"
#include "DataBase/Rows/PointInfo.h"
#include "DataBase/Tutorial/GameTutorial.h"
#include "Engine/Backend/Window.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Render/GraphicsDevice.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/TextureCache.h"
#include "FrontEnd/Maps/MapPointItem.h"
#include "Screens/Capsule/PopupTurnEgg3.h"
#include "Screens/Common/DocumentParts.h"
#include "Screens/Shop/PopupNoMoney.h"
#include "Screens/Slot/PopupDailyMission.h"
#include "Server/Messages/PlayerMessages.h"
#include "Server/Messages/RaceMessages.h"
#include "Tests/FrontEnd/MapTest.h"
#include "Tests/Support/SoundRecorder.h"
#include "Tools/ContentCompiler/Art/Lettering.h"
#include "ZQLib/CommonFunc.h"
#include "flash/Elements/BmpItem.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <utility>

namespace {

using engine::Point;
using Select = CountryMapScene::PointItem::SelectType;

/// The upright box in world space around the pictures of a part, hidden ones left out.
engine::Rect inkOf(const engine::Node& part) {
    // The empty box starts inside out, so the first picture sets all four sides.
    float left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
    const std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
        // Returning here also leaves out whatever hangs below a hidden node.
        if (!node.isVisible()) return;
        const engine::Size size = node.getContentSize();
        // Other nodes are walked through but not measured, as their size need not match anything
        // drawn.
        const bool picture =
            dynamic_cast<const flash::BmpItem*>(&node) || dynamic_cast<const engine::Sprite*>(&node);
        if (picture && size.width > 0 && size.height > 0) {
            const engine::Rect box = node.toWorldTransform().apply(engine::Rect{{0, 0}, size});
            left = std::min(left, box.minX());
            bottom = std::min(bottom, box.minY());
            right = std::max(right, box.maxX());
            top = std::max(top, box.maxY());
        }
        for (const auto& child : node.getChildren())
            visit(*child);
    };
    visit(part);
    // Without any picture, left is still above right, and the result is an empty box rather than
    // an infinite one.
    return left > right ? engine::Rect{} : engine::Rect{{left, bottom}, {right - left, top - bottom}};
}

/// The package holds the stage names in the language it was built for. To check the other, the names are set
/// again here as the content build sets them, and each picture is widened or narrowed by the difference.
class StageNames {
public:
    enum Language { English, Thai };

    // Reads one name per line as key, English, Thai. The Thai text runs to the end of the line and
    // may hold commas; the English one may not. Lines with fewer than three cells are passed over.
    // If the table cannot be opened the map stays empty, and boxOf() then reports each name that
    // it looks for.
    StageNames() {
        std::ifstream table(QUILLFEN_CONTENT_SOURCE "texts/w_track_name.csv");
        std::string line;
        while (std::getline(table, line)) {
            std::stringstream cells(line);
            std::string key, english, thai;
            if (std::getline(cells, key, ',') && std::getline(cells, english, ',') &&
                std::getline(cells, thai))
                texts_[key] = {english, thai};
        }
    }

    /// The box of the stage's name in the language, from the box of its picture in the package's language.
    engine::Rect boxOf(const engine::Rect& shown, int stageID, Language language) const {
        // The table's key joins the country and the stage's number within it, such as "1_3" for
        // the third stage of country 1, while stageID counts through the whole game.
        const PointInfo* info = DataBase::share()->getPointInfo(stageID);
        const auto found =
            texts_.find(std::to_string(info->getCountryID()) + '_' + std::to_string(info->getPointsID()));
        EXPECT_NE(found, texts_.end()) << "the name of stage " << stageID;
        if (found == texts_.end()) return shown;
        // The first text is the one in the picture, the second the one asked for. When the package
        // is already in the wanted language both are the same, and the box comes out unchanged.
        const auto& [built, wanted] =
            kPackageLanguage == language  ? std::pair(found->second.first, found->second.first)
            : kPackageLanguage == English ? std::pair(found->second.first, found->second.second)
                                          : std::pair(found->second.second, found->second.first);
        // Both texts are centred on the same origin, so the difference between their edges can be
        // added to the picture's edges. If the wanted text reaches 10 further on both sides, the
        // box grows by 20 and keeps its middle.
        const Ink from = inkOfText(built), to = inkOfText(wanted);
        // Lettering runs y downwards; the map's y runs upwards.
        const float left = shown.minX() + to.left - from.left;
        const float right = shown.maxX() + to.right - from.right;
        // A text whose top goes from -15 to -18 is 3 higher, and subtracting the -3 raises the
        // box's top by 3.
        const float top = shown.maxY() - (to.top - from.top);
        const float bottom = shown.minY() - (to.bottom - from.bottom);
        return {{left, bottom}, {right - left, top - bottom}};
    }

private:
    // As a stage's name is lettered on the map.
    static constexpr double kFont = 21;
    // The widest a name may be, outline included, before it is set smaller.
    static constexpr double kWidest = 210;
    static constexpr double kOutline = 0.2;  // of the font size, around the letters
    // Any text language other than "th" counts as English.
    static constexpr Language kPackageLanguage =
        std::string_view(QUILLFEN_TEXT_LANGUAGE) == "th" ? Thai : English;

    // In lettering coordinates, so top is the smaller number and bottom the larger.
    struct Ink {
        float left, top, right, bottom;
    };

    /// Of the outlines' points, control points included, so a little generous.
    static Ink inkOfText(const std::string& text) {
        double size = kFont;
        content::Letters letters = content::setLetters(text, size, content::Alignment::Centre, 0);
        // The outline adds a fifth of the font size. At 21 that is 4.2, so letters 240 wide need
        // 244.2, and the size shrinks by 210 / 244.2 to about 18. The letters are then set again,
        // because the path belongs to the old size.
        if (const double width = letters.width + size * kOutline; width > kWidest) {
            size *= kWidest / width;
            letters = content::setLetters(text, size, content::Alignment::Centre, 0);
        }
        Ink ink{INFINITY, INFINITY, -INFINITY, -INFINITY};
        std::string path = letters.path;
        // With the command letters blanked out, the path is a plain row of numbers to be read as x
        // and y in turn. This needs a path whose commands take whole pairs of coordinates; a
        // single number would swap x and y for everything after it.
        std::replace_if(
            path.begin(), path.end(), [](char c) { return std::isalpha(c); }, ' ');
        std::stringstream numbers(path);
        float x = 0, y = 0;
        while (numbers >> x >> y)
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x),
                   std::max(ink.bottom, y)};
        // Half of the outline lies outside the letters' edge, which is 2.1 at the full size of 21.
        const auto rim = static_cast<float>(size * kOutline / 2);
        return {ink.left - rim, ink.top - rim, ink.right + rim, ink.bottom + rim};
    }

    std::map<std::string, std::pair<std::string, std::string>> texts_;
};

class CountryMap : public MapTest {
protected:
    CountryMap() { standIn({GotoScene::PointLobby, GotoScene::EventLobby, GotoScene::Garage}); }

    /// Brings the stage into view first.
    void tapStage(CountryMapScene* map, int id) {
        map->setAircraftAtPoint(id);
        tap(map->getPointItem(id)->getParkingPlace());
        play(0.3);
    }

    /// A stage's name is its one picture above its middle.
    static engine::Rect nameOf(const CountryMapScene::PointItem& item) {
        // Gathers all candidates instead of stopping at the first, so that a second picture above
        // the middle is reported and not silently taken for the name.
        std::vector<engine::Rect> found;
        for (engine::Node* child : item.getSymbol().getChildren()) {
            if (dynamic_cast<flash::BmpItem*>(child) && child->getPositionY() > 0) {
                const engine::Size size = child->getContentSize();
                const Point anchor = child->getAnchorPoint();
                // A node's position is that of its anchor. For a picture of 100 by 20 anchored in
                // its middle, taking away (50, 10) gives the lower left corner.
                found.push_back({CommonFunc::getWorldPosition(child) -
                                     Point(anchor.x * size.width, anchor.y * size.height),
                                 size});
            }
        }
        EXPECT_EQ(found.size(), 1U) << "names of stage " << item.getID();
        return found.empty() ? engine::Rect{} : found.front();
    }

    /// The document that holds the part.
    static engine::Node* documentOf(engine::Node* part) {
        // The climb begins with the part itself and ends with null if no document is above it.
        while (part && !dynamic_cast<flash::FlashItem*>(part))
            part = part->getParent();
        return part;
    }

    static bool isParkedAt(const CountryMapScene* map, int id) {
        // Within one point, as positions are floats at the end of a movement.
        return map->getAircraft()->getWorldPosition().distanceTo(map->getPointItem(id)->getParkingPlace()) <
               1;
    }

    /// As the race leaves things after the first win at a stage, with the map on screen a moment later.
    CountryMapScene* returnFromWinning(int id) {
        // The player already stands at the next stage, but the country is that of the stage just
        // won, and NextAnimatePointID names where the flight begins. All three must be set before
        // the map opens. For the last stage of a country this leads to the change of country.
        reach(id + 1);
        PlaySetting::GameCountryID = store().getPointInfo(id)->getCountryID();
        GotoScene::NextAnimatePointID = id;
        open(GotoScene::CountryMap);
        return waitFor<CountryMapScene>();
    }
};

TEST_F(CountryMap, ShowsEachCountryWithItsStarsPortraitsAndLines) {
    for (const int current : {3, 14, 24}) {
        reach(current);
        const auto* map = openMap();
        play(3);
        savePicture("country_map_at_" + std::to_string(current));

        // Parts are named by the number within the country, which starts over: stage 9 is "point1"
        // again.
        const std::string stage = "point" + std::to_string(store().getPointInfo(current)->getPointsID());
        const std::string before = "point" + std::to_string(store().getPointInfo(current - 1)->getPointsID());
        EXPECT_TRUE(isParkedAt(map, current));
        EXPECT_EQ(map->getPointItem(current)->getSelect(), Select::Selected);
        EXPECT_FALSE(shows(stage + "/star1"));
        // The expected stars follow from the stage before the current one: with 14 current, stage
        // 13 has 13 % 3 + 1 = 2 and no third star, while stages 2 and 23 have three.
        EXPECT_TRUE(shows(before + "/star" + std::to_string((current - 1) % 3 + 1)));
        EXPECT_EQ(shows(before + "/star3"), (current - 1) % 3 == 2);
        EXPECT_FALSE(part(stage + "/friend1")->getChildren().empty()) << "the player's own portrait";
        // A line carries the number of the stage that it starts from, so the one leading to the
        // current stage has the tag current - 1.
        EXPECT_TRUE(map->getMap()->getChildByTag(current - 1)->isVisible());
        // The two neighbours must share the same line node.
        EXPECT_EQ(map->getPointItem(current)->previousLine, map->getPointItem(current - 1)->nextLine);
        const engine::Node* ahead = map->getMap()->getChildByTag(current);
        // The stage may have no line ahead of it at all, which is as good as a hidden one.
        EXPECT_FALSE(ahead && ahead->isVisible());
    }
    EXPECT_TRUE(messageBoxes().empty());
}

// The view follows the current stage, so the country's sign must be whole and clear of the buttons
// wherever the view comes to rest.
TEST_F(CountryMap, TheSignIsWholeAndClearOfTheButtonsAtEveryStage) {
    constexpr engine::Size kBoard{266, 70};
    constexpr float kKeyPanelHalfHeight = 34;  // around its "+" button
    const engine::Rect screen{{0, 0}, {640, 960}};
    for (int current = 1; current <= store().getEndPointID(); ++current) {
        reach(current);
        openMap();
        const Point middle = CommonFunc::getWorldPosition(part("countryname"));
        // "countryname" is the text on the sign, not the board, so the board is laid around the
        // text's middle with a fixed size: 133 to either side and 35 up and down.
        const engine::Rect sign{middle - kBoard.center(), kBoard};
        // The lower left and upper right corners are enough to show that the whole upright box is
        // on the screen.
        EXPECT_TRUE(screen.contains(sign.origin) && screen.contains({sign.maxX(), sign.maxY()}))
            << "at stage " << current;
        for (const char* button : {"mail", "myfriend", "day_button", "world_button", "Mission", "setting",
                                   "btn_car", "turnegg", "gopoint", "buy3"})
            EXPECT_FALSE(sign.intersects(parts::rectangleOf(*part(button))))
                << button << " at stage " << current;
        // The box of "buy3" is that of the button, while its panel reaches 34 below the button's
        // middle. The sign's upper edge must stay under that.
        EXPECT_GT(CommonFunc::getWorldPosition(part("buy3")).y - kKeyPanelHalfHeight, sign.maxY())
            << "the key panel at stage " << current;
    }
}

// The view rests on the player's stage, or where it followed the aircraft there after a win; in the first
// country, while the tutorial runs, at another height; and on the sign in a country that the player has left
// behind. Wherever that is, each stage's name, in either language, is either out of sight or clear of the
// bars and their buttons, of the aircraft, and of the other stages' buttons, names, stars and portraits.
TEST_F(CountryMap, EveryStageNameIsClearOfTheBarsAndTheOtherStagesWhereverTheViewRests) {
    constexpr int kFirstCountry = 1;
    constexpr int kStepOffTheMap = 37;  // a tutorial step of the event lobby, with the map in its rest
    // One way for the map to come to rest: the stage the player has reached, the country on show,
    // whether the aircraft flew in, and whether the tutorial is running.
    struct Rest {
        int stage;
        int country;
        bool landed;
        bool duringTutorial;
    };
    std::vector<Rest> rests;
    const int last = store().getEndPointID();
    const int lastCountry = store().getPointInfo(last)->getCountryID();
    for (int stage = 1; stage <= last; ++stage) {
        const int country = store().getPointInfo(stage)->getCountryID();
        // A flight on the map needs the stage before to be in the same country. Stage 9 has none,
        // since coming from stage 8 changes the country.
        const bool fliesIn = stage > 1 && store().getPointInfo(stage - 1)->getCountryID() == country;
        for (const bool duringTutorial : {false, true}) {
            if (duringTutorial && country != kFirstCountry) continue;
            rests.push_back({stage, country, false, duringTutorial});
            if (fliesIn) rests.push_back({stage, country, true, duringTutorial});
        }
    }
    // The countries left behind are looked at by a player who stands at the very last stage.
    for (int country = kFirstCountry; country < lastCountry; ++country)
        rests.push_back({last, country, false, false});

    const StageNames names;
    const engine::Rect screen{{0, 0}, {640, 960}};
    for (const auto& [stage, country, landed, duringTutorial] : rests) {
        // Set anew for each rest, because the rests with and without the tutorial take turns.
        setTutorialStep(duringTutorial ? kStepOffTheMap : GameTutorial::kEndStep);
        const CountryMapScene* map = nullptr;
        if (landed) {
            map = returnFromWinning(stage - 1);
            waitUntil([map] { return map->isShown() && !map->isFlying(); }, "the landing");
        } else {
            reach(stage);
            // Has to come before the map opens, for this is the country it will show, and that may
            // differ from the one the player's stage is in.
            PlaySetting::GameCountryID = country;
            map = openMap();
        }
        const std::string rest = "with the view at stage " + std::to_string(stage) + " of country " +
                                 std::to_string(country) + (landed ? " after the flight" : "") +
                                 (duringTutorial ? " during the tutorial" : "");
        if (!landed && !duringTutorial)
            savePicture("country_map_rest_" + std::to_string(country) + "_at_" + std::to_string(stage));

        // What may lie over a name, with the stage that it belongs to (0 for none).
        std::vector<std::tuple<std::string, engine::Rect, int>> covers{
            {"the top bar", parts::rectangleOf(*map->getTopBar()), 0}};
        // Not every map has an aircraft on it.
        if (map->getAircraft()) covers.emplace_back("the aircraft", inkOf(*map->getAircraft()), 0);
        // The whole document around the button counts here, since the panel is larger than the
        // button it is found by.
        for (const char* panel : {"buy3", "gopoint"})
            covers.emplace_back(std::string("the panel of ") + panel,
                                parts::rectangleOf(*documentOf(part(panel))), 0);
        for (const char* button :
             {"setting", "Mission", "mail", "myfriend", "day_button", "gf", "world_button"})
            covers.emplace_back(button, parts::rectangleOf(*part(button)), 0);
        std::vector<const CountryMapScene::PointItem*> stages;
        // The numbers run through the whole game, and the map answers null for a stage that it
        // does not hold.
        for (int id = 1; id <= last; ++id) {
            const CountryMapScene::PointItem* item = map->getPointItem(id);
            if (!item) continue;
            stages.push_back(item);
            // Adds a part of this stage, if it can be seen, to what may cover a name. The parent
            // nodes must be visible too, and a part without children is an empty place, such as a
            // portrait that nobody fills.
            const auto mark = [&](const std::string& what, const std::string& name) {
                const engine::Node* found = item->getSymbol().findSymbolItem(name);
                if (found && found->isVisibleInTree() && !found->getChildren().empty())
                    covers.emplace_back("stage " + std::to_string(id) + "'s " + what, inkOf(*found), id);
            };
            mark("button", "point_num");
            for (int n = 1; n <= 3; ++n) {
                mark("star", "star" + std::to_string(n));
                mark("portrait", "friend" + std::to_string(n));
            }
        }

        // One opened map serves both languages, because the names are worked out from the same
        // pictures.
        for (const auto language : {StageNames::English, StageNames::Thai}) {
            std::vector<std::pair<int, engine::Rect>> shown;
            for (const auto* item : stages) {
                const engine::Rect name = names.boxOf(nameOf(*item), item->getID(), language);
                // A name that is wholly off the screen cannot be covered, so it is left out.
                if (name.intersects(screen)) shown.emplace_back(item->getID(), name);
            }
            const std::string in = (language == StageNames::Thai ? " in Thai " : " in English ") + rest;
            for (const auto& [id, name] : shown) {
                // A stage's own button, stars and portraits may touch its name. The covers with
                // owner 0 are checked against all names, as stage numbers start at 1.
                for (const auto& [cover, box, owner] : covers)
                    EXPECT_FALSE(owner != id && name.intersects(box))
                        << "stage " << id << "'s name meets " << cover << in;
                // Comparing with higher numbers alone takes each pair once and keeps a name from
                // being compared with itself.
                for (const auto& [other, box] : shown)
                    EXPECT_FALSE(other > id && name.intersects(box))
                        << "stage " << id << "'s name meets stage " << other << "'s" << in;
            }
        }
    }
}

TEST_F(CountryMap, OneTapOpensTheCurrentStage) {
    reach(3);
    openMap();
    // Set to the wrong kind of race first, so the check below shows that the tap changes it.
    PlaySetting::GameRaceType = PlaySetting::EventRace;
    tap("point3/point_num");
    waitForScene(GotoScene::PointLobby);
    EXPECT_EQ(PlaySetting::GameDataInfoID, 3);
    EXPECT_EQ(PlaySetting::GameRaceType, PlaySetting::PointRace);
}

TEST_F(CountryMap, AnEarlierStageTakesTwoTapsAndALockedOneNone) {
    reach(11);
    auto* map = openMap();
    // Even a second tap on a locked stage must neither open it nor take the selection away from
    // stage 11.
    tapStage(map, 12);
    tapStage(map, 12);
    EXPECT_EQ(map->getPointItem(11)->getSelect(), Select::Selected);
    EXPECT_EQ(map->getPointItem(12)->getSelect(), Select::Locked);

    // The first tap moves the selection to stage 10 and leaves stage 11 open; the scene changes
    // with the second.
    tapStage(map, 10);
    EXPECT_EQ(GotoScene::gNowSceneTag, GotoScene::CountryMap);
    EXPECT_EQ(map->getPointItem(10)->getSelect(), Select::Selected);
    EXPECT_EQ(map->getPointItem(11)->getSelect(), Select::Open);

    tapStage(map, 10);
    waitForScene(GotoScene::PointLobby);
    EXPECT_EQ(PlaySetting::GameDataInfoID, 10);
}

TEST_F(CountryMap, WithoutAKeyTheKeyShopOpensAndSellsFive) {
    give([](auto& player) { player.keys = 0; });
    openMap();
    tap("point3/point_num");
    play();
    savePicture("country_map_key_shop");
    tap("close");
    // Closing the shop without buying must leave the stage able to open it again.
    tap("point3/point_num");
    tap("item_buy_btn");
    play(2);
    EXPECT_EQ(player().actValue, 5);
    EXPECT_EQ(text("pmoney"), "70");
    expectBalancesMatch();

    // With keys in hand, the same tap now leads into the lobby.
    tap("point3/point_num");
    waitForScene(GotoScene::PointLobby);
}

TEST_F(CountryMap, KeysCannotBeBoughtWithTooFewPCoins) {
    give([](auto& player) { player.pcoins = 9; });
    const auto* map = openMap();
    // Compared with the count at the end, this shows that the purchase was turned down without
    // asking the server.
    const int asked = local.served<GM_updateAct>();
    tap("buy3");
    tap("item_buy_btn");
    waitFor<PopupNoMoney>();
    // Declining closes the shop as well as the message, and the map can be used again.
    tap("no");
    play();
    EXPECT_FALSE(map->isLock());
    EXPECT_FALSE(shows("item_buy_btn"));
    EXPECT_EQ(local.served<GM_updateAct>(), asked);
}

TEST_F(CountryMap, TakesTheServersKeyCountWhileTheCountdownRuns) {
    // The count is changed on the server's side, so the 1 below must have come with a reply.
    local.edit([](auto& player) { player.keys = 1; });
    openMap();
    EXPECT_EQ(player().actValue, 1);
    EXPECT_TRUE(shows("dot"));
}

TEST_F(CountryMap, AsksForNoStageAgainWhileItsCacheIsFresh) {
    const auto asked = [this] {
        return std::pair(local.served<GM_PlayerRaceData>(), local.served<GM_GetPointFriendInfo>());
    };
    openMap();
    // The country has eight stages, and each costs one request of both kinds. The second opening
    // adds none.
    EXPECT_EQ(asked(), std::pair(8, 8));
    openMap();
    EXPECT_EQ(asked(), std::pair(8, 8));

    // With its loaded mark cleared, this one record is fetched again, which makes 9. The friends'
    // data keep their own mark and stay at 8.
    store().getPointPlayerRaceDatas(2)->setIsLoadFromServerOK(false);
    openMap();
    EXPECT_EQ(asked(), std::pair(9, 8));
}

TEST_F(CountryMap, LoadsItsInterfaceAsItEntersAndShowsItWhole) {
    GotoScene::gotoScene(GotoScene::CountryMap);
    // While the server's replies are awaited, the next scene is held here and not yet on screen.
    // Its first child is the map.
    const engine::Scene* kept = GotoScene::gPrexSendLoadScene.get();
    ASSERT_TRUE(kept);
    const auto* waiting = dynamic_cast<const CountryMapScene*>(kept->getChildren().front().get());
    ASSERT_TRUE(waiting);
    // Its documents may be read while the replies travel, but nothing of the interface is built off-screen.
    EXPECT_FALSE(waiting->getMap());
    EXPECT_FALSE(waiting->isShown());

    const auto* map = waitForMap();
    // The map made in advance must be the one that is shown, not a second one built for the
    // purpose.
    EXPECT_EQ(map, waiting);
    ASSERT_TRUE(map->getMap());
    EXPECT_TRUE(map->getMap()->isVisible());
}

/// Notes how many textures, or bands of one, each frame sends to the card.
class CountingDevice final : public engine::GraphicsDevice {
public:
    explicit CountingDevice(engine::GraphicsDevice& device) : device_(device) {}

    // Counts whole pictures and bands of rows alike. A blank texture is left out, since no pixels
    // travel with it.
    int sent = 0;
    std::size_t largestWhole = 0;  // bytes of pixels

    int stencilBits() const override { return device_.stencilBits(); }
    void beginFrame(const engine::PixelRect& viewport, float width, float height) override {
        device_.beginFrame(viewport, width, height);
    }
    void clearStencil(unsigned bits, const engine::PixelRect& area) override {
        device_.clearStencil(bits, area);
    }
    void drawTriangles(const engine::DrawState& state, std::span<const engine::DeviceVertex> vertices,
                       std::span<const std::uint16_t> indices) override {
        device_.drawTriangles(state, vertices, indices);
    }
    engine::Image readPixels(const engine::PixelRect& area) override { return device_.readPixels(area); }
    unsigned createTexture(const engine::Image& image) override {
        ++sent;
        // Bands do not come through here, so a picture sent in pieces leaves this figure alone.
        largestWhole = std::max(largestWhole, image.rgba.size());
        return device_.createTexture(image);
    }
    unsigned createBlankTexture(int width, int height) override {
        return device_.createBlankTexture(width, height);
    }
    void writeTextureRows(unsigned texture, int firstRow, const engine::Image& rows) override {
        ++sent;
        device_.writeTextureRows(texture, firstRow, rows);
    }
    void setTextureSmooth(unsigned texture, bool smooth) override {
        device_.setTextureSmooth(texture, smooth);
    }
    void deleteTexture(unsigned texture) override { device_.deleteTexture(texture); }

private:
    engine::GraphicsDevice& device_;
};

/// Every frame is drawn, as in the game, through a device that counts what goes to the card.
class CountryMapFrames : public CountryMap {
protected:
    CountryMapFrames() { drawEvery(1); }

    // Draws through the counting device in place of the renderer passed in. A null renderer stays
    // null, so a frame that is not to be drawn is not drawn here either.
    void runFrame(engine::Renderer* renderer) override {
        const int before = counting_.sent;
        CountryMap::runFrame(renderer ? &renderer_ : nullptr);
        texturesOfLastFrame = counting_.sent - before;
    }

    int texturesOfLastFrame = 0;
    /// Of the pictures sent whole since the last call.
    std::size_t takeLargestWholePicture() { return std::exchange(counting_.largestWhole, 0); }

private:
    // Must be declared before the renderer, which is built on it and so has to be destroyed first.
    CountingDevice counting_{support::offscreenWindow().renderer().device()};
    engine::Renderer renderer_{counting_};
};

TEST_F(CountryMapFrames, TheFrameThatShowsTheMapFindsItsTextsAndPicturesOnTheCardAlready) {
    reach(3);
    // Throws away what the preparations have sent.
    takeLargestWholePicture();
    GotoScene::gotoScene(GotoScene::CountryMap);
    const auto* map =
        dynamic_cast<const CountryMapScene*>(GotoScene::gPrexSendLoadScene->getChildren().front().get());
    ASSERT_TRUE(map);
    // Stops right after the frame in which the map appears, so texturesOfLastFrame belongs to that
    // very frame.
    ASSERT_TRUE(stepUntil([&] { return map->isShown(); }));
    EXPECT_EQ(texturesOfLastFrame, 0) << "texts painted or pictures sent in the frame that shows the map";
    // Pictures from this size on are expected to travel in bands, which keeps them out of the
    // largest whole picture.
    EXPECT_LT(takeLargestWholePicture(), engine::TextureCache::kBandedPixelBytes)
        << "a large picture went to the card whole, beside its decoded pixels";
    savePicture("country_map_first_frame");
    EXPECT_TRUE(map->getMap()->isVisible());
    EXPECT_TRUE(shows("gopoint"));
}

TEST_F(CountryMapFrames, WhatTheMapLoadsAheadGoesWithItWhetherOrNotItWasShown) {
    // Looks the texture up anew at each call and holds it weakly, so the test itself does not keep
    // it alive.
    const auto dots = [] {
        return engine::WeakRef<engine::Texture>(engine::TextureCache::shared().find("image/line_point.png"));
    };
    GotoScene::gotoScene(GotoScene::CountryMap);
    ASSERT_TRUE(dots().get()) << "loaded ahead";
    // Another map made off-screen takes the place of the first, which never shows.
    GotoScene::gotoScene(GotoScene::CountryMap);
    // Coming this far means the second map was shown; leaving it for the world map must then
    // release the dots.
    waitForMap();
    open(GotoScene::WorldMap);
    ASSERT_TRUE(stepUntil([&] { return !dots().get(); })) << "the dots outlived both maps";
}

TEST_F(CountryMap, AStageWithoutARecordHasNoStars) {
    reach(3);
    local.edit([](auto& player) { player.records[0].clear(); });
    openMap();
    EXPECT_FALSE(shows("star1"));
}

TEST_F(CountryMap, FliesToTheNextStageAfterAWin) {
    // Where the plane is drawn, from the aircraft's point: on the line in the air, beside the stage at rest.
    const auto planeFromPoint = [](const CountryMapScene* map) {
        return inkOf(*map->getAircraft()).center() - map->getAircraft()->getWorldPosition();
    };
    constexpr float kNear = 6;
    const support::SoundRecorder sounds;
    const auto* map = returnFromWinning(3);
    ASSERT_TRUE(map->isFlying());
    // Taken at the start of the flight, to be compared after the landing.
    const Point view = map->getMap()->getPosition();
    play(1.2);
    savePicture("country_map_flight");
    EXPECT_FALSE(isParkedAt(map, 3) || isParkedAt(map, 4));
    EXPECT_LT(planeFromPoint(map).length(), kNear) << "on the line, at the front of its dots";

    waitUntil([map] { return !map->isFlying(); });
    savePicture("country_map_landed");
    EXPECT_TRUE(isParkedAt(map, 4));
    const Point landed = planeFromPoint(map);
    EXPECT_GT(landed.length(), 50) << "beside the stage";
    EXPECT_GT(map->getMap()->getPositionX(), view.x + 200) << "the view follows";
    // Cleared after the landing, or the next map would fly the same way again.
    EXPECT_EQ(GotoScene::NextAnimatePointID, GotoScene::kNone);
    EXPECT_EQ(sounds.timesPlayed("sound/airplan_c.wav"), 1);
    tap("point4/point_num");
    waitForScene(GotoScene::PointLobby);

    // A map opened afresh must draw the resting plane where the flight left it, within 6 points.
    reach(4);
    EXPECT_LT(landed.distanceTo(planeFromPoint(openMap())), kNear) << "where it rests when the map opens";
}

TEST_F(CountryMap, ChangesCountryAfterItsLastStage) {
    // Stage 8 is the last of its country, so the win leads through the change of country and not
    // to a flight along a line.
    const auto* map = returnFromWinning(8);
    const auto flag = [] { return static_cast<flash::SymbolItem*>(part("flag"))->getCurrentFrame(); };
    play(0.6);
    EXPECT_EQ(flag(), 0);
    savePicture("country_change_up");
    // The flag goes out of sight and comes back with its other frame, so the test has to see it
    // gone before it waits for it again.
    waitUntil([] { return !shows("flag"); });
    play(0.8);
    savePicture("country_change_fly");
    waitFor("flag");
    play(1.5);
    EXPECT_EQ(flag(), 1);
    savePicture("country_change_down");

    waitForMap();
    EXPECT_FALSE(find<NextCoutryScene>());
    EXPECT_EQ(text("countryname"), "Cocoa Marsh");
    EXPECT_TRUE(isParkedAt(map, 9));
    EXPECT_EQ(GotoScene::NextAnimatePointID, GotoScene::kNone);
    // The numbering starts over in the new country: its "point1" is stage 9.
    tap("point1/point_num");
    waitForScene(GotoScene::PointLobby);
    EXPECT_EQ(PlaySetting::GameDataInfoID, 9);
}

TEST_F(CountryMap, ACapsuleDrawAskedForOverACountryChangeOpensAtOnceAndTheChangeGoesOnBehindIt) {
    // The state after winning stage 8, together with a pending capsule draw. The map has to deal
    // with both as it enters.
    reach(9);
    PlaySetting::GameCountryID = 1;
    GotoScene::NextAnimatePointID = 8;
    store().turnEggOnMapEnter = 1;
    open(GotoScene::CountryMap);
    waitFor<PopupTurnEgg3>();
    savePicture("country_change_under_capsules");

    tap("btn_shop");
    const auto* map = waitForMap();
    EXPECT_FALSE(find<PopupTurnEgg3>());
    EXPECT_EQ(text("countryname"), "Cocoa Marsh");
    EXPECT_TRUE(isParkedAt(map, 9));
    // The request is used up, so the next map does not open the capsules again.
    EXPECT_EQ(store().turnEggOnMapEnter, 0);
}

TEST_F(CountryMap, WinningTheVeryLastStageLeavesTheLastCountryPlayable) {
    const int last = store().getEndPointID();
    // There is no stage to fly to. The map must settle at the last one and clear the pending
    // flight instead of looking for the stage after it.
    returnFromWinning(last);
    const auto* map = waitForMap();
    EXPECT_EQ(text("countryname"), "Sherbet Peaks");
    EXPECT_TRUE(isParkedAt(map, last));
    EXPECT_TRUE(shows("point8/star1"));
    EXPECT_EQ(GotoScene::NextAnimatePointID, GotoScene::kNone);

    // Two taps, as for any stage already won: the first selects it and the second opens it.
    tap("point8/point_num");
    tap("point8/point_num");
    waitForScene(GotoScene::PointLobby);
    EXPECT_EQ(PlaySetting::GameDataInfoID, last);
}

TEST_F(CountryMap, FollowsADragAtHalfSpeedAndAlwaysFillsTheScreen) {
    reach(5);
    const auto* map = openMap()->getMap();
    const Point before = map->getPosition();
    drag({{196, 600}, {200, 600}, {210, 599}, {230, 599}});
    // The first 4 points set the drag going and move nothing. Of the other 30 half count, which is
    // 15, and the single point downwards comes out as a whole one.
    EXPECT_EQ(map->getPosition() - before, Point(15, -1));

    const Point moved = map->getPosition();
    drag({10, 500}, {300, 500});
    drag({430, 780}, {430, 500});
    EXPECT_EQ(map->getPosition(), moved) << "outside the frame";

    for (const Point way : {Point(200, 200), Point(-200, -200)}) {
        // Each pull takes the finger 400 points both across and up or down. Even at half speed,
        // eight of them go far past the map's edge, so the limit must stop it.
        for (int pull = 0; pull < 8; ++pull)
            drag(Point(320, 480) - way, Point(320, 480) + way);
        const auto screen = picture();
        // These points lie along the borders of the visible map; the colour would be that of the
        // ground behind it.
        for (const Point edge : {Point(0, 500), Point(639, 500), Point(430, 959), Point(430, 126)})
            EXPECT_FALSE(support::looksLike(screen.at(edge.x, edge.y), {255, 217, 120}));
    }
    // The last pulls went left and down, so this is the limit on that side.
    EXPECT_EQ(map->getPosition(), Point(138.5, 213.5));
}

TEST_F(CountryMap, ItsButtonsLeadToTheOtherScenes) {
    for (const auto& [button, scene] : {std::pair("btn_car", GotoScene::Garage),
                                        {"gopoint", GotoScene::EventLobby},
                                        {"world_button", GotoScene::WorldMap}}) {
        // A new map for each button, since the one before has been left.
        openMap();
        tap(button);
        waitForScene(scene);
    }
}

TEST_F(CountryMap, EachPopUpHoldsTheMapUntilItCloses) {
    // At this level "gopoint" answers with a message that "yes" closes, and does not lead to the
    // event lobby.
    give([](auto& player) { player.level = 3; });
    store().inviteFlag = true;
    const auto* map = openMap();
    for (const auto& [button, closer] : {std::pair<std::string, std::string>("gopoint", "yes"),
                                         {"setting", "close"},
                                         {"day_button", "close"},
                                         {"buy1", "close"},
                                         {"mail", "close"},
                                         {"myfriend", "close"},
                                         {"gf", "close"},
                                         {"turnegg", "btn_shop"}}) {
        SCOPED_TRACE(button);
        tap(button);
        play(3);
        savePicture("country_map_" + button);
        // The lock keeps the map below from taking touches meant for the pop-up. It must be gone
        // after closing, or the map would stay dead.
        EXPECT_TRUE(map->isLock());
        tap(closer);
        play();
        EXPECT_FALSE(map->isLock());
        EXPECT_TRUE(shows("point3"));
        EXPECT_FALSE(map->getBackground()->isVisible());
    }
    // After all the pop-ups the map must still take a tap.
    tap("point3/point_num");
    waitForScene(GotoScene::PointLobby);
}

TEST_F(CountryMap, ShowsWhatTheMailBrought) {
    give([](auto& player) {
        player.post({.item = {GameDefine::ItemStars, 0, 50}});
        player.post({.item = {GameDefine::ItemKey, 0, 1}});
    });
    openMap();
    tap("mail");
    play(2);
    tap("btn_recieve_all");
    play(2);
    tap("close");
    play();
    // The gifts have to show on the map that is already open, without loading it again.
    EXPECT_EQ(text("gamemoney"), "1250");
    EXPECT_EQ(static_cast<flash::SymbolItem*>(part("key4"))->getCurrentFrame(), 1);
    expectBalancesMatch();
}

TEST_F(CountryMap, TheMissionButtonUnfoldsAndFoldsTodaysMission) {
    give([](auto& player) {
        player.today.missionID = 303;
        player.today.missionProgress = 1;
    });
    openMap();
    tap("Mission");
    play();
    savePicture("country_map_mission");
    EXPECT_EQ(text("put/writing"), "Finish 3 races\n1-3");
    // The bar has one frame per cent: 1 of 3 races is 33, rounded down.
    EXPECT_EQ(static_cast<flash::SymbolItem*>(part("put/prbar"))->getCurrentFrame(), 33);
    tap("Mission");
    play();
    EXPECT_FALSE(shows("put"));
}

TEST_F(CountryMap, AFinishedMissionOpensTheSlotMachineOnceAndAfterTheCapsuleDraw) {
    give([](auto& player) {
        player.today.missionID = 304;
        player.today.missionProgress = 2;
    });
    store().turnEggOnMapEnter = 1;
    const auto* map = openMap();
    // Both pop-ups are due at once. The capsule draw comes first, and the slot machine waits until
    // it is closed.
    EXPECT_TRUE(find<PopupTurnEgg3>());
    EXPECT_FALSE(find<PopupDailyMission>());
    tap("btn_shop");

    waitFor<PopupDailyMission>();
    play();
    savePicture("country_map_slot");
    tap("rod");
    tap("no_slot");
    play();
    EXPECT_FALSE(map->isLock());
    // The prize depends on the draw, so the text is compared with the player's balance and not
    // with a fixed number.
    EXPECT_EQ(text("gamemoney"), std::to_string(player().cookie));
    expectBalancesMatch();

    // The finished mission has been dealt with, so a new map opens without a pop-up.
    EXPECT_FALSE(openMap()->isLock());
}

TEST_F(CountryMap, PutsEachKindOfMissionIntoWords) {
    const struct {
        int mission, item, done, wanted;
        std::string words;
    } cases[] = {
        {304, 0, 0, 2, "Win 2 races\n0-2"},
        {305, 0, 1, 4, "Earn 2 stars or more in 4 races\n1-4"},
        {306, 11, 0, 3, "Race with " + store().getSpecialInfo(11)->getName() + " x3\n0-3"},
        {402, 0, 1, 1, "Today's mission is complete!"},
    };
    // The last case has done equal to wanted, and then the sentence about completion replaces the
    // task and its count.
    for (const auto& [mission, item, done, wanted, words] : cases)
        EXPECT_EQ(CountryMapScene::getDailyContent(mission, 0, item, done, wanted), words);
}

TEST_F(CountryMap, TheTutorialLetsOnlyTheFirstStageBeTapped) {
    reach(1);
    setTutorialStep(14);
    openMap();
    // Step 14 gives way to 15 by itself once the map is open.
    waitUntil([] { return tutorialStep() == 15; });
    play();
    savePicture("country_map_step_15");
    // During this step the other buttons must not react; the first stage alone leads on.
    tap("btn_car");
    EXPECT_EQ(GotoScene::gNowSceneTag, GotoScene::CountryMap);
    tap("point1/point_num");
    waitForScene(GotoScene::PointLobby);
    EXPECT_EQ(tutorialStep(), 16);
}

TEST_F(CountryMap, TheTutorialLeadsThroughTheWorldMapToTheMission) {
    // Waiting for the step before touching ties each tap to its place in the lesson, and a step
    // that never comes is named in the failure.
    const auto touchAt = [this](int step, const std::string& name) {
        waitUntil([step] { return tutorialStep() == step; }, "step " + std::to_string(step));
        play();
        savePicture("country_map_step_" + std::to_string(step));
        tap(name);
    };
    setTutorialStep(28);
    returnFromWinning(1);
    touchAt(29, "world_button");
    waitForScene(GotoScene::WorldMap);
    touchAt(30, "explanation");
    touchAt(31, "explanation");
    touchAt(32, "close");
    waitForMap();
    // The steps do not run in order of number: after 32 the mission part, 42 to 51, is put in, and
    // then 33 follows. Steps 46, 48 and 50 pass without a touch.
    touchAt(42, "explanation");
    touchAt(43, "Mission");
    touchAt(44, "explanation");
    touchAt(45, "explanation");
    touchAt(47, "rod");
    touchAt(49, "advanced_bright");
    touchAt(51, "no_slot");
    touchAt(33, "gopoint");
    waitForScene(GotoScene::EventLobby);
}

TEST_F(CountryMap, TheTutorialPointsAtEventsFromLevelFour) {
    give([](auto& player) { player.level = 3; });
    setTutorialStep(33);
    openMap();
    EXPECT_FALSE(shows("explanation"));

    give([](auto& player) { player.level = 4; });
    // Set again, so that both levels are tried from the same step whatever the first map has done
    // to it.
    setTutorialStep(33);
    openMap();
    savePicture("country_map_step_33");
    EXPECT_TRUE(shows("explanation"));
    tap("gopoint");
    waitForScene(GotoScene::EventLobby);
    EXPECT_EQ(tutorialStep(), 34);
}

}  // namespace
