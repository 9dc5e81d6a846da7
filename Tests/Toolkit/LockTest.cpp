/*
 * Covers the lock that keeps touches from a screen's documents and tables, and the popups that
 * rely on it. A lock belongs to an owner, given as a bare pointer, and the screen can be touched
 * again once no owner holds it. The tests mostly ask whether a real tap on "left" arrives, not how
 * the lock keeps its books. The popup tests then follow a choice from the tap, through the wait
 * for a reply, to the closing.
 */
#include "Tests/Toolkit/SampleScreen.h"
#include "Toolkit/Popups/PopupMessage.h"
#include "Toolkit/Popups/PopupTemplateIO.h"

namespace {

class Lock : public SampleScreenTest {
protected:
    // Only their addresses matter, to tell two owners apart; the values are not read.
    int first = 0, second = 0;  // as owners
};

TEST_F(Lock, NestsByOwner) {
    auto* table =
        show(engine::make<engine::ScrollView>(engine::Size(50, 50), engine::ScrollDirection::Vertical));
    screen->addLockTableView(table);
    EXPECT_TRUE(reaches("left"));

    // `first` locks twice and `second` once. After one release of each, `first` still holds one.
    // The extra release by `second` must not use it up, as a plain count of three locks and three
    // releases would.
    for (void* owner : {&first, &first, &second})
        screen->lock(owner);
    screen->unLock(&first);
    screen->unLock(&second);
    screen->unLock(&second);  // no longer an owner
    EXPECT_FALSE(reaches("left"));
    EXPECT_FALSE(table->isTouchEnabled());
    EXPECT_TRUE(screen->isLock(&first));

    screen->unLock(&first);
    EXPECT_TRUE(reaches("left"));
    EXPECT_TRUE(table->isTouchEnabled());
}

TEST_F(Lock, CallsWithinOneFrameApplyInOrder) {
    screen->lock(&first);
    screen->unLock(&first);
    EXPECT_TRUE(reaches("left"));

    // A release by someone who holds nothing is dropped, and is not set off against the lock that
    // follows.
    screen->unLock(&first);
    screen->lock(&first);
    EXPECT_FALSE(reaches("left"));
}

TEST_F(Lock, ReleasesAButtonThatIsHeldDown) {
    auto* button = screen->document->findSymbol("left");
    touchDown(button->getWorldPosition());
    // Unless the button is really down first, the check for its rest frame would prove nothing.
    ASSERT_EQ(button->getCurrentFrame(), flash::SymbolItem::kPressedFrame);
    screen->lock(&first);
    step(2);
    EXPECT_EQ(button->getCurrentFrame(), flash::SymbolItem::kRestFrame);
    // The finger lifts over the button after the lock has let go of it, and that must not count as
    // a tap.
    touchUp(button->getWorldPosition());
    EXPECT_TRUE(screen->taps.empty());
}

TEST_F(Lock, OutlivesItsDocumentsAndTheyOutliveIt) {
    {
        // A second lock on the same document ends while still locked. The document must take
        // touches again, or nobody would be left to release it.
        LockClass brief;
        brief.addLockSymbleItemAction(screen->document, screen);
        brief.lock(&first);
    }
    EXPECT_TRUE(reaches("left"));

    // The screen's lock still knows the document that is removed here. Locking and releasing must
    // get past it, so reaching the end is the test.
    screen->document->removeFromParent();
    step();
    screen->lock(&first);
    screen->unLock(&first);
    step(2);
}

TEST_F(Lock, ABusyIndicatorHoldsItWhileShown) {
    std::string reports;
    auto* indicator = PopupLoading::create(
        screen, PopupConfirmDlg::create(
                    screen.get(), [&](void*) { reports += "start "; }, [&](void*) { reports += "close"; }));
    // The screen is both the node and the lock, which is why it is passed twice.
    indicator->start(screen, screen);
    EXPECT_FALSE(reaches("left"));
    savePicture("busy");
    indicator->close();
    EXPECT_TRUE(reaches("left"));
    EXPECT_EQ(reports, "start close");
}

/// "yes" waits for a reply, and "no" cancels.
class Choice : public PopupTemplateIO {
public:
    Choice() { addChild(frame_ = flash::FlashItem::createItemFromApp("load", "iq_inadequate.fl")); }

    void open() {
        frame_->setVisible(true);
        // The popup listens for its own buttons, so the tests choose by tapping and not by calling
        // it.
        frame_->setSymbolActionListener(this);
        frame_->playWithCount(1);
    }

    using PopupTemplateIO::touchedEnd;
    void touchedEnd(flash::MySpriteBatchNode* symbol, engine::Point /*point*/) override {
        if (!symbol->isButton()) return;
        // A "yes" is begun and left open until the test sends the reply. A "no" is begun and ended
        // within the same touch, so it needs none.
        beginInputWithSelect(symbol->getName() == "yes" ? 1 : 0);
        if (getSelect() == 0) endInputAndClosePopupWithSelect(0);
    }
};

using Popup = SampleScreenTest;

TEST_F(Popup, TakesOneChoiceUntilItsReplyAndOpensAgain) {
    std::vector<int> begun, ended;
    auto* popup = show(engine::make<Choice>());
    popup->setPosition(320, 480);
    popup->beginSelectDlg =
        PopupSelectDlg::create(screen.get(), [&](void*, int index) { begun.push_back(index); });
    popup->endSelectDlg =
        PopupSelectDlg::create(screen.get(), [&](void*, int index) { ended.push_back(index); });
    popup->loading = PopupLoading::create(screen);

    popup->open();
    tap("no");
    EXPECT_FALSE(shows("no"));
    EXPECT_FALSE(popup->isLock());

    popup->open();
    tap("yes");
    // The popup is waiting for its reply, so this second tap must not begin another choice;
    // `begun` therefore holds 1 just once.
    tap("yes");
    EXPECT_TRUE(popup->loading->getIsShow());
    popup->endInputAndClosePopupWithSelect(1);
    EXPECT_FALSE(popup->loading->getIsShow());
    EXPECT_EQ(begun, (std::vector{0, 1}));
    // Each choice that was begun has ended with the same number.
    EXPECT_EQ(ended, begun);
}

TEST_F(Popup, AMessageClosesOnceAtAnyTouch) {
    int closes = 0;
    PopupMessage::create("load", "iq_login_timeout.fl", screen,
                         PopupMessageDlg::create(screen.get(), [&](void*) { ++closes; }));
    // The text is no button, yet touching it is enough to close the message.
    tap("txt");
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(find<PopupMessage>());
}

}  // namespace
