#pragma once

#include <string>

#include "Engine/Input/TextInput.h"
#include "Engine/Scene/Layer.h"

namespace engine {

class EditBox;
class Label;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editingBegan(EditBox*) {}
    /// After each change by the player; `setText` does not report, and may be called from here.
    virtual void textChanged(EditBox*, const std::string&) {}
    virtual void editingEnded(EditBox*) {}
    /// After `editingEnded`, when the return key was the cause.
    virtual void returnPressed(EditBox*) {}
};

/// One line of text that the player types, placed by its middle.
///
/// A touch on it begins the editing; return, escape, a touch elsewhere and being hidden end it. It listens
/// at priority -1 and swallows nothing, so it works inside a screen that takes every touch.
class EditBox : public Layer, private TextReceiver {
public:
    enum class InputMode { Text, Password, Numeric };

    static constexpr std::size_t kLongestText = 128;  // characters that can be typed or pasted

    /// The background, if any, is given the box's size.
    explicit EditBox(Size size, Node* background = nullptr);
    ~EditBox() override;

    std::string getText() const;
    void setText(const std::string& text);
    /// Shown paler while the text is empty.
    void setPlaceholder(const std::string& placeholder);
    void setFont(const std::string& name, float size);
    void setFontColor(Color color);
    void setInputMode(InputMode mode);
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }

    void beginEditing();
    void endEditing();
    /// What is on the screen: the part of the text that fits, its dots, or the placeholder.
    const std::string& getShownText() const;

    bool onTouchBegan(const Touch& touch) override;
    void onExit() override;

private:
    void insertText(std::string_view utf8) override;
    void pressKey(EditKey key) override;
    void focusLost() override { endEditing(); }

    /// False, with the editing ended, once the box has been hidden.
    bool staysEditing();
    void erase(std::size_t index);
    void reportChange();
    void refresh();
    std::string shown(std::size_t from, std::size_t to) const;
    float widthOf(std::size_t from, std::size_t to) const;

    std::u32string text_;
    std::string placeholder_;
    InputMode mode_ = InputMode::Text;
    EditBoxDelegate* delegate_ = nullptr;
    Label* label_;
    Node* caretBar_;
    std::size_t caret_ = 0;       // characters before the caret
    std::size_t firstShown_ = 0;  // characters that have scrolled out to the left
    bool editing_ = false;
};

}  // namespace engine
