#pragma once

#include <cstdint>

#include "ZQLib/ZQString.h"

namespace zqLib {
class ZQObserver;
class ZQRRClientDelegate;
namespace PacketClass {
class RRDataHeader;
}
}  // namespace zqLib

/// The one door through which the services reach a server.
///
/// `ConnectServerType` chooses the server at every call. Set it before the first service is built, since
/// subscriptions do not move when it changes. With an unknown value nothing is sent or subscribed.
class PowerClientClass {
public:
    static constexpr std::int8_t kRealServer = 0;
    static constexpr std::int8_t kFakeServer = 1;
    static constexpr std::int8_t kPerMessage = 2;

    static inline std::int8_t ConnectServerType = kRealServer;

    static PowerClientClass* share();

    /// Makes the first connection. The delegate hears how it went, and of every later failure.
    void init(const zqLib::ZQString& host, int port, zqLib::ZQRRClientDelegate* delegate,
              const zqLib::ZQString& account, const zqLib::ZQString& password);
    bool isInitComplete() const;
    /// Only the fake client takes it, whatever the mode.
    void setDelegate(zqLib::ZQRRClientDelegate* delegate);
    zqLib::ZQRRClientDelegate* getDelegate() const;
    zqLib::ZQString getConnectIP() const;
    int getConnectPort() const;
    void rr_disconnect(bool notify);

    /// What requests authenticate with. The account text is the account, a comma and its kind.
    void setAccount(const zqLib::ZQString& accountText, const zqLib::ZQString& password);
    void setUserUID(int uid);

    /// The message must be autoreleased or held by the caller; the client takes a reference of its own.
    void pushPacketToSend(zqLib::PacketClass::RRDataHeader* message, bool needsReply, bool authenticate);

    /// True when no reply is awaited.
    bool bRecResponseOK() const;

    void subscribeEvent(int packetType, zqLib::ZQObserver* observer);
    void unSubscribeEvent(int packetType, zqLib::ZQObserver* observer);
    void clearSubscribeEvent();

private:
    PowerClientClass() = default;
};
