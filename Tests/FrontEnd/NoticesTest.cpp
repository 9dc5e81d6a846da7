/*
 * Tests the popups that greet a player: the gift calendar, adverts, announcements and the list of
 * friends' gifts, along with the queue that shows some of them in turn. Most tests build a popup
 * directly from made-up records, tap its named parts and read back its texts, frames and
 * positions. The queue test instead pushes messages and lets the queue open the popups itself,
 * then checks what reached the server. The small builders at the top supply the records, whose
 * numbers and names tell a reader which entry is on screen.
 */
#include "FrontEnd/Gifts/PopupGetGiftDone.h"
#include "FrontEnd/Gifts/PopupLoginGiftList.h"
#include "FrontEnd/Notices/PopQueueLayer.h"
#include "FrontEnd/Notices/PopupActAD.h"
#include "FrontEnd/Notices/PopupAnnouncement.h"
#include "FrontEnd/Notices/PopupDayLogin.h"
#include "Server/Messages/SettingMessages.h"
#include "Tests/Support/Game/GameTest.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

namespace {

using enum GameDefine::ITEM_TYPE;

DayData reward(int day, int type, int itemID, int count) {
    DayData record;
    record.day = day;
    record.itemType = type;
    record.itemID = itemID;
    record.itemCount = count;
    return record;
}

/// Day n gives n hundred stars.
PopupDayLogin::Days starDays(int count) {
    PopupDayLogin::Days days;
    for (int day = 1; day <= count; ++day)
        days.emplace_back(engine::make<DayData>(reward(day, ItemStars, 0, day * 100)));
    return days;
}

std::vector<AnnouncementData> news(int count) {
    std::vector<AnnouncementData> list(count);
    for (int i = 0; i < count; ++i) {
        list[i].announceText1 = "News " + std::to_string(i + 1);
        list[i].announceText2 = "The Cocoa Marsh track is open again, now that the toffee has been cleared.";
    }
    return list;
}

class Notices : public support::GameTest {
protected:
    // The cast is to a reference, so a path that leads to something other than a symbol throws
    // std::bad_cast instead of giving a wrong frame.
    static int frameOf(const std::string& path) {
        return dynamic_cast<flash::SymbolItem&>(*part(path)).getCurrentFrame();
    }
};

// Cells come in pages of twelve days, and today's cell is (today - 1) % 12 + 1. Day 12 lights the
// last cell of days 1 to 12, and day 13 lights the first cell of the next page. Day 14 lights cell
// 2, and with 20 records its page ends at day 20, which is cell 8.
TEST_F(Notices, TheCalendarShowsTheTwelveDaysAroundToday) {
    const struct {
        int today, records, litCell, lastCell;
        const char* text;
    } cases[] = {
        {12, 24, 12, 12, "Good to see you!\nToday's gift: 1200 stars"},
        {13, 24, 1, 12, "Day 13\n1300 stars"},
        {14, 20, 2, 8, "Day 14\n1400 stars"},
    };
    for (const auto& [today, records, litCell, lastCell, words] : cases) {
        SCOPED_TRACE(today);
        PopupDayLogin::create(scene(), today, starDays(records), nullptr);
        play();
        for (int cell = 1; cell <= 12; ++cell) {
            const std::string name = "gift" + std::to_string(cell);
            ASSERT_EQ(shows(name), cell <= lastCell) << name;
            // A hidden cell has no frame worth checking; only the visible ones must be lit or
            // unlit.
            if (!shows(name)) continue;
            EXPECT_EQ(frameOf(name), cell == litCell ? 1 : 0) << name;
        }
        EXPECT_EQ(text("info_content"), words);
        tap("close");
        EXPECT_FALSE(find<PopupDayLogin>());
    }
}

// Picture and words are looked up separately, so a reward may have one without the other: a key
// has a picture but no words, an area ticket has words but no picture. An unknown type or item
// gives a null picture and an empty text.
TEST_F(Notices, RewardsHaveAPictureAndWordsUnlessTheyAreUnknown) {
    const struct {
        int type, itemID;
        bool hasPicture;
        std::string text;
    } cases[] = {
        {ItemTire, 10, true, store().getCarTireInfo(10)->getName() + " x2"},
        {ItemBody, 7, true, store().getCarBodyInfo(7)->getName() + " x2"},
        {ItemHead, 4, true, store().getCarHeadInfo(4)->getName() + " x2"},
        {ItemTool, 17, true, store().getSpecialInfo(17)->getName() + " x2"},
        {ItemPCoins, 0, true, "2 P-coins"},
        {ItemKey, 0, true, ""},
        {ItemAreaTicket, 0, false, "Area ticket x2"},
        {ItemHead, 999, false, ""},
        {ItemTool, 999, false, ""},
        {99, 1, false, ""},
    };
    for (const auto& [type, itemID, hasPicture, words] : cases) {
        EXPECT_EQ(PopupDayLogin::getItemImage(type, itemID) != nullptr, hasPicture) << type << " " << itemID;
        EXPECT_EQ(PopupDayLogin::getGetText(type, itemID, 2), words);
    }

    const int stars = player().cookie;
    // Day 2 of three pays its 200 stars. Day 4 lies past the end of the list and must pay nothing,
    // so the total rises by exactly 200.
    PopupDayLogin::GetDayLogin(2, starDays(3));
    PopupDayLogin::GetDayLogin(4, starDays(3));
    EXPECT_EQ(player().cookie, stars + 200);
}

TEST_F(Notices, TheQueueShowsOneAtATimeAndReportsOnlyTheTickedAdvert) {
    server();
    // Positions in this list count from 1: position 1 is advert 3 and position 2 is advert 2.
    // Position 7, pushed below, has no entry and must not hold up the queue.
    for (const int id : {3, 2})
        store().gameSetLists[DataBase::kAdvertList].emplace_back().info_value = id;
    const auto announcements = news(1);
    PopQueueLayer* queue = show(PopQueueLayer::create());
    // The messages are pushed in the reverse of the order they appear in: the announcement comes
    // first, then the daily gift, then the adverts. The null announcement opens no popup of its
    // own.
    for (const int position : {1, 2, 7})
        queue->pushActADMsg(position);
    queue->pushDayLoginMsg(1, {reward(1, ItemKey, 0, 1)});
    queue->pushAnnounce(nullptr);
    queue->pushAnnounce(&announcements);
    queue->schedulePopMsgQuene();
    // Scheduling twice must not start two chains; the check below that no advert is open beside
    // the daily gift would catch that.
    queue->schedulePopMsgQuene();
    EXPECT_EQ(queue->getMSGQueueSize(), 7U);

    waitFor<PopupAnnouncement>();
    tap("close");
    waitFor<PopupDayLogin>();
    EXPECT_FALSE(find<PopupActAD>());
    tap("close");

    waitFor<PopupActAD>();
    tap("check");
    savePicture("advert_3");
    tap("close");
    // Two taps tick the box and clear it again, so advert 2 is closed unticked. Only advert 3 is
    // then reported to the server and remembered as hidden.
    tap("check");
    tap("check");
    savePicture("advert_2");
    EXPECT_GT(queue->getMSGQueueSize(), 0U);
    tap("close");

    play(2);
    EXPECT_EQ(queue->getMSGQueueSize(), 0U);
    ASSERT_EQ(requests<GM_ADshow>().size(), 1U);
    EXPECT_EQ(requests<GM_ADshow>()[0]->adID, 3);
    EXPECT_TRUE(queue->isHideAD(3));
    EXPECT_FALSE(queue->isHideAD(2));
}

TEST_F(Notices, AnAdvertWithoutItsPictureAndAnEmptyAnnouncementCanBeClosed) {
    expectError("act_99.png");
    PopupActAD::create(scene(), nullptr, "act_99.png", 99);
    tap("close");
    EXPECT_FALSE(find<PopupActAD>());

    expectError("not set announcement datasource");
    PopupAnnouncement::create(scene(), {}, nullptr);
    tap("close");
    EXPECT_FALSE(find<PopupAnnouncement>());
}

TEST_F(Notices, TheScrollBarStaysOnItsTrack) {
    PopupAnnouncement::create(scene(), news(5), nullptr);
    play();
    savePicture("announcements");
    const engine::Node* bar = part("bar");
    // The bar's scale times 833 is its length, and its position is its lower end. At the start the
    // upper end must touch the top of the track: at a scale of 0.5, for example, the bar would sit
    // at 416.5.
    EXPECT_NEAR(bar->getPositionY() + 833 * bar->getScaleY(), 833, 1);

    touchDown({300, 160});
    // Drags in 37 small moves with a frame after each, far enough to reach the last entry. The
    // finger is still down when the bar is checked, so it must stop at 0 even during the drag.
    for (int y = 200; y < 940; y += 20) {
        touchMove({300, static_cast<float>(y)});
        step();
    }
    EXPECT_TRUE(showsText("News 5"));
    EXPECT_NEAR(bar->getPositionY(), 0, 0.01);
}

// Requests are recorded by the friend's name because the gift ids repeat: friends 3 and 7 both
// sent gift 3. Only the name proves that the touched row was the one selected.
TEST_F(Notices, TheGiftListReceivesTheRowThatWasTouched) {
    std::vector<FriendGiftData> gifts(9);
    for (int i = 0; i < 9; ++i) {
        // The ids run 1, 2, 3, 4, 1, 2, 3, 4 and then 99, which is unknown and must leave the
        // gift's name empty.
        gifts[i].giftUID = static_cast<std::int16_t>(i < 8 ? i % 4 + 1 : 99);
        gifts[i].friendNickname = "Friend " + std::to_string(i + 1);
    }
    std::vector<std::string> asked;
    auto* list = engine::make<PopupLoginGiftList>();
    CommonFunc::addToParentTop(list, scene());
    list->loading = PopupLoading::create(list);
    list->beginSelectDlg = PopupSelectDlg::create(list, [&](void*, int selection) {
        if (selection == PopupLoginGiftList::Receive) asked.push_back(list->getSelectData()->friendNickname);
    });
    list->setData(&gifts);
    list->open();

    tap("g3/btn_receive");
    // A result of 1 leaves the gift in the list; a result of 0, as used below, takes the row away.
    list->recGift("Key", "Friend 3", 1);
    EXPECT_EQ(gifts.size(), 9U);
    play();
    savePicture("gift_list");

    // Nine gifts fill three pages of four rows. Two taps reach the last page, and the third must
    // not go past it.
    for (int i = 0; i < 3; ++i)
        tap("forward");
    EXPECT_EQ(text("g1/user_name"), "Friend 9");
    EXPECT_EQ(text("g1/obj_name"), "");
    EXPECT_FALSE(shows("g2"));
    tap("g1/btn_receive");
    list->recGift("Key", "Friend 9", 0);
    play();
    savePicture("gift_received");
    tap(engine::Point(320, 480));
    play();
    EXPECT_FALSE(find<PopupGetGiftDone>());
    // Taking the only gift on the third page removes that page, so the list falls back to friends
    // 5 to 8.
    EXPECT_EQ(text("g4/user_name"), "Friend 8");

    tap("g2/btn_receive");
    list->recGift("Stars", "Friend 6", 0);
    EXPECT_EQ(asked, (std::vector<std::string>{"Friend 3", "Friend 9", "Friend 6"}));
    // On a page that still has gifts, the later rows move up: friend 7 takes the place of friend
    // 6.
    EXPECT_EQ(text("g2/user_name"), "Friend 7");
    tap("veil");
    tap("close");
    EXPECT_FALSE(shows("g1"));
}

}  // namespace
