/*
 * Checks the tables and pictures that come with the game, so a change to the data can fail here
 * without any change to the code. The tests load the shared store and compare sample values, then
 * look for properties that the screens and races rely on, such as one lane colour for each
 * terrain. Loading twice changes nothing: new files are read only after the store has been
 * cleared.
 */
#include <cmath>
#include <set>

#include "BuildSettings.h"
#include "DataBase/Language/LanguageTextReader.h"
#include "DataBase/ParameterInfo.h"
#include "DataBase/Tutorial/VontrelTutorial.h"
#include "Engine/Files/Settings.h"
#include "Engine/Render/Image.h"
#include "Tests/DataBase/StoreTest.h"
#include "Tests/Support/Picture.h"

namespace {

using testing::ElementsAre;

/// The game's own tables. The fixture fails a test that asks for a text which is not there.
class ShippedTables : public StoreTest {
protected:
    void SetUp() override { store.init(); }
};

// Uses no fixture, so that the tables load without the engine. The store is shared and init keeps
// what is already loaded, hence the emptying first.
TEST(TablesWithoutTheEngine, LoadForAServer) {
    support::emptyStore(*DataBase::share());
    DataBase::share()->init();
    EXPECT_EQ(DataBase::share()->getPointInfoCount(), 24);
}

TEST_F(ShippedTables, TheCompilerAndTheGameAgreeOnEveryLayout) {
    const PointInfo* stage = store.getEndPointInfo();
    // The expected values differ enough that a field read from a neighbouring column would mostly
    // show up as a wrong number.
    EXPECT_THAT((std::array{stage->pid, stage->country, stage->points, stage->pathResID, stage->raceBgID,
                            stage->attribute, stage->roundNum, stage->exp, stage->getAICarHeadID()}),
                ElementsAre(24, 3, 8, 6, 6, 1, 3, 200, 18));
    EXPECT_LT(stage->aiMinSpeed, stage->aiMaxSpeed);
    EXPECT_EQ(stage->pngName, "scene_6_1.png");
    EXPECT_EQ(store.getRaceBgInfo(6)->getSkyNameByID(3), "racebg_up_9");
    EXPECT_EQ(store.getRaceBgInfo(6)->getObjNameByID(4), "racebg_mid_10");
    EXPECT_EQ(store.getCarTireInfo(18)->getTerrainScale(5), 1.25F);
    EXPECT_EQ(store.getCarBodyInfo(18)->maxUpgrade, 5);
    EXPECT_EQ(store.getShopInfo(10)->iapID, "quillfen.stars.10000");
    EXPECT_EQ(store.getGachaInfo(1)->moneyType, GameDefine::ItemPCoins);
    EXPECT_EQ(store.getGachaInfo(2)->starRates[3].base, 1);
    EXPECT_EQ(store.getSpecialInfo(21)->appearNum, 3);
    EXPECT_EQ(store.getGiftInfo(4)->upperRate, 100);
    EXPECT_THAT(idsOf(store.dailyTable), ElementsAre(303, 304, 305, 306, 401, 402));
    EXPECT_EQ(store.dailyTable.getInfo(305)->missionValues.size(), 2u);
    EXPECT_EQ(store.getMaxLV(), 20);
    EXPECT_NE(store.getTipString(store.getTipsCount() - 1), "");
    EXPECT_GT(ParameterInfo::shared()->fuel_parameter, 0);
    EXPECT_GT(ParameterInfo::shared()->halved_parameter, 0);
}

TEST_F(ShippedTables, ADownloadedFileShadowsThePackageOnceTheDataIsLoadedAnew) {
    writeTable("data/playerinfo", {{1, 77, 5}});
    // The data is already loaded, so this call does not pick up the file just written and the
    // highest level stays 20.
    store.init();
    EXPECT_EQ(store.getMaxLV(), 20);

    const int tips = store.getTipsCount();
    store.clearAllData();
    EXPECT_EQ(store.getPointInfoCount(), 0);
    store.init();
    // The written table has a single row, and level 20 still finds its speed of 77.
    EXPECT_EQ(store.getBaseSpeed(20), 77);
    EXPECT_EQ(store.getPointInfoCount(), 24);
    // Loading again must not add the tips to those from before.
    EXPECT_EQ(store.getTipsCount(), tips);
}

TEST_F(ShippedTables, EveryStageCanBeRaced) {
    std::set<int> terrains;
    for (const auto& [id, stage] : store.pointTable) {
        SCOPED_TRACE(stage.getRaceName());
        terrains.insert(stage.attribute);

        // A rival has one speed for each five units of length per unit of its mean speed, and needs at least
        // one.
        const float length = stage.roundNum * 10 * (std::trunc(stage.pathLength / 3.2F) + 1);
        // For a path of 100 and 3 rounds, 100 / 3.2 is cut to 31, plus one is 32, so the length is
        // 3 * 10 * 32 = 960 and the highest speed may be at most 192.
        EXPECT_GE(length, 5 * stage.aiMaxSpeed);

        // Rounds count from 1 to the last inclusive, and each must have exactly one condition, of
        // one of these four types.
        for (int round = 1; round <= stage.getRoundCount(); ++round)
            EXPECT_THAT(stage.getRoundConditionType(round), ElementsAre(testing::AnyOf(203, 204, 205, 206)));
    }
    EXPECT_THAT(terrains, ElementsAre(1, 2, 3, 4, 5));
}

/// The colour of a stage card's lane, where it crosses the middle of the picture, which shows nothing else.
engine::Color laneOf(const PointInfo& stage) {
    constexpr float kLaneBelowMiddle = 75.F / 190;  // a share of the picture's height
    const std::optional<engine::Image> picture = engine::Image::load("image/pointimg/" + stage.pngName);
    if (!picture) return {};
    // For a picture 200 high this is 200 * 0.895 = 178.9, cut to row 178. As a share of the
    // height, it suits cards of any size.
    const auto y = static_cast<int>(static_cast<float>(picture->height) * (0.5F + kLaneBelowMiddle));
    // Finds the middle pixel of that row. The at() throws if the picture holds fewer bytes than
    // its size promises, instead of reading past the end.
    const std::uint8_t* pixel = &picture->rgba.at((std::size_t(y) * picture->width + picture->width / 2) *
                                                  engine::Image::kBytesPerPixel);
    return {pixel[0], pixel[1], pixel[2]};
}

TEST_F(ShippedTables, EveryStagesCardShowsALaneOfItsOwnTerrain) {
    // Serves both ways: lanes of one terrain must be this near to each other, and lanes of two
    // terrains must not be.
    constexpr int kSameLane = 8;
    std::map<int, std::pair<engine::Color, std::string>>
        lanes;  // by terrain, with the first stage that has it
    for (const auto& [id, stage] : store.pointTable) {
        const engine::Color lane = laneOf(stage);
        // Keeps the first stage met for each terrain and compares the later ones with it, not with
        // one another. The first is compared with itself, which passes.
        const auto [first, isNew] = lanes.try_emplace(stage.attribute, lane, stage.getRaceName());
        EXPECT_TRUE(support::isNear(lane, first->second.first, kSameLane))
            << stage.getRaceName() << " and " << first->second.second << " have one terrain";
    }
    // Starting b behind a takes each pair of terrains once and never one with itself.
    for (auto a = lanes.begin(); a != lanes.end(); ++a) {
        for (auto b = std::next(a); b != lanes.end(); ++b)
            EXPECT_FALSE(support::isNear(a->second.first, b->second.first, kSameLane))
                << a->second.second << " and " << b->second.second << " look alike";
    }
}

TEST_F(ShippedTables, CapsulesShopAndPropsStoreHaveWhatTheirScreensNeed) {
    for (const int type : {GameDefine::ItemTire, GameDefine::ItemBody, GameDefine::ItemHead}) {
        std::set<int> stars;
        std::set<std::string> names;
        for (const auto& [id, part] : *store.getDressTable(type)) {
            stars.insert(part.star);
            names.insert(part.getName());
            EXPECT_NE(part.getInfoText(), "");
            EXPECT_GT(part.getPlusNumByAttr(DressInfo::getAttrOfType(type)), 0) << part.name;
        }
        EXPECT_THAT(stars, ElementsAre(1, 2, 3, 4));
        // Being a set, it counts different names, so two parts of one type with the same name
        // would leave it short of 18.
        EXPECT_EQ(names.size(), 18u);
    }

    std::map<int, int> packs;
    for (const auto& [id, pack] : store.shopTable)
        ++packs[pack.moneyType];
    // Comparing the whole map also refuses packs priced in any third kind of money.
    EXPECT_EQ(packs, (std::map<int, int>{{GameDefine::ItemStars, 5}, {GameDefine::ItemPCoins, 5}}));

    std::vector<int> props;
    for (const auto& [id, special] : store.specialTable) {
        EXPECT_NE(special.getName(), special.getDetail());
        if (special.type == SpecialInfo::kInPropsStore) props.push_back(id);
    }
    store.tutorial->initTutorialProps();
    // The tutorial must offer the first three props that the store lists, in the same order. With
    // fewer than three, at() throws and the test fails.
    EXPECT_THAT(store.tutorial->getTutorialProps(), ElementsAre(props.at(0), props.at(1), props.at(2)));
    EXPECT_LE(props.size(), 8u);
}

TEST_F(ShippedTables, VersionsAndTheUpdateAddress) {
    store.initVersion();
    EXPECT_EQ(store.gameVersion, settings::kVersion);
    // With no version saved, the data's version is empty. A saved one is taken up when initVersion
    // runs again.
    EXPECT_EQ(store.dataVersion, "");
    engine::Settings::shared().setString("current-version-code", "1.2.3");
    store.initVersion();
    EXPECT_EQ(store.dataVersion, "1.2.3");

    EXPECT_EQ(store.getFtpAddress(), settings::kUpdateAddress);
    // An address set at run time takes precedence over the built-in one, which serves as long as
    // none is set.
    store.updateAddress = "http://other.invalid";
    EXPECT_EQ(store.getFtpAddress(), "http://other.invalid");
}

}  // namespace
