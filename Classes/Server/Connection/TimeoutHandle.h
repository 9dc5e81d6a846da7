#pragma once

namespace engine {
class Node;
}
namespace zqLib {
class ZQRRClientDelegate;
}

/// Starts and stops the connection watchdog, and tells it where the player is.
class TimeoutHandle {
public:
    /// Installs the watchdog unless it is there already. The title passes itself, and a successful
    /// connection then sends the version check; the log-in passes null, which ends that.
    static void startListen(const engine::Node* titleScene);
    static void endListen();

    /// The watchdog, for `PowerClientClass::init`; null before `startListen`.
    static zqLib::ZQRRClientDelegate* getTimeoutDelg();

    /// On these two scenes there is nothing to reconnect to, so a failure only leads to the title.
    static inline bool isInTitleScene = false;
    static inline bool isInLoginScene = false;
};
