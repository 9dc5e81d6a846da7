/*
 * Routes text and editing keys to the one focused receiver, which is held by a plain pointer and
 * not owned.
 */
#include "Engine/Input/TextInput.h"

#include <utility>

namespace engine::textInput {
namespace {

TextReceiver* focused = nullptr;

}  // namespace

void focus(TextReceiver& receiver) {
    // The focus moves before the old receiver is told, so a release from its focusLost leaves the
    // new one alone.
    TextReceiver* previous = std::exchange(focused, &receiver);
    if (previous != nullptr && previous != &receiver) previous->focusLost();
}

void release(const TextReceiver& receiver) {
    if (focused == &receiver) focused = nullptr;
}

bool isActive() {
    return focused != nullptr;
}

void insert(std::string_view utf8) {
    if (focused != nullptr) focused->insertText(utf8);
}

bool press(EditKey key) {
    if (focused == nullptr) return false;
    focused->pressKey(key);
    return true;
}

}  // namespace engine::textInput
