/*
 * Types into edit boxes through the engine's text input and checks what they keep, show and
 * report. The fixture is the boxes' delegate and writes each callback as a mark into one string,
 * so a single comparison covers both the texts and the order of the calls. Focus decides which box
 * receives the input, and a tap or beginEditing() gives it.
 */
#include "Engine/Widgets/EditBox.h"

#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

class EditBoxes : public support::EngineTest, public EditBoxDelegate {
protected:
    EditBox* open(Point place) {
        auto* made = show(make<EditBox>(Size(200, 50)));
        made->setPosition(place);
        made->setDelegate(this);
        step();
        return made;
    }

    void editingBegan(EditBox*) override { events += "<"; }
    void textChanged(EditBox*, const std::string& text) override { events += "[" + text + "]"; }
    void editingEnded(EditBox*) override { events += ">"; }
    void returnPressed(EditBox*) override { events += "!"; }
    // Removes the box while the fixture, its delegate, is still whole.
    void TearDown() override { box->removeFromParent(); }

    std::string events;
    // Declared after events, which its callbacks write to.
    Ref<EditBox> box = open({300, 400});
};

TEST_F(EditBoxes, EditWholeCharactersAtTheCaret) {
    box->setPlaceholder("Name");
    // No box has the focus yet, so this text is lost and the placeholder stays.
    textInput::insert("lost");
    EXPECT_EQ(box->getShownText(), "Name");
    tap({210, 380});
    textInput::insert("กข\n");
    textInput::press(EditKey::Left);
    textInput::insert("a");
    textInput::press(EditKey::Delete);
    textInput::press(EditKey::Home);
    textInput::press(EditKey::Backspace);
    textInput::press(EditKey::Return);
    // The line break is dropped, giving กข. Left and "a" make กaข, and Delete takes the ข.
    // Backspace at the start changes nothing and so reports nothing. Return ends the editing
    // before it is reported.
    EXPECT_EQ(events, "<[กข][กaข][กa]>!");
    EXPECT_EQ(box->getShownText(), "กa");
    EXPECT_FALSE(textInput::press(EditKey::Escape));
}

TEST_F(EditBoxes, PasswordsShowDotsAndNumbersTakeOnlyDigits) {
    box->setInputMode(EditBox::InputMode::Password);
    box->setText("รหัส");
    // One dot per code point: the vowel mark gets its own, making four.
    EXPECT_EQ(box->getShownText(), "••••");
    EXPECT_EQ(box->getText(), "รหัส");

    box->setInputMode(EditBox::InputMode::Numeric);
    box->setText("");
    box->beginEditing();
    textInput::insert("4x-2");
    EXPECT_EQ(box->getText(), "42");
}

TEST_F(EditBoxes, ALongTextScrollsWithinTheBox) {
    box->beginEditing();
    textInput::insert("start of a text much wider than the box, and its end");
    EXPECT_TRUE(box->getShownText().ends_with("its end"));
    const Rect ink = picture().inkBounds();
    // An intersection equal to the ink means that nothing is drawn outside the box.
    EXPECT_EQ(ink.intersection(box->boundingBox()), ink);
    box->endEditing();
    EXPECT_TRUE(box->getShownText().starts_with("start"));
}

TEST_F(EditBoxes, TheFocusFollowsTouchesAndLeavesABoxThatIsGone) {
    EditBox* other = open({300, 600});
    tap({300, 400});
    tap({300, 600});
    textInput::insert("b");
    EXPECT_EQ(box->getText(), "");
    EXPECT_EQ(other->getText(), "b");
    other->removeFromParent();
    EXPECT_FALSE(textInput::isActive());

    tap({300, 400});
    // Hiding a box that has the focus must also cost it the focus.
    box->setVisible(false);
    textInput::insert("a");
    EXPECT_EQ(box->getText(), "");
    EXPECT_FALSE(textInput::isActive());
}

}  // namespace
}  // namespace engine
