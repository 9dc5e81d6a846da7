/*
 * Passes an event on as a packet when its first parameter wraps a byte buffer, and ignores it
 * otherwise.
 */
#include "ZQLib/SimpleDesignPattern/Observer/ZQObserver.h"

#include "ZQLib/SimpleDesignPattern/Observer/ZQEvent.h"
#include "ZQLib/Stream/ZQByteBuffer.h"

namespace zqLib {

void ZQPacketObserver::actionForsubscribeEvent(ZQObserverEvent* event) {
    if (auto* packet = dynamic_cast<ZQParamWrap<ZQPtr<ZQByteBuffer>>*>(event->getParamVec()->getParam(0))) {
        // An earlier observer may have read from the shared buffer.
        packet->value->rewind()->clearFailure();
        actionWhenReceivePacket(event->getEventIDOfSubject(), packet->value);
    }
}

}  // namespace zqLib
