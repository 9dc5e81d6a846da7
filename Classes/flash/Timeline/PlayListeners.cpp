/*
 * Tells listeners by rising id instead of by position, so that callbacks may add or remove entries
 * during a round.
 */
#include "flash/Timeline/PlayListeners.h"

#include <algorithm>

namespace flash {

bool PlayListeners::remove(const PlayListener* listener) {
    const auto found =
        std::ranges::find(entries_, listener, [](const Entry& entry) { return entry.listener.get(); });
    if (found == entries_.end()) return false;
    entries_.erase(found);
    return true;
}

void PlayListeners::tellEach(MySpriteBatchNode* timeline, std::initializer_list<Event> events, bool release) {
    const std::uint64_t newest = lastId_;
    for (std::uint64_t told = 0;;) {
        const auto next = std::ranges::upper_bound(entries_, told, {}, &Entry::id);
        if (next == entries_.end() || next->id > newest) return;
        const Entry entry = *next;
        told = entry.id;
        for (const Event event : events) {
            // Asked again before each event: if playing removes the listener, its end is not sent.
            if (std::ranges::binary_search(entries_, told, {}, &Entry::id))
                (entry.listener.get()->*event)(timeline);
        }
        // Matched by id, since the callbacks may have moved or erased the entry.
        if (release) std::erase_if(entries_, [told](const Entry& other) { return other.id == told; });
    }
}

}  // namespace flash
