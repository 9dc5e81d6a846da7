/*
 * Keeps a line of typed text as UTF-32 characters and shows the stretch of it around a caret.
 * Keystrokes arrive through textInput while the box holds the focus, change text_ or caret_, and
 * end in refresh, which works out anew what the label shows and where the caret bar stands. Both
 * caret_ and firstShown_ count characters, so whatever changes text_ has to leave caret_ within
 * its length before refresh runs. The editing_ flag makes a repeated beginEditing or endEditing do
 * nothing.
 */
#include "Engine/Widgets/EditBox.h"

#include <algorithm>
#include <cmath>

#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Text/Label.h"
#include "Engine/Text/Typesetter.h"
#include "Engine/Text/Utf8.h"

namespace engine {
namespace {

constexpr auto kBlinkTimer = "blink";
constexpr float kBlinkSeconds = 0.5f;
constexpr float kPadding = 6;
constexpr float kCaretWidth = 2;
constexpr float kFontShare = 0.7f;  // of the box's height, until a font is set
constexpr float kLargestDefaultFont = 32;
constexpr int kTouchPriority = -1;
constexpr Color kDefaultColor{64, 48, 48};
constexpr std::uint8_t kPlaceholderOpacity = 120;
constexpr char32_t kPasswordDot = U'\u2022';

// True for the controls below the space, for DEL with the range after it, and for the line and
// paragraph separators. Pasting "a", a newline and "b" therefore gives "ab", still on one line.
bool isControl(char32_t character) {
    return character < U' ' || (character >= U'\x7f' && character <= U'\x9f') || character == U'\u2028' ||
           character == U'\u2029';
}

}  // namespace

EditBox::EditBox(Size size, Node* background)
    : label_(make<Label>("", TextStyle{})), caretBar_(make<ColorLayer>(ColorAlpha{})) {
    // Has to come before setFont below, whose refresh reads the width to find the room for the
    // text.
    setContentSize(size);
    setPlacedByCorner(false);
    setCascadeOpacityEnabled(true);
    if (background) {
        background->setContentSize(size);
        background->setAnchorPoint({});
        background->setPosition({});
        addChild(background);
    }
    label_->setAnchorPoint({0, 0.5f});
    label_->setPosition(kPadding, size.height / 2);
    addChild(label_);
    addChild(caretBar_);
    setFontColor(kDefaultColor);
    // A box 40 high gets a font of 28; one 60 high would get 42 and is held to 32.
    setFont("", std::min(size.height * kFontShare, kLargestDefaultFont));

    setTouchPriority(kTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

// Gives up the input directly instead of through endEditing, so the delegate hears nothing from a
// box that is being destroyed.
EditBox::~EditBox() {
    textInput::release(*this);
}

std::string EditBox::getText() const {
    return utf8::encode(text_);
}

const std::string& EditBox::getShownText() const {
    return label_->getString();
}

// Puts the caret behind the last character, which also keeps it in range when the new text is
// shorter. The limit kLongestText is not applied here.
void EditBox::setText(const std::string& text) {
    text_ = utf8::decode(text);
    caret_ = text_.size();
    refresh();
}

void EditBox::setPlaceholder(const std::string& placeholder) {
    placeholder_ = placeholder;
    refresh();
}

void EditBox::setFont(const std::string& name, float size) {
    label_->setFont(name, size);
    caretBar_->setContentSize({kCaretWidth, size});
    refresh();
}

void EditBox::setFontColor(Color color) {
    label_->setColor(color);
    caretBar_->setColor(color);
}

// Text already entered stays as it is: Numeric filters what is typed from now on, and Password
// changes how refresh shows it.
void EditBox::setInputMode(InputMode mode) {
    mode_ = mode;
    refresh();
}

void EditBox::beginEditing() {
    if (std::exchange(editing_, true)) return;
    textInput::focus(*this);
    caret_ = text_.size();
    schedule(kBlinkTimer, kBlinkSeconds, [this](float) {
        // The timer also notices a box that was hidden without any input reaching it. Once
        // staysEditing has ended the editing, the bar must not be toggled back into view.
        if (staysEditing()) caretBar_->setVisible(!caretBar_->isVisible());
    });
    refresh();
    if (delegate_) delegate_->editingBegan(this);
}

void EditBox::endEditing() {
    // The flag falls first, so a focusLost that arrives during the release returns here and the
    // delegate is told once.
    if (!std::exchange(editing_, false)) return;
    textInput::release(*this);
    unschedule(kBlinkTimer);
    refresh();
    if (delegate_) delegate_->editingEnded(this);
}

bool EditBox::staysEditing() {
    if (!isVisibleInTree()) endEditing();
    return editing_;
}

bool EditBox::onTouchBegan(const Touch& touch) {
    const Point local = toLocal(touch.location);
    if (!isVisibleInTree() || !Rect({}, getContentSize()).contains(local)) {
        endEditing();
    } else if (!editing_) {
        beginEditing();
    } else {
        const auto miss = [&](std::size_t place) {
            return std::abs(kPadding + widthOf(firstShown_, place) - local.x);
        };
        // Walks right while the next place is at least as near to the finger. With characters 10
        // wide and a touch at 23, the places at 6, 16, 26 and 36 miss by 17, 7, 3 and 13, so the
        // caret goes before the third character shown.
        for (caret_ = firstShown_; caret_ < text_.size() && miss(caret_ + 1) <= miss(caret_);)
            ++caret_;
        refresh();
    }
    return false;
}

void EditBox::onExit() {
    endEditing();
    Layer::onExit();
}

void EditBox::insertText(std::string_view utf8) {
    if (!staysEditing()) return;
    std::u32string typed = utf8::decode(utf8);
    std::erase_if(typed, [this](char32_t character) {
        return mode_ == InputMode::Numeric ? character < U'0' || character > U'9' : isControl(character);
    });
    // The inner min keeps the unsigned subtraction from wrapping when setText has stored more than
    // the limit. With 126 characters present two more go in; with 130, none.
    typed = typed.substr(0, kLongestText - std::min(text_.size(), kLongestText));
    if (typed.empty()) return;
    text_.insert(caret_, typed);
    caret_ += typed.size();
    reportChange();
}

void EditBox::pressKey(EditKey key) {
    // The delegate may let go of the box in a callback, and Return still uses its members after
    // endEditing.
    const KeepAlive keep(this);
    if (!staysEditing()) return;
    switch (key) {
        case EditKey::Backspace:
            if (caret_ > 0) erase(--caret_);
            return;
        case EditKey::Delete:
            if (caret_ < text_.size()) erase(caret_);
            return;
        case EditKey::Return:
            endEditing();
            if (delegate_) delegate_->returnPressed(this);
            return;
        case EditKey::Escape: return endEditing();
        case EditKey::Left: caret_ -= caret_ > 0 ? 1 : 0; break;
        case EditKey::Right: caret_ = std::min(caret_ + 1, text_.size()); break;
        case EditKey::Home: caret_ = 0; break;
        case EditKey::End: caret_ = text_.size(); break;
    }
    refresh();
}

void EditBox::erase(std::size_t index) {
    text_.erase(index, 1);
    reportChange();
}

// Refreshes before telling the delegate, so that a setText made in the callback has the last word
// on the screen.
void EditBox::reportChange() {
    refresh();
    if (delegate_) delegate_->textChanged(this, getText());
}

std::string EditBox::shown(std::size_t from, std::size_t to) const {
    return utf8::encode(mode_ == InputMode::Password ? std::u32string(to - from, kPasswordDot)
                                                     : text_.substr(from, to - from));
}

float EditBox::widthOf(std::size_t from, std::size_t to) const {
    // Measures the string as shown, dots included, in the label's own style, so that the caret
    // lines up with the drawn glyphs.
    return from == to ? 0 : typesetter::measure(shown(from, to), label_->getStyle()).width;
}

void EditBox::refresh() {
    // Show as much as fits around the caret; a box at rest shows the beginning.
    const float room = getContentSize().width - 2 * kPadding;
    const std::size_t focus = editing_ ? caret_ : 0;
    firstShown_ = std::min(firstShown_, focus);
    // Scrolls back while the whole tail still fits, so that erasing at the end leaves no unused
    // room on the right.
    while (firstShown_ > 0 && widthOf(firstShown_ - 1, text_.size()) <= room)
        --firstShown_;
    // Scrolls on until the caret fits. With characters 10 wide, room for 50 and the caret after
    // the eighth, firstShown_ goes from 0 to 3.
    while (firstShown_ < focus && widthOf(firstShown_, focus) > room)
        ++firstShown_;
    std::size_t end = text_.size();
    // Trims the right end, but not past the caret, which the loop above has already made fit.
    while (end > focus && widthOf(firstShown_, end) > room)
        --end;

    label_->setString(text_.empty() ? placeholder_ : shown(firstShown_, end));
    label_->setOpacity(text_.empty() ? kPlaceholderOpacity : kOpaque);
    caretBar_->setVisible(editing_);
    caretBar_->setPosition(kPadding + widthOf(firstShown_, focus),
                           (getContentSize().height - caretBar_->getContentSize().height) / 2);
}

}  // namespace engine
