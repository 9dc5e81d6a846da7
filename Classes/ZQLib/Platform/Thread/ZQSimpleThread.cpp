/*
 * Runs a runnable once on a detached thread and holds a reference to it meanwhile. The constructor
 * takes the reference, `start` hands it to the worker, and the entry function keeps it until `run`
 * has returned.
 */
#include "ZQLib/Platform/Thread/ZQSimpleThread.h"

#include "Engine/Base/AutoreleasePool.h"
#include "Engine/Base/Log.h"

#include <pthread.h>

#include <atomic>
#include <system_error>

namespace zqLib {
namespace {

// Atomic, so that runnables built on different threads still get different numbers; the first gets
// 1.
std::atomic<int> lastRunnableID{0};

void simple_thread_entry(ZQRunnable* runnable, engine::Ref<engine::Object> held) {
    ENGINE_ASSERT(held, "the base class has to derive from engine::Object");
    // As a local it ends before the parameter `held`, so the pool is emptied while the runnable is
    // still referenced.
    const engine::AutoreleasePool pool;
    if (runnable) runnable->run();
}

}  // namespace

ZQRunnable::ZQRunnable() : id_(++lastRunnableID) {}

ZQRunnable::~ZQRunnable() {
    engine::logInfo("runnable<%d> destroy !!!!", id_);
}

void ZQRunnable::end() {
    pthread_exit(nullptr);
}

// The cast goes across from the runnable to its `engine::Object` side and gives null when it has
// none.
ZQSimpleThread::ZQSimpleThread(ZQRunnable* runnable)
    : runnable_(runnable), held_(dynamic_cast<engine::Object*>(runnable)) {
    ENGINE_ASSERT(held_, "the runnable has to derive from engine::Object");
}

ZQSimpleThread::~ZQSimpleThread() {
    engine::logInfo("ZQSimpleThread destroy !!!");
}

void ZQSimpleThread::start() {
    // The id is not reset when the work ends, so one object starts at most one thread. After a
    // failed creation it is still unset, and `start` can be tried again.
    if (thread_ != std::thread::id()) {
        engine::logWarning("thread<%d> is already running", getID());
        return;
    }
    // The reference is handed over by pointer, so that it is still ours if no thread can be made.
    auto handOver = std::make_shared<engine::Ref<engine::Object>>(std::move(held_));
    try {
        // The lambda captures no `this`, so the worker does not depend on the thread object
        // staying alive.
        std::thread worker(
            [runnable = runnable_, handOver] { simple_thread_entry(runnable, std::move(*handOver)); });
        // Read before `detach`, after which `worker` no longer has an id.
        thread_ = worker.get_id();
        worker.detach();
        engine::logInfo("thread<%d> create success !!!", getID());
    } catch (const std::system_error&) {
        held_ = std::move(*handOver);
        engine::logWarning("thread<%d> create failed, destroy attr !!!", getID());
    }
}

}  // namespace zqLib
