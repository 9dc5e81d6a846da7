/*
 * Checks the services for buying, selling, dresses, capsules, treasures, daily missions and
 * purchases during a race. Each test sends a request, compares what the peer received, then sends
 * the message back with answer fields filled in and expects them as callback arguments. The last
 * test follows the count of unanswered purchases instead, through a reply without a listener, a
 * reset and a late reply.
 */
#include "Server/Messages/ItemMessages.h"
#include "Server/Messages/ProgressMessages.h"
#include "Server/Services/BusinessServerClass.h"
#include "Server/Services/DailyServerClass.h"
#include "Server/Services/ItemServerClass.h"
#include "Server/Services/PlayerDressServerClass.h"
#include "Server/Services/TreasureServerClass.h"
#include "Server/Services/TurnEggServerClass.h"
#include "Tests/Server/ServiceFixture.h"

namespace {

using namespace testing;

struct Screen : PlayerDressServerHandleDelg,
                ItemServerHandleDelegate,
                TurnEggServerHandleDlg,
                TreasureHandleDelegate,
                BusinessServerHandleDelegate,
                DailyServerHandleDlg {
    MOCK_METHOD(void, rec_GetPlayerAllDressData, (const std::vector<PlayerDressData>&), (override));
    MOCK_METHOD(void, rec_BuyItem, (const GM_Store*), (override));
    MOCK_METHOD(void, rec_SellItem, (const GM_SellItem*), (override));
    MOCK_METHOD(void, rec_TurnEgg,
                (int, int, const std::vector<std::int16_t>&, const std::vector<float>&, std::int8_t, int, int,
                 float, float),
                (override));
    MOCK_METHOD(void, rec_treasureUnpackage, (int, const std::vector<int>&), (override));
    MOCK_METHOD(void, rec_buySpecialInGame, (int, std::int8_t, int), (override));
    MOCK_METHOD(void, rec_DailyData, (int, int, int, int, int, int, std::int8_t), (override));
};

class ItemServices : public ServiceFixture {
protected:
    StrictMock<Screen> screen;
};

TEST_F(ItemServices, BuySellAndListItems) {
    ItemServerClass::singleton()->setDelegate(&screen);
    ItemServerClass::singleton()->send_BuyItem(8, 3, -1, "id", "receipt", "10.0.0.2");
    const auto bought = takeRequest<GM_Store>();
    EXPECT_EQ(std::tuple(bought->send_type, bought->send_uid, bought->TransactionsID, bought->receipt,
                         bought->localIP),
              std::tuple(8, 3, "id", "receipt", "10.0.0.2"));
    // Without matchers any message pointer is accepted, but the callback has to come exactly once.
    EXPECT_CALL(screen, rec_BuyItem);
    peer.reply(*bought);

    ItemServerClass::singleton()->send_SellItem(2, 6);
    EXPECT_CALL(screen, rec_SellItem(Field(&GM_SellItem::sellID, 6)));
    peer.reply(*takeRequest<GM_SellItem>());

    PlayerDressServerClass::singleton()->setDelegate(&screen);
    PlayerDressServerClass::singleton()->send_GetPlayerAllDressData();
    const auto owned = takeRequest<GM_PlayerDressList>();
    // The send call takes no list type, so the -1 is what the service asks for by itself.
    EXPECT_EQ(owned->listType, -1);
    EXPECT_CALL(screen, rec_GetPlayerAllDressData);
    peer.reply(*owned);
}

TEST_F(ItemServices, DrawCapsulesAndAskForTheirRates) {
    // The listener is handed over together with the request here, where the other services in
    // these tests take theirs through setDelegate().
    TurnEggServerClass::singleton()->send_TurnEgg(&screen, GM_TurnEgg::kDraw, 2, 1, 3);
    const auto draw = takeRequest<GM_TurnEgg>();
    EXPECT_EQ(std::tuple(draw->gachaID, draw->drawCount), std::tuple(2, 3));
    draw->partIDs = {14};
    draw->attrValues = {1.5F};
    draw->moneyType = 3;
    draw->cost = 500;
    draw->getCount = 2;
    // The draw's own mode comes first and the two rates are 0, since the reply to a draw has no
    // room for them.
    EXPECT_CALL(screen, rec_TurnEgg(0, 1, ElementsAre(14), ElementsAre(1.5F), 3, 500, 2, 0, 0));
    peer.reply(*draw);

    // The parts, values and price of the draw are still in the object. They must not reach the
    // screen, because a reply in this mode holds nothing but the two rates.
    draw->mode = GM_TurnEgg::kAskRates;
    draw->rate1 = 0.5F;
    draw->rate2 = 2;
    EXPECT_CALL(screen, rec_TurnEgg(1, 0, IsEmpty(), IsEmpty(), 0, 0, 0, 0.5F, 2));
    peer.reply(*draw);
}

TEST_F(ItemServices, OpenTreasuresAndPullTheSlot) {
    TreasureServerClass::singleton()->setDelegate(&screen);
    TreasureServerClass::singleton()->send_treasureUnpackage(1, {4, 5});
    EXPECT_CALL(screen, rec_treasureUnpackage(1, ElementsAre(4, 5)));
    // The request goes back just as it was received, so the 1 and the list 4, 5 must survive the
    // way there and back.
    peer.reply(*peer.receive<GM_UnpackageTreasures>());

    DailyServerClass::singleton()->setDelegate(&screen);
    DailyServerClass::singleton()->send_DailyState(300, 5);
    const auto daily = takeRequest<GM_DailyMission>();
    EXPECT_EQ(daily->dailyValue, 5);
    daily->MissionID = 2;
    daily->item_type = 3;
    daily->item_id = 4;
    daily->doCount = 6;
    daily->wantCount = 7;
    daily->isPass = 1;
    // The 300 was sent with the request and comes back in the same message. The fields set above
    // all have different values except where they equal nothing beside them, so two swapped
    // arguments would show.
    EXPECT_CALL(screen, rec_DailyData(300, 2, 3, 4, 6, 7, 1));
    peer.reply(*daily);
}

// Follows getSendCount(): two purchases raise it to 2, the first reply lowers it to 1 even without
// a delegate, and the reset clears it to 0 while the second purchase is still open.
TEST_F(ItemServices, ALostPurchaseDoesNotHoldUpTheNextRace) {
    auto* business = BusinessServerClass::singleton();
    business->send_buySpecialInGame(17);
    business->send_buySpecialInGame(18);
    peer.reply(*takeRequest<GM_BuySpecialInGame>());
    EXPECT_EQ(business->getSendCount(), 1) << "counted although nobody listens";

    BaseServerHandle::resetAllServerHandleDelegate();
    EXPECT_EQ(business->getSendCount(), 0);

    // The reset took the delegates away, so the screen has to be set after it.
    business->setDelegate(&screen);
    const auto late = takeRequest<GM_BuySpecialInGame>();
    late->moneyType = 4;
    late->price = 5;
    EXPECT_CALL(screen, rec_buySpecialInGame(18, 4, 5));
    peer.reply(*late);
    // The late reply finds the count at 0 already. It must still reach the screen, but may not
    // push the count to -1.
    EXPECT_EQ(business->getSendCount(), 0);
}

}  // namespace
