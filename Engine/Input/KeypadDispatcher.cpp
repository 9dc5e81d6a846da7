/*
 * Keeps a list of listeners without owning them and passes each press of the back key along it.
 */
#include "Engine/Input/KeypadDispatcher.h"

#include <algorithm>

#include "Engine/Base/Object.h"
#include "Engine/Scene/Stage.h"

namespace engine {

KeypadListener::~KeypadListener() {
    Stage::shared().keypad().remove(this);
}

void KeypadDispatcher::add(KeypadListener* listener) {
    if (!contains(listener)) listeners_.push_back(listener);
}

void KeypadDispatcher::remove(const KeypadListener* listener) {
    std::erase(listeners_, listener);
}

bool KeypadDispatcher::contains(const KeypadListener* listener) const {
    return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
}

void KeypadDispatcher::pressBack() {
    // Runs over a copy, since a callback may change the list. One removed meanwhile is skipped,
    // and one added waits for the next press.
    for (KeypadListener* listener : std::vector(listeners_)) {
        if (!contains(listener)) continue;
        const KeepAlive keep(dynamic_cast<Object*>(listener));
        listener->onBackKey();
    }
}

}  // namespace engine
