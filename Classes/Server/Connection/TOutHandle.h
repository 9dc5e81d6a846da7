#pragma once

#include <cstdint>
#include <optional>

#include "Toolkit/Boxes/ConfirmBox.h"
#include "ZQLib/Net/ZQNetDelegates.h"

/// A client listener to which the four ways of losing the server are all the same.
class TimeoutDelegate : public zqLib::ZQRRClientDelegate {
public:
    virtual void actionWhenTimeout() = 0;

    void cltDelg_actoinWhenConnectTimeout() override { fail(__func__); }
    void cltDelg_actionWhenInternetMaybeErr() override { fail(__func__); }
    void cltDelg_actionWhenDisconnect() override { fail(__func__); }
    void rrCltDelg_actionWhenWaitResponseTimeout() override { fail(__func__); }

private:
    void fail(const char* event);
};

/// The connection watchdog: tells the player when the server is lost, and offers a way on.
///
/// `TimeoutHandle` owns the one instance.
class TOutHandle : public engine::Object, public TimeoutDelegate, public ConfirmBoxDelg {
public:
    /// A failure this soon after the last one waits this long for its box, so that retrying cannot spin.
    static constexpr int kCalmSeconds = 5;

    void setStartedFromTitle(bool fromTitle) { startedFromTitle_ = fromTitle; }

    void cltDelg_actionWhenConnectOK() override;
    void actionWhenTimeout() override;

    /// The refused request will never be answered, so the player is told and taken to the title.
    void rrCltDelg_actionWhenAccountError(int code, const zqLib::ZQString& firstText,
                                          const zqLib::ZQString& secondText) override;

    /// Yes reconnects, where there is a game to go back to.
    void click(bool yes) override;

private:
    struct AccountErrorAnswer : ConfirmBoxDelg {
        void click(bool yes) override;
    };

    void showBox();

    static AccountErrorAnswer accountErrorAnswer_;

    bool startedFromTitle_ = false;
    std::optional<std::int64_t> lastFailure_;  // in seconds of the calendar clock
    engine::WeakRef<ConfirmBox> accountErrorBox_;
};
