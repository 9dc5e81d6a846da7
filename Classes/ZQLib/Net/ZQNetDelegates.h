#pragma once

#include "ZQLib/ZQPtr.h"
#include "ZQLib/ZQString.h"

/// The listeners of the three layers of the transport. Each overrides the events that it cares for.
namespace zqLib {

class ZQSocketDelegate : public ZQProtocol {
public:
    virtual void actionWhenStartCheckConnect() {}
    virtual void actionWhenCheckConnecting() {}
    virtual void actionWhenConnectOK() {}
    /// The connect took too long or was refused.
    virtual void actoinWhenConnectTimeout() {}
    /// The connect could not even begin.
    virtual void actionWhenInternetMaybeErr() {}
    virtual void actionWhenDisconnect() {}
};

class ZQClientDelegate : public ZQProtocol {
public:
    virtual void cltDelg_actionWhenStartCheckConnect() {}
    virtual void cltDelg_actionWhenCheckConnecting() {}
    virtual void cltDelg_actionWhenConnectOK() {}
    virtual void cltDelg_actoinWhenConnectTimeout() {}
    virtual void cltDelg_actionWhenInternetMaybeErr() {}
    virtual void cltDelg_actionWhenDisconnect() {}
};

/// Hears `cltDelg_actionWhenConnectOK` for the probe only, and `cltDelg_actionWhenDisconnect` only when
/// the client did not close the connection itself.
class ZQRRClientDelegate : public ZQClientDelegate {
public:
    /// The client closed a connection that had been idle for long.
    virtual void rrCltDelg_actionWhenDisconnectForNoneUseTemporarily() {}
    /// Follows the idle close when replies were still awaited.
    virtual void rrCltDelg_actionWhenWaitResponseTimeout() {}
    virtual void rrCltDelg_actionWhenAccountError(int /*code*/, const ZQString& /*firstText*/,
                                                  const ZQString& /*secondText*/) {}
};

}  // namespace zqLib
