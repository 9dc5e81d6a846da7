/*
 * Pools nest on each thread: constructing one makes it current, and destroying it drains it and
 * restores the one around it, so they must go in reverse order of creation.
 */
#include "Engine/Base/AutoreleasePool.h"

#include <unistd.h>

namespace engine {
namespace {

thread_local AutoreleasePool* innermost = nullptr;

}  // namespace

AutoreleasePool::AutoreleasePool() : outer_(std::exchange(innermost, this)) {}

AutoreleasePool::~AutoreleasePool() {
    drain();
    innermost = outer_;
}

AutoreleasePool& AutoreleasePool::current() {
    if (innermost) return *innermost;
    if (gettid() == getpid()) {
        // Never destroyed: singletons still autorelease while the process ends.
        static auto* const mainPool = new AutoreleasePool;
        return *mainPool;
    }
    thread_local AutoreleasePool workerPool;
    return workerPool;
}

void AutoreleasePool::add(Object* object) {
    waiting_.emplace_back(object);
}

void AutoreleasePool::drain() {
    while (!waiting_.empty()) {
        // The batch is swapped out first, as a release may add to `waiting_` while this loop runs.
        for (const auto& object : std::exchange(waiting_, {})) {
            if (object) object->release();
        }
    }
}

}  // namespace engine
