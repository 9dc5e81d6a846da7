/*
 * Runs the settings, interface, advert, notification and tutorial services against the loopback
 * peer. Most take the same path: set a delegate, send, fill in the request that was taken, reply
 * and check the callback. Two do more. The notification service also writes its texts to the
 * engine settings, though only while it has a listener, and the tutorial service keeps a list of
 * further listeners beside its single delegate, which outlives a reset of all delegates.
 */
#include "Engine/Files/Settings.h"
#include "Server/Messages/ProgressMessages.h"
#include "Server/Messages/SettingMessages.h"
#include "Server/Services/GameSetServerHandle.h"
#include "Server/Services/RecordAD_show.h"
#include "Server/Services/TeachingServerClass.h"
#include "Server/Services/UIBuilderServerClass.h"
#include "Server/Services/getMessageHandle.h"
#include "Tests/Server/ServiceFixture.h"

namespace {

using namespace testing;

struct Screen : GameSetServerHandleDlg,
                RecordAD_showHandleDlg,
                UIBuilderServerHandleDlg,
                getMessageHandleDlg {
    MOCK_METHOD(void, rec_GameSet, (const GameSetLists&, float, const std::string&), (override));
    MOCK_METHOD(void, rec_ADShow, (int, std::int64_t), (override));
    // The extra parentheses keep the comma inside the map type from splitting the macro's
    // argument.
    MOCK_METHOD(void, rec_UIDatas, (int, (const std::map<std::int16_t, std::int16_t>&)), (override));
    MOCK_METHOD(void, rec_geteMessage, (const std::string&), (override));
};

struct Tutor : TeachingServerHandleDlg {
    MOCK_METHOD(void, rec_Teaching, (int, const std::vector<BaseItemSendData>&), (override));
};

class SettingServices : public ServiceFixture {
protected:
    StrictMock<Screen> screen;
};

TEST_F(SettingServices, FetchSettingsAndReportAdverts) {
    GameSetServerHandle::singleton()->setDelegate(&screen);
    GameSetServerHandle::singleton()->send_getGameSet();
    const auto settings = takeRequest<GM_GameSet>();
    // Only the last list gets entries, and the matcher looks at that same one, so lists read in
    // the wrong order do not pass.
    settings->gameSetLists.back().resize(2);
    settings->gameSetValue = 1.5F;
    settings->gameSetText = "sale";
    EXPECT_CALL(screen,
                rec_GameSet(Truly([](auto& lists) { return lists.back().size() == 2; }), 1.5F, "sale"));
    peer.reply(*settings);

    UIBuilderServerClass::singleton()->setDelegate(&screen);
    UIBuilderServerClass::singleton()->send_GetUIDatas(3);
    const auto values = takeRequest<GM_UIBuilder>();
    values->uiValues = {{1, 2}};
    EXPECT_CALL(screen, rec_UIDatas(3, ElementsAre(Pair(1, 2))));
    peer.reply(*values);

    RecordAD_show::singleton()->setDelegate(&screen);
    RecordAD_show::singleton()->send_ADShow(6);
    const auto advert = takeRequest<GM_ADshow>();
    // An advert report asks for no response, yet one that does arrive is still delivered. The 6
    // comes back from the request, and the time the test leaves alone is heard as 0.
    EXPECT_TRUE(advert->needAuthenticate && !advert->haveResponse);
    EXPECT_CALL(screen, rec_ADShow(6, 0));
    peer.reply(*advert);
}

TEST_F(SettingServices, StoreTheNotificationTextsOnlyForAListener) {
    getMessageHandle::singleton()->send_getMessage();
    const auto texts = takeRequest<GM_getMessage>();
    // Replies with the given message and returns both stored texts joined by a bar, so "|" alone
    // means that neither is set.
    const auto storedAfter = [&](const std::string& message) {
        texts->message = message;
        peer.reply(*texts);
        auto& stored = engine::Settings::shared();
        return stored.getString("postmessage1") + "|" + stored.getString("postmessage2");
    };
    // No delegate is set yet, so the reply stores nothing.
    EXPECT_EQ(storedAfter("noon,evening"), "|");
    getMessageHandle::singleton()->setDelegate(&screen);
    EXPECT_CALL(screen, rec_geteMessage).Times(3);
    // The message is split at commas. One part fills only the first text, a third part such as
    // "night" is ignored, and an empty message leaves the stored texts as they were. The screen is
    // called in all three cases.
    EXPECT_EQ(storedAfter("lunch"), "lunch|");
    EXPECT_EQ(storedAfter("noon,evening,night"), "noon|evening");
    EXPECT_EQ(storedAfter(""), "noon|evening");
}

TEST_F(SettingServices, TheTutorialsListenersHearOnceEachAndBeforeTheScreen) {
    auto* teaching = TeachingServerClass::singleton();
    StrictMock<Tutor> lasting;
    StrictMock<Tutor> removed;
    StrictMock<Tutor> current;
    auto destroyed = std::make_unique<Tutor>();
    // The first listener is added twice but must be called once, and the null entry must do no
    // harm.
    for (Tutor* each : std::initializer_list<Tutor*>{&lasting, &lasting, destroyed.get(), &removed, nullptr})
        teaching->addTeachingDelegate(each);
    destroyed.reset();
    // This clears the single delegate but not the added listeners, so the current one is set only
    // afterwards.
    BaseServerHandle::resetAllServerHandleDelegate();
    teaching->setDelegate(&current);

    teaching->send_TeachingState(12);
    const InSequence inOrder;
    // The first listener removes another one while the service is still going through its list.
    // That one is strict and comes later, so it fails the test if it is called all the same; the
    // walk has to allow for removals. The sequence also demands that the added listener hears
    // before the delegate.
    EXPECT_CALL(lasting, rec_Teaching(12, _)).WillOnce([&] { teaching->removeTeachingDelegate(&removed); });
    EXPECT_CALL(current, rec_Teaching(12, _));
    peer.reply(*takeRequest<GM_Teaching>());
}

}  // namespace
