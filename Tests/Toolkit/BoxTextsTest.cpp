/*
 * Opens the game's boxes in turn and measures their texts against the boxes they are set in. The
 * boxes with buttons are opened over the sample screen or above the scenes, found by the name of
 * their text field, and closed with a tap; the message boxes are built by hand, shown as notices
 * and searched for labels. A box is closed before the next one opens, so a lookup by name meets
 * one box at a time. Amounts are filled in at their longest, because a short one could hide a text
 * that does not fit.
 */
#include <functional>

#include "DataBase/Language/LanguageTextReader.h"
#include "Engine/App/MessageBox.h"
#include "Engine/App/MessageBoxView.h"
#include "Engine/Text/Label.h"
#include "Engine/Text/Typesetter.h"
#include "Tests/Toolkit/SampleScreen.h"
#include "Toolkit/Boxes/ConfirmBox.h"
#include "Toolkit/Boxes/ConnectionComplaint.h"
#include "Toolkit/Boxes/PopupConfirm.h"
#include "flash/TextItem.h"

namespace {

using G = GameDefine;

// Below this share of its size a box's text is too small to read at a glance.
constexpr float kSmallestShare = 0.8f;
// The longest amount that a box fills in.
constexpr int kLargeAmount = 99999;

/// Every text that a box can show, set in the box, in the language of the package.
class BoxTexts : public SampleScreenTest {
protected:
    /// The text is set whole inside its box, and at a readable size.
    void expectSetWhole(const engine::Label& label, const std::string& picture) {
        // The limits come from the label's own style, and the same string is measured again with
        // that style, so the check follows whatever size the box gives its text.
        const engine::TextStyle& style = label.getStyle();
        const engine::typesetter::Metrics set = engine::typesetter::measure(label.getString(), style);
        EXPECT_LE(set.width, style.boxWidth) << picture << ": " << label.getString();
        EXPECT_LE(set.height, style.boxHeight) << picture << ": " << label.getString();
        // The typesetter may settle on a smaller font than the style asks for. With a style of 30,
        // a set size of 24 still passes, as 30 * 0.8 = 24, and 23 fails.
        EXPECT_GE(set.fontSize, style.fontSize * kSmallestShare) << picture << ": " << label.getString();
        // The checks above do not end the test, so the picture is saved for a text that fails too.
        savePicture(picture);
    }

    // Walks the tree depth first and stops at a label, whose own children are not visited. Labels
    // of one box share the picture's name.
    void expectEachSetWhole(engine::Node& node, const std::string& picture) {
        for (engine::Node* child : node.getChildren()) {
            if (const auto* label = dynamic_cast<engine::Label*>(child))
                expectSetWhole(*label, picture);
            else
                expectEachSetWhole(*child, picture);
        }
    }

    // Finds the label behind a named part. A text field is first swapped for the label it holds;
    // then a label among the direct children wins, and the node itself is the last choice. The
    // part must exist, since its children are read without a check.
    static const engine::Label& labelIn(const std::string& place) {
        engine::Node* node = part(place);
        if (auto* field = dynamic_cast<flash::TextItem*>(node)) node = field->getLabel();
        for (engine::Node* child : node->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) return *label;
        }
        // The cast to a reference throws std::bad_cast when the node is no label, so a wrong place
        // stops the test here instead of handing on a null.
        return dynamic_cast<engine::Label&>(*node);
    }
};

TEST_F(BoxTexts, EveryQuestionAndNoticeIsSetWhole) {
    // Kept as plain numbers, so that one without a name can stand among the named ones and the
    // number can go into the picture's name; the call below casts them back.
    const int plain[] = {G::InfoEventLocked,
                         G::InfoNotEnoughPCoins,
                         G::InfoNotEnoughStars,
                         G::InfoLeaveRace,
                         G::InfoInviteAccepted,
                         G::InfoInviteUnknownCode,
                         G::InfoInviteAlreadyEntered,
                         G::InfoInviteOwnCode,
                         G::InfoNotOpen,
                         G::InfoCountryLocked,
                         G::InfoPurchaseFailed,
                         G::InfoBonusNotice,
                         90};
    // The boxes are held as functions and not as objects, so that one opens only when its turn
    // comes. The delegates are null because the answers do not matter here.
    const struct {
        std::string name;
        std::function<void()> open;
    } boxes[] = {
        {"keys", [&] { PopupConfirm::createKeyNotEnough(screen, nullptr, nullptr); }},
        {"area_ticket", [&] { PopupConfirm::createAreaTicketNotEnough(screen, nullptr, nullptr); }},
        {"nation_ticket", [&] { PopupConfirm::createNationTicketNotEnough(screen, nullptr, nullptr); }},
        {"draw_rare_kart",
         [&] {
             PopupConfirm::createTurnEggInfo(screen, kLargeAmount, G::InfoAdvancedBodyDraw, nullptr, nullptr);
         }},
        {"draw_driver",
         [&] {
             PopupConfirm::createTurnEggInfo(screen, kLargeAmount, G::InfoGeneralHeadDraw, nullptr, nullptr);
         }},
        {"bought_stars",
         [&] { PopupConfirm::createStoreBuyDown(screen, G::ItemStars, kLargeAmount, nullptr, nullptr); }},
        {"bought_pcoins",
         [&] { PopupConfirm::createStoreBuyDown(screen, G::ItemPCoins, kLargeAmount, nullptr, nullptr); }},
    };
    for (const auto& [name, open] : boxes) {
        open();
        play();
        expectSetWhole(labelIn("text"), "box_" + name);
        tap("no");
    }
    for (const int id : plain) {
        PopupConfirm::createInfo(screen, static_cast<G::InfoType>(id), nullptr, nullptr);
        play();
        expectSetWhole(labelIn("text"), "box_info" + std::to_string(id));
        tap("no");
    }
}

TEST_F(BoxTexts, EveryConnectionMessageIsSetWhole) {
    // Nothing is overridden, as the answers are not looked at, but the delegate has to outlive the
    // boxes that point to it.
    struct Answers : ConfirmBoxDelg {
    } answers;
    LanguageTextReader& texts = *LanguageTextReader::share();
    // Each message is set in both kinds of box, whose text fields and buttons have different
    // names. Message 7, for example, gives the pictures box_connection7 and box_notice7.
    for (const int id : {1, 2, 3, 7, 9, 11, 13, 14, 15}) {
        const std::string text = texts.getConnectMsg(id);
        ConfirmBox::createByYesNo(text, true, &answers);
        play();
        expectSetWhole(labelIn("txt"), "box_connection" + std::to_string(id));
        tap("connection");
        ConfirmBox::createByEnsure(text, true, &answers);
        play();
        expectSetWhole(labelIn("text"), "box_notice" + std::to_string(id));
        tap("yes");
    }
}

TEST_F(BoxTexts, EveryComplaintOfTheLogInAndTheUpdateIsSetWhole) {
    namespace complaint = connection_complaint;
    // A complaint holds the numbers of its message and its title, and the words are looked up
    // here.
    for (const ConnectionComplaint& each :
         {complaint::kNoAnswer, complaint::kNoNetwork, complaint::kNoSpaceForUpdate,
          complaint::kDiskFullDuringUpdate, complaint::kUpdateFailed, complaint::kLoginRefused}) {
        LanguageTextReader& texts = *LanguageTextReader::share();
        auto* box = engine::make<engine::MessageBoxView>(
            engine::MessageBox{texts.getConnectMsg(each.message), texts.getConnectMsg(each.title)});
        engine::Director::shared().showNotice(box);
        step();
        expectEachSetWhole(*box, "box_complaint" + std::to_string(each.message));
        // No button is tapped in this test, so the box is taken away by hand before the next is
        // shown.
        box->removeFromParent();
    }
}

TEST_F(BoxTexts, TheLocalServersReasonIsSetWholeInItsComplaint) {
    // The longest that the server tells, in a folder of a usual depth, as the box is given it.
    const std::string reason =
        "Cannot use the database /home/somebody/.local/share/quillfen/server/server.db: it is damaged (file "
        "is not a database); restore it, or move it away to start afresh";
    // Showing a complaint leaves a message box to be collected, which the next line takes; the
    // test then puts it on the screen itself.
    connection_complaint::kServerCannotStart.show(reason);
    const auto shown = engine::takeMessageBoxes();
    // This one must end the test on failure, because the first element is read next.
    ASSERT_EQ(shown.size(), 1U);
    // The whole reason has to be in the message. Were it cut short, the check of the size would
    // pass on less text than the player needs.
    EXPECT_NE(shown[0].message.find(reason), std::string::npos) << shown[0].message;
    auto* box = engine::make<engine::MessageBoxView>(shown[0]);
    engine::Director::shared().showNotice(box);
    step();
    expectEachSetWhole(*box, "box_server_cannot_start");
    box->removeFromParent();
}

}  // namespace
