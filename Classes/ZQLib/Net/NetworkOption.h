#pragma once

#include <cstdint>

/// Tuning of the transport. The server shares these values.
namespace networkOption {

/// The largest piece on the socket, its header included.
inline constexpr int SendPacketSize = 2048;
/// The most pieces cut from one packet, joined into one packet and written to the socket in one poll.
inline constexpr int spliteOutMaxForOnce = 100;
inline constexpr int combineDataMaxForOnce = 100;
inline constexpr int HandleSendPacketCount = 100;
/// The largest whole packet in each direction.
inline constexpr int readPacketMaxSize = 1048576;
inline constexpr int WritePacketMaxSize = 1048576;

/// Seconds without sending after which a request carries the account and password again.
inline constexpr int RR_ReAuthenticate = 60;
/// Seconds without traffic after which the client closes the connection.
inline constexpr int RR_DisconnectTime = 300;

// The client consults none of the rest.
inline constexpr int RR_ReSendCount = 10;
inline constexpr int MaxServerID = 1;
inline constexpr int MinServerID = 1;
inline constexpr int WritePacketQueueSize = 10000;
inline constexpr int readPacketQueueSize = 10000;
inline constexpr int MaxPacketCount = 10000;
inline constexpr int MaxHostCount = 8000;
inline constexpr std::int8_t DBRatio = 2;
inline constexpr std::int64_t CheckListenPerMS = 20;
inline constexpr std::int8_t HandleThreadCount = 8;

}  // namespace networkOption
