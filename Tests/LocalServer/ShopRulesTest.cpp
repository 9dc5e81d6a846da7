/*
 * Checks what the server charges and hands out for packs, props, sales, capsules and car parts. A
 * test starts from the fixture's sums or sets its own, sends requests as the game would, and
 * compares the replies and the saved player. Each purchase changes what the next one can afford,
 * so the order of requests within a test matters.
 */
#include "Server/Messages/PlayerMessages.h"
#include "Server/Services/PowerClientClass.h"
#include "Tests/LocalServer/ServerFixture.h"

namespace localserver {
namespace {

class ShopRules : public RulesFixture {
protected:
    GM_Store buy(int pack, const std::string& transaction = "0") {
        return ask<GM_Store>([&](auto& request) {
            request.send_type = ItemShopPack;
            request.send_uid = pack;
            request.TransactionsID = transaction;
            request.isBuy = true;  // not for the client to say
        });
    }

    static GM_TurnEgg draw(int capsule, int partType) {
        GM_TurnEgg request;
        request.gachaID = static_cast<std::int8_t>(capsule);
        request.partType = static_cast<std::int8_t>(partType);
        request.drawCount = 1;
        return request;
    }
};

TEST_F(ShopRules, PacksPayWhatTheShopShowsAndATransactionCountsOnce) {
    const PlayerData record = ask<GM_InitData>().playerData;
    const auto stars = buy(8);
    EXPECT_EQ(stars.get_type, ItemStars);
    EXPECT_EQ(stars.cost_money, 30);
    // The bonus is a percentage: with 10 it would be 2100 * 110 / 100 = 2310 stars.
    EXPECT_EQ(stars.getAmount, 2100 * (100 + record.starBonusMap.at(8)) / 100);

    EXPECT_EQ(buy(1, "order-1").getAmount, 40) << "the first P-coin pack is doubled";
    EXPECT_EQ(buy(1, "order-2").getAmount, 20);
    // The repeats come after a restart, so a used transaction has to be remembered beyond one run
    // of the server.
    server.restart();
    stepSeconds(1);
    for (const auto& [pack, transaction] : {std::pair{1, "order-1"}, {1, "0"}, {1, ""}, {99, "order-3"}})
        EXPECT_FALSE(buy(pack, transaction).isBuy) << pack << " " << transaction;
    // 100 - 30 + 40 + 20 leaves 130 P-coins; this pack takes 120, and the remaining 10 cannot pay
    // for a second.
    EXPECT_TRUE(buy(10).isBuy);
    EXPECT_FALSE(buy(10).isBuy) << "too dear now";
    EXPECT_EQ(saved().pcoins, 100 - 30 + 40 + 20 - 120);
    EXPECT_EQ(saved().stars, 1000 + stars.getAmount + 12000);
}

TEST_F(ShopRules, OwnedPropsAreUsedBeforeAnyAreBought) {
    server.edit([](Player& player) {
        player.props = {{11, 1}};
        player.stars = 100;
    });
    // 14 is too dear by then, 18 is not sold here, and 99 does not exist.
    const auto reply =
        ask<GM_UseTools>([](auto& request) { request.toolIDs = {11, 12, 12, 14, 18, 99, 13}; });
    // 11 comes from stock. 12 costs 30 and is charged once though asked for twice, and 13 costs
    // 60, so 100 - 90 leaves 10.
    EXPECT_EQ(reply.toolIDs, (std::vector{11, 12, 13}));
    EXPECT_EQ(reply.costCookie, 90);
    EXPECT_EQ(saved().stars, 10);
    EXPECT_EQ(saved().props.at(11), 0);
}

TEST_F(ShopRules, PropsOfARaceThatNeverBeganAreGivenBack) {
    server.edit([](Player& player) { player.stars = 100; });
    const auto take = [&](std::vector<int> props) {
        return ask<GM_UseTools>([&](auto& request) { request.toolIDs = std::move(props); });
    };
    const auto spendKey = [&] {
        ask<GM_updateAct>([](auto& request) { request.kind = GM_updateAct::kSpendKey; });
    };

    EXPECT_EQ(take({12}).costCookie, 30);
    ask<GM_InitData>();  // the game has started again
    EXPECT_EQ(saved().props.at(12), 1);
    EXPECT_EQ(take({12, 13}).costCookie, 60) << "12 is the player's";
    EXPECT_EQ(take({12, 13}).costCookie, 0) << "asked again, as after a lost reply";
    // Spending a key begins the race, so the next GM_InitData gives nothing back and both counts
    // end at 0.
    spendKey();
    ask<GM_InitData>();
    EXPECT_EQ(saved().props, (std::map<int, int>{{12, 0}, {13, 0}}));
    EXPECT_EQ(saved().stars, 100 - 30 - 60);
}

TEST_F(ShopRules, TheSaleBeforeARaceChargesTheTablesPrice) {
    server.edit([](Player& player) { player.pcoins = 4; });
    // The first 18 takes 3 of the 4 P-coins, so the second is refused with a price of 0.
    for (const auto& [piece, price] : {std::pair{18, 3}, {18, 0}, {11, 0}, {99, 0}})
        EXPECT_EQ(ask<GM_BuySpecialInGame>([id = piece](auto& request) { request.specialID = id; }).price,
                  price);
    EXPECT_EQ(saved().pcoins, 1);
}

TEST_F(ShopRules, CapsulesGivePartsAtTheTablesRatesUntilTheMoneyIsGone) {
    constexpr int kDraws = 300;
    // The 14 spare P-coins are one short of another draw at 15.
    server.edit([](Player& player) { player.pcoins = 15 * kDraws + 14; });
    for (int i = 1; i < kDraws; ++i)
        PowerClientClass::share()->pushPacketToSend(engine::make<GM_TurnEgg>(draw(1, ItemBody)), true, true);
    const auto last = server.ask(draw(1, ItemBody));
    EXPECT_EQ(last.cost, 15);
    EXPECT_EQ(last.getCount, saved().parts[ItemBody].at(last.partIDs.at(0)));

    for (const auto& refused : {draw(1, ItemBody), draw(7, ItemBody), draw(2, 3), draw(2, -1)})
        EXPECT_TRUE(server.ask(refused).partIDs.empty());
    EXPECT_EQ(saved().pcoins, 14);
    EXPECT_EQ(saved().stars, 1000);

    // Ids up to 6 count as grade 0, 7 to 12 as 1, 13 to 15 as 2 and higher ones as 3: for 14 the
    // sum is 1 + 1 + 0 = 2.
    std::array<int, 4> byGrade{};
    // The named copy keeps the player alive while the loop walks its parts.
    for (const Player player = saved(); const auto& [id, copies] : player.parts[ItemBody])
        byGrade[(id > 6) + (id > 12) + (id > 15)] += copies;
    EXPECT_EQ(byGrade[0], 1) << "only the starter";
    EXPECT_EQ(byGrade[1] + byGrade[2] + byGrade[3], kDraws);
    // 300 draws at 35 % should give 105, and at 12 % 36; the margins are about four standard
    // deviations, wide enough for chance.
    EXPECT_NEAR(byGrade[2], kDraws * 0.35, 35);
    EXPECT_NEAR(byGrade[3], kDraws * 0.12, 22);
}

TEST_F(ShopRules, OnlyOwnedPartsAreEquippedAndCopiesImproveThem) {
    server.edit([](Player& player) { player.parts[ItemBody][2] = 9; });
    // Body 2 is owned and is put on; head 2 is not, so head 1 stays.
    const auto reply = ask<GM_UpdateDress>([](auto& request) { request.carBodyID = request.carHeadID = 2; });
    EXPECT_EQ(reply.carBodyID, 2);
    EXPECT_EQ(reply.carHeadID, 1);
    EXPECT_FLOAT_EQ(ask<GM_InitData>().playerData.carBodyAttrValue, 156 * 1.2F);
    EXPECT_EQ(ask<GM_PlayerDressList>([](auto& request) { request.listType = -1; }).dresses.size(), 4U);
}

}  // namespace
}  // namespace localserver
