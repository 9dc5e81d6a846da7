/*
 * Checks how the store changes a player's money, experience, tools, tickets and parts, and how the
 * tutorial orders its steps. Most tests put a known record in the store with logIn, call the
 * store, and compare fields and getters. The store is one shared object that is emptied for each
 * test, so calls build on one another within a test but not across tests.
 */
#include <climits>

#include "DataBase/Tutorial/VontrelTutorial.h"
#include "Server/Records/BaseItemSendData.h"
#include "Server/Records/PlayerData.h"
#include "Server/Records/PlayerDressData.h"
#include "Tests/DataBase/StoreTest.h"

namespace {

using Counts = std::map<int, int>;

class Player : public StoreTest {
protected:
    // Returns the store's own record, not the local one, so later changes show through the
    // reference.
    PlayerData& logIn() {
        PlayerData record;
        record.cookie = 10;
        record.pmoney = 30;
        record.actValue = 3;
        record.exp = 100;
        store.setPlayerData(record);
        return *store.getPlayerData();
    }

    // Bound after the store has been emptied, since a base class is constructed before the
    // members.
    GameTutorial& sequence = *store.tutorial->getGameTutorial();
};

TEST_F(Player, WithoutARecordThereAreDefaultsAndNothingChanges) {
    store.addMyMoney(GameDefine::ItemStars, 100);
    store.addMyKey(5);
    store.addMyExp(5);
    store.addMyTool(11, 1);
    store.addPVPTicket(11, 1);
    store.updateMyEqip(GameDefine::ItemTire, 2);
    EXPECT_EQ(store.getMyID(), -1);
    EXPECT_EQ(store.getMyLV(), 1);
    EXPECT_EQ(store.getMyMoney(GameDefine::ItemStars), 0);
    EXPECT_EQ(store.getActValue(), 1);
    EXPECT_EQ(store.getPVPTicketCount(11), 0);
    EXPECT_EQ(store.getMyEqCarTireID(), 1);
}

TEST_F(Player, MoneyMayGoNegativeButNothingWraps) {
    const PlayerData& player = logIn();
    // 30 - 50 leaves -20, so a debt is kept; a shop pack is no currency and moves neither balance.
    store.useMyMoney(GameDefine::ItemPCoins, 50);
    store.addMyMoney(GameDefine::ItemShopPack, 50);
    EXPECT_EQ(player.pmoney, -20);
    EXPECT_EQ(player.cookie, 10);
    // Using INT_MIN would add 2147483648 to 10, which is past INT_MAX, so the balance stops there.
    store.useMyMoney(GameDefine::ItemStars, INT_MIN);
    EXPECT_EQ(player.cookie, INT_MAX);

    store.addMyExp(-500);
    EXPECT_EQ(player.exp, 0);
    store.addMyKey(40000);
    EXPECT_EQ(store.getActValue(), 32767);
    // 32767 - 65535 is -32768, which 16 bits could still hold, so the floor at zero is a rule of
    // its own.
    store.addMyKey(-65535);
    EXPECT_EQ(store.getActValue(), 0);
}

TEST_F(Player, ToolsAndTicketsStopAtZero) {
    const PlayerData& player = logIn();
    // Tool 6 was never held and gets no entry, while tool 7 keeps its entry at 0 once used up.
    store.addMyTool(6, -2);
    store.useTool(6);
    store.addMyTool(7, 2);
    store.useTool(7);
    EXPECT_EQ(player.ToolData, (Counts{{7, 1}}));
    store.useTool(7);
    store.useTool(7);
    EXPECT_EQ(player.ToolData, (Counts{{7, 0}}));

    for (const int item : {10, 11, 15, 16})
        store.addPVPTicket(item, 1);
    EXPECT_EQ(player.ticketMap, (Counts{{11, 1}, {15, 1}}));
}

TEST_F(Player, GrantedPartsAreAddedOnceAndThenUpdated) {
    store.init();
    logIn();
    const auto item = [](int type, int id, int count) {
        BaseItemSendData grant;
        grant.itemType = type;
        grant.itemID = id;
        grant.itemCount = count;
        return grant;
    };
    // Body 2 counts once despite the 5, tire 999 is not added, and type 3 takes the stars from 10
    // to 19.
    store.receiveTutorialItems({item(1, 2, 5), item(0, 999, 1), item(3, 0, 9), item(7, 11, 1)});
    EXPECT_EQ(store.getMyMoney(GameDefine::ItemStars), 19);
    EXPECT_TRUE(store.myTires.empty());

    const PlayerDressData* body = store.getPlayerDressData(GameDefine::ItemBody, 2);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->attrType, GameDefine::AttrStability);
    EXPECT_EQ(body->attrValue, store.getCarBodyInfo(2)->stabilityBonus);
    EXPECT_EQ(body->getCount, 1);

    // The result is read through the pointer taken above, so the part has to change in place.
    store.updateMyDressAttValue(GameDefine::ItemBody, 2, 170, 2);
    store.updateMyDressAttValue(3, 2, 1, 1);
    EXPECT_EQ(store.myBodies.size(), 1u);
    EXPECT_EQ(body->attrValue, 170);
}

TEST_F(Player, TutorialProgressNeverMovesBackAlongTheSequence) {
    logIn().finishedSteps = {1, 14, 22};
    // Each row starts from the progress that the row before it left: 51 leaves 33 standing despite
    // its higher number, while -1 clears even 99999.
    const struct {
        int reported, progress;
    } reports[] = {{0, -1}, {3, 22}, {-5, 22}, {60, 22}, {33, 33}, {51, 33}, {99999, 99999}, {-1, -1}};
    for (const auto& [reported, progress] : reports) {
        store.tutorial->rec_Teaching(reported, {});
        EXPECT_EQ(store.tutorialProgress, progress) << reported;
    }
}

TEST_F(Player, TheTutorialRunsItsGroupsInOrderAndEveryLineHasAText) {
    store.init();
    std::vector<int> groups;
    int steps = 0;
    for (const TutorialData* step = sequence.getTutorialData(sequence.getCurrentStepID()); step;
         step = sequence.nextStep()) {
        ++steps;
        // A group is noted when it changes, so one split in two would appear twice in the list.
        if (groups.empty() || groups.back() != step->groupID) groups.push_back(step->groupID);
        EXPECT_TRUE(sequence.isCurrentStepOnLayer(step->layerID));
        EXPECT_EQ(sequence.getTutorialText(step->stepID).empty(), step->textID < 0) << step->stepID;
    }
    EXPECT_EQ(steps, 51);
    // No step may fall outside its group: the log-in resumes by group.
    EXPECT_THAT(groups, testing::ElementsAre(8, 1, 2, 3, 4, 5, 9, 6, 7));
    EXPECT_EQ(sequence.nextStep(), nullptr);
    EXPECT_TRUE(sequence.isEndTutorial());
}

TEST_F(Player, TutorialStepsCompareByPlaceAndNotById) {
    // -1 and 1 mean that a comes before or after b; 2, 3 and 4 mean that a, b or both are not in
    // the sequence. 99999 counts as after any step, even an unknown one.
    const struct {
        int a, b, order;
    } cases[] = {{42, 33, -1}, {33, 42, 1},    {5, 5, 0},         {60, 1, 2},     {1, 60, 3},
                 {60, 61, 4},  {99999, 60, 1}, {99999, 99999, 0}, {39, 99999, -1}};
    for (const auto& [a, b, order] : cases)
        EXPECT_EQ(sequence.compareTutorialOrder(a, b), order) << a << ' ' << b;
    EXPECT_EQ(sequence.getNextStepID(40), 1);
    EXPECT_EQ(sequence.getPrexStepID(40), -1);
    EXPECT_EQ(sequence.getNextStepID(39), -1);
    EXPECT_EQ(sequence.getNextStepID(60), -1);
}

TEST_F(Player, GoingBackToAStepResetsItAndTheLaterOnes) {
    for (const int step : {21, 22, 39})
        sequence.getTutorialData(step)->isFinished = true;
    // Adding an id that exists leaves its entry alone, so 21 is still finished below.
    sequence.addTutorialData(21, 0, 0, 0, 0, false, 0);
    sequence.setCurrentStepID(22);
    EXPECT_TRUE(sequence.getTutorialData(21)->isFinished);
    EXPECT_FALSE(sequence.getTutorialData(22)->isFinished);
    EXPECT_FALSE(sequence.getTutorialData(39)->isFinished);

    // An unknown step is accepted as the current one, but nothing follows it.
    sequence.setCurrentStepID(60);
    EXPECT_EQ(sequence.nextStep(), nullptr);
    EXPECT_EQ(sequence.getCurrentStepID(), 60);
}

}  // namespace
