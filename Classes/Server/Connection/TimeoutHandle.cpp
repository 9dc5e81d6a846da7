#include "Server/Connection/TimeoutHandle.h"

#include "Server/Connection/TOutHandle.h"
#include "ZQLib/Net/ZQRRClientClass.h"

namespace {

TOutHandle* watchdog = nullptr;  // holds its first reference

}  // namespace

void TimeoutHandle::startListen(const engine::Node* titleScene) {
    if (!watchdog) {
        watchdog = new TOutHandle;
        zqLib::ZQRRClientClass::singleton()->setDelegate(watchdog);
    }
    watchdog->setStartedFromTitle(titleScene != nullptr);
}

void TimeoutHandle::endListen() {
    if (!watchdog) return;
    watchdog->setStartedFromTitle(false);
    zqLib::ZQRRClientClass::singleton()->setDelegate(nullptr);
    std::exchange(watchdog, nullptr)->autorelease();
}

zqLib::ZQRRClientDelegate* TimeoutHandle::getTimeoutDelg() {
    return watchdog;
}
