/*
 * Keeps one watchdog as the delegate of the network client from the first `startListen` until
 * `endListen`; further starts only change its title flag.
 */
#include "Server/Connection/TimeoutHandle.h"

#include "Server/Connection/TOutHandle.h"
#include "ZQLib/Net/ZQRRClientClass.h"

namespace {

TOutHandle* _pHandle = nullptr;  // holds its first reference

}  // namespace

void TimeoutHandle::startListen(const engine::Node* titleScene) {
    if (!_pHandle) {
        _pHandle = new TOutHandle;
        zqLib::ZQRRClientClass::singleton()->setDelegate(_pHandle);
    }
    _pHandle->setStartedFromTitle(titleScene != nullptr);
}

void TimeoutHandle::endListen() {
    if (!_pHandle) return;
    _pHandle->setStartedFromTitle(false);
    zqLib::ZQRRClientClass::singleton()->setDelegate(nullptr);
    // The reference is dropped late, so a watchdog whose own callback led here outlives that call.
    std::exchange(_pHandle, nullptr)->autorelease();
}

zqLib::ZQRRClientDelegate* TimeoutHandle::getTimeoutDelg() {
    return _pHandle;
}
