/*
 * Taps through the boxes and checks who hears the answer, in which order, and what is left on the
 * screen afterwards. The listeners write what they hear into a string, so one comparison covers
 * the calls, their order and their number. The taps noted by the sample screen show whether a
 * touch fell through a box to the scene below. Later tests put boxes together with scene switches,
 * busy indicators and the back key, where the order of opening decides which is answered first.
 */
#include "DataBase/Language/LanguageTextReader.h"
#include "Engine/Scene/Stage.h"
#include "Tests/Toolkit/SampleScreen.h"
#include "Toolkit/Boxes/BackKeyHandle.h"
#include "Toolkit/Boxes/ConfirmBox.h"
#include "Toolkit/Boxes/MsgBox.h"
#include "Toolkit/Boxes/PopupConfirm.h"
#include "Toolkit/Popups/GlobalLoading.h"
#include "Toolkit/Popups/PopupLoading.h"
#include "Toolkit/Scenes/GameUISetting.h"

namespace {

struct Answers : ConfirmBoxDelg {
    // Together with the two below this records the order of calls: "true yes" means that
    // click(true) came first and clickByYes() after it.
    void click(bool yes) override { heard += yes ? "true " : "false "; }
    void clickByYes() override { heard += "yes"; }
    void clickByNo() override { heard += "no"; }

    std::string heard;
};

class Boxes : public SampleScreenTest {
protected:
    // What is heard adds up over the boxes of a test until the string is taken out.
    Answers answers;
};

TEST_F(Boxes, AQuestionReportsItsButtonAndNothingElse) {
    std::string heard;
    // The sender is compared with the box found at the moment of the call, so "yes" also proves
    // that the box is still there while its delegate runs.
    auto* yes = PopupMessageDlg::create(
        screen.get(), [&](void* sender) { heard += sender == find<PopupConfirm>() ? "yes" : "?"; });
    PopupConfirm::createKeyNotEnough(screen, yes, nullptr);
    // The icon is no button. Had this tap given an answer, the text compared below would hold more
    // than one "yes".
    tap("info_icon");
    savePicture("question");
    EXPECT_EQ(text("text"), GameDefine::getInfoStr(GameDefine::InfoNotEnoughKeys));
    tap("yes");
    EXPECT_EQ(heard, "yes");
    EXPECT_FALSE(find<PopupConfirm>());
    EXPECT_TRUE(screen->taps.empty());
}

TEST_F(Boxes, TheStandardQuestionsHaveTheirIconsAndAmounts) {
    using G = GameDefine;
    // An empty `words` is found in any string, so it checks nothing beyond the text being there.
    // The amount 35 is passed twice: the draw has to show it, and the notice about keys has no
    // icon.
    const struct {
        std::function<void()> open;
        bool hasIcon;
        const char* words;
    } cases[] = {
        {[&] { PopupConfirm::createAreaTicketNotEnough(screen, nullptr, nullptr); }, true, ""},
        {[&] { PopupConfirm::createNationTicketNotEnough(screen, nullptr, nullptr); }, true, ""},
        {[&] { PopupConfirm::createInfo(screen, G::InfoLeaveRace, nullptr, nullptr); }, false, ""},
        {[&] { PopupConfirm::createTurnEggInfo(screen, 35, G::InfoAdvancedBodyDraw, nullptr, nullptr); },
         true, "35"},
        {[&] { PopupConfirm::createTurnEggInfo(screen, 35, G::InfoNotEnoughKeys, nullptr, nullptr); }, false,
         ""},
        {[&] { PopupConfirm::createStoreBuyDown(screen, G::ItemStars, 5000, nullptr, nullptr); }, true,
         "5000"},
    };
    for (const auto& [open, hasIcon, words] : cases) {
        open();
        step();
        const std::string shown = text("text");
        EXPECT_FALSE(shown.empty());
        EXPECT_NE(shown.find(words), std::string::npos) << shown;
        // The part for the icon is there in either case; whether it has children tells if an icon
        // was put in.
        EXPECT_EQ(!part("info_icon")->getChildren().empty(), hasIcon) << shown;
        tap("no");
    }
}

TEST_F(Boxes, ADelegateWhoseTargetIsGoneDoesNothing) {
    bool called = false;
    // The target node gets no parent and no reference is kept to it, so it is gone before the tap.
    // The box must then skip the call and still close.
    PopupConfirm::createStrInfo(
        screen, "Sure?", PopupMessageDlg::create(engine::make<engine::Node>(), [&](void*) { called = true; }),
        nullptr);
    tap("yes");
    EXPECT_FALSE(called);
    EXPECT_FALSE(find<PopupConfirm>());
}

TEST_F(Boxes, EachButtonGivesItsAnswer) {
    // With createByEnsure both buttons mean yes, so even "no" is heard as "true yes". With
    // createByYesNo the answer depends on the button.
    const struct {
        ConfirmBox* (*create)(const std::string&, bool, ConfirmBoxDelg*);
        const char* button;
        const char* heard;
    } cases[] = {{ConfirmBox::createByEnsure, "yes", "true yes"},
                 {ConfirmBox::createByEnsure, "no", "true yes"},
                 {ConfirmBox::createByYesNo, "connection", "true yes"},
                 {ConfirmBox::createByYesNo, "sign_in", "false no"}};
    for (const auto& [create, button, heard] : cases) {
        for (const bool aboveScenes : {true, false}) {
            ConfirmBox* box = create("Hello", aboveScenes, &answers);
            // A box that is not above the scenes does not place itself, so the test has to show
            // it.
            if (!aboveScenes) show(box);
            tap(button);
            // Taking the string out leaves it empty for the next case.
            EXPECT_EQ(std::exchange(answers.heard, {}), heard) << button;
            EXPECT_FALSE(find<ConfirmBox>());
        }
    }
    EXPECT_TRUE(screen->taps.empty());
    // The overlay must go away with the last box above the scenes, and not stay behind empty.
    EXPECT_EQ(engine::Director::shared().overlay(), nullptr);
}

TEST_F(Boxes, AConnectionBoxOfItsOwnListensUntilATouchEndsOnIt) {
    struct : MsgBoxDelegate {
        void actionWhenClick(bool yes) override { heard += yes ? "yes " : "no "; }
        std::string heard;
    } answer;
    const engine::TouchDispatcher& touches = engine::Stage::shared().touches();
    auto* box = engine::make<MsgBox>("", "Hello", &answer, screen.get());
    box->setPosition(screen->getContentSize().center());
    play();
    EXPECT_TRUE(touches.contains(box));

    // A touch on the box that is no button leaves it open, but no longer listening.
    tap("baseframe");
    EXPECT_FALSE(touches.contains(box));
    EXPECT_TRUE(find<MsgBox>());
    // The buttons still answer although the box itself has stopped listening.
    tap("sign_in");
    EXPECT_EQ(answer.heard, "no ");
    EXPECT_FALSE(find<MsgBox>());

    // The answer is expected to destroy the box, so a weak reference is held, which can be asked
    // afterwards without touching a dead object.
    const engine::WeakRef<MsgBox> again = engine::make<MsgBox>("", "Again", &answer, screen.get());
    play();
    EXPECT_TRUE(touches.contains(again.get()));
    tap("connection");
    // The same listener serves both boxes, so the second answer is added to the first.
    EXPECT_EQ(answer.heard, "no yes ");
    EXPECT_FALSE(again.get() || find<MsgBox>());
    EXPECT_TRUE(screen->taps.empty());
}

TEST_F(Boxes, OneAboveTheScenesOutlastsASwitchAndTakesEveryTouch) {
    ConfirmBox::createByYesNo(LanguageTextReader::share()->getConnectMsg(2), true, &answers);
    // The box was made over the old scene. The member is replaced so that the lookups below go to
    // the new one.
    screen = engine::make<SampleScreen>();
    // The bar has to take touches, or "buy1" would be out of reach even without the box.
    screen->setMyDataPanelTouchedEnable(true);
    engine::Director::shared().replaceScene(GameUISetting::sceneOf(screen), GotoScene::kFadeSeconds);
    EXPECT_FALSE(reaches("buy1"));
    savePicture("connection_box");

    // Not even an indicator that blocks the scene keeps touches from the box.
    auto* indicator = PopupLoading::create(screen);
    indicator->blockTouches();
    indicator->start();
    tap("connection");
    EXPECT_EQ(answers.heard, "true yes");
    // The box is gone by now, so it is the indicator that blocks. This shows that it was blocking
    // while the box was tapped.
    EXPECT_FALSE(reaches("buy1"));
    indicator->close();
    EXPECT_TRUE(reaches("buy1"));
}

// The box opened last is answered first. The back key's question, opened before the other two,
// comes up once both are gone.
TEST_F(Boxes, ThoseThatMeetAreAnsweredInTurn) {
    Answers later;
    // The result is not used; the handler has to exist before the key is pressed.
    BackKeyHandle::shared();
    GlobalLoading::start();
    pressBack();
    EXPECT_TRUE(GlobalLoading::isShown());
    ConfirmBox::createByEnsure("First", true, &answers);
    ConfirmBox::createByEnsure("Second", true, &later);
    // A box above the scenes ends the busy overlay, which the back key's question did not do.
    EXPECT_FALSE(GlobalLoading::isShown());

    step();
    EXPECT_TRUE(showsText("Second"));
    EXPECT_FALSE(showsText("First"));
    tap("yes");
    EXPECT_EQ(later.heard, "true yes");
    EXPECT_EQ(answers.heard, "");
    tap("yes");
    EXPECT_EQ(answers.heard, "true yes");
    EXPECT_EQ(text("text"), LanguageTextReader::share()->getUI(25));
    tap("no");
    EXPECT_TRUE(reaches("left"));
}

// Starts are not counted: a second one adds no second indicator, and a stop with nothing running
// must not spoil the next start.
TEST_F(Boxes, TheBusyOverlayStartsAndStopsOnce) {
    GlobalLoading::start();
    GlobalLoading::start();
    EXPECT_EQ(engine::Director::shared().overlay()->getChildren().size(), 1U);
    EXPECT_TRUE(reaches("left"));
    GlobalLoading::stop();
    GlobalLoading::stop();
    EXPECT_EQ(engine::Director::shared().overlay(), nullptr);
    GlobalLoading::start();
    EXPECT_TRUE(find<PopupLoading>());
}

TEST_F(Boxes, TheBackKeyAsksBeforeItEndsTheGame) {
    BackKeyHandle::shared();
    // Two presses must not stack two questions, as a single "no" has to clear the screen.
    pressBack();
    pressBack();
    play();
    savePicture("back_key");
    tap("no");
    EXPECT_FALSE(find<PopupConfirm>());
    EXPECT_FALSE(engine::Director::shared().hasEnded());

    pressBack();
    tap("yes");
    EXPECT_TRUE(engine::Director::shared().hasEnded());
}

}  // namespace
