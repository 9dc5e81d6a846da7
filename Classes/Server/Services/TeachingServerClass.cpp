/*
 * Sends tutorial steps, and tells each reply first to the lasting listeners and then to the single
 * one. `packetHandle` decodes for itself because `deliver` knows only one listener.
 */
#include "Server/Services/TeachingServerClass.h"

#include "Server/Messages/ProgressMessages.h"

TeachingServerClass::TeachingServerClass() : Service({packet_type::kTeaching}) {}

void TeachingServerClass::send_TeachingState(int step) {
    auto* request = zqLib::NEW<GM_Teaching>();
    request->step = step;
    send(request);
}

void TeachingServerClass::addTeachingDelegate(TeachingServerHandleDlg* listener) {
    if (listener && !isListed(listener)) lasting_.emplace_back(listener);
}

void TeachingServerClass::removeTeachingDelegate(const TeachingServerHandleDlg* listener) {
    std::erase_if(lasting_, [&](const auto& entry) { return entry.get() == listener; });
}

bool TeachingServerClass::isListed(const TeachingServerHandleDlg* listener) const {
    return std::ranges::any_of(lasting_, [&](const auto& entry) { return entry.get() == listener; });
}

void TeachingServerClass::packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) {
    GM_Teaching reply;
    if (packetType != GM_Teaching::kType || !decode(reply, buffer)) return;
    // A listener may change the list while it is being told.
    for (const auto& entry : std::vector(lasting_)) {
        auto* listener = entry.get();
        // The loop runs over a copy, so an entry may have been removed or destroyed by a listener
        // told before it. One that is added meanwhile is first told of the next reply.
        if (listener && isListed(listener)) listener->rec_Teaching(reply.step, reply.grants);
    }
    // Read after the loop, so a change made there counts. A listener registered both ways is told
    // twice.
    if (auto* listener = getDelegate()) listener->rec_Teaching(reply.step, reply.grants);
}
