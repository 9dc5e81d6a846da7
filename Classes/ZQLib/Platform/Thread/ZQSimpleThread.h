#pragma once

#include "Engine/Base/Object.h"

#include <thread>

namespace zqLib {

/// Work for a thread. It has a number of its own, by which the log knows it.
class ZQRunnable {
public:
    ZQRunnable();
    ZQRunnable(const ZQRunnable&) = delete;
    ZQRunnable& operator=(const ZQRunnable&) = delete;
    virtual ~ZQRunnable();

    virtual void run() = 0;

    int getID() const { return id_; }
    /// Ends the calling thread at once.
    [[noreturn]] static void end();

protected:
    std::thread::id thread_;  // none until a thread was started

private:
    int id_;
};

/// Runs a runnable, which should be an engine object, once on a detached thread.
///
/// The worker releases the runnable when it is done. Counts are not locked, so from `start` on no other
/// thread may retain or release it; that includes a release still waiting in the frame's pool.
class ZQSimpleThread : public engine::Object, public ZQRunnable {
public:
    explicit ZQSimpleThread(ZQRunnable* runnable);
    ~ZQSimpleThread() override;

    /// Logs how it went.
    void start();

    /// The work is the runnable's; the thread object has none of its own.
    void run() override {}

private:
    ZQRunnable* runnable_;
    engine::Ref<engine::Object> held_;  // until the worker takes it over
};

}  // namespace zqLib
