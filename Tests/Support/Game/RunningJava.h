#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Desktop/JavaSide.h"
#include "Engine/Base/Log.h"
#include "Tests/Support/OffscreenEngine.h"

namespace support {

/// The real Java side under the JNI checker, whose warnings fail the test. No browser opens.
///
/// Make one in a test or fixture that has an engine: `support::RunningJava java{*this};`. Its results arrive
/// as frames are stepped, and it logs most calls, so `logged("Wall post")` tells what reached it.
class RunningJava {
public:
    explicit RunningJava(OffscreenEngine& engine);

    /// Steps frames until the condition holds, giving other threads a generous real time for it.
    bool waitUntil(const std::function<bool()>& condition);

    /// How purchases end from now on: one of `CrossBilling`'s result codes.
    void setStoreOutcome(int code);
    void setConnected(bool connected);
    void setFreeStorage(int mebibytes);
    void setDownloadTimeLimit(int milliseconds);

    /// What the browser has been given so far, percent-encoded.
    std::vector<std::string> openedAddresses() const;
    /// Waits for an address that this has not returned before; "" if none comes.
    std::string waitForBrowser();

    // What only a real social network would report. The listener is called at once.
    void reportSocialLogin();
    void reportInvitation(const std::vector<std::string>& ids);

    // The web view. Without `keepPagesOpen` every page closes in the frame after it opened.
    void keepPagesOpen();
    /// The page goes to that address, which answers with the body.
    void visitPage(const std::string& address, const std::string& body = {});
    /// The publisher's pages up to their final answer, with the provider "Google".
    void answerWebLogin(const std::string& result, const std::string& memberID, const std::string& openID);
    void closePage();

private:
    OffscreenEngine& engine_;
    TemporaryFolder browserFolder_;
    std::size_t addressesReturned_ = 0;
    engine::LogSink checkerWarnings_;
    desktop::JavaSide java_;
};

}  // namespace support
