#pragma once

#include <cstdint>
#include <vector>

#include "ZQLib/ZQPtr.h"
#include "flash/Listeners.h"

namespace flash {

/// The listeners of one timeline. One that was added twice is held twice and told twice.
///
/// The list may change while it is being told: a listener that has gone hears nothing more, and a new one
/// starts with the next round.
class PlayListeners {
public:
    using Event = void (PlayListener::*)(MySpriteBatchNode*);

    bool empty() const { return entries_.empty(); }
    void add(PlayListener* listener) { entries_.push_back({listener, ++lastId_}); }
    /// Undoes one `add`; false when there is none to undo.
    bool remove(const PlayListener* listener);
    void clear() { std::exchange(entries_, {}); }

    /// Tells each listener all the events in turn, and then lets it go if `release` is set.
    void tell(MySpriteBatchNode* timeline, std::initializer_list<Event> events, bool release) {
        // Most timelines have no listener, and are told in every update.
        if (!entries_.empty()) tellEach(timeline, events, release);
    }

private:
    void tellEach(MySpriteBatchNode* timeline, std::initializer_list<Event> events, bool release);

    struct Entry {
        zqLib::ZQPPtr<PlayListener> listener;
        std::uint64_t id;
    };

    std::vector<Entry> entries_;  // by rising id
    std::uint64_t lastId_ = 0;
};

}  // namespace flash
