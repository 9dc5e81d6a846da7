#pragma once

#include <string_view>

namespace engine {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Return, Escape };

/// Whatever can hold the keyboard focus. It must give the focus up before it is destroyed.
class TextReceiver {
public:
    virtual ~TextReceiver() = default;
    virtual void insertText(std::string_view utf8) = 0;
    virtual void pressKey(EditKey key) = 0;
    virtual void focusLost() = 0;
};

/// The keyboard focus: the window hands typed and pasted text to the one receiver that holds it.
namespace textInput {

void focus(TextReceiver& receiver);

/// Does nothing unless the receiver holds the focus, and does not call it back.
void release(const TextReceiver& receiver);

bool isActive();
void insert(std::string_view utf8);

/// False when nothing has the focus, so that the key may serve another purpose.
bool press(EditKey key);

}  // namespace textInput
}  // namespace engine
