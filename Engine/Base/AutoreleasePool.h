#pragma once

#include <vector>

#include "Engine/Base/Object.h"

namespace engine {

/// The releases that wait for the end of the frame.
///
/// Every thread has a pool of its own. The director drains the main thread's after each frame; a worker puts
/// a pool on its stack around each piece of work, which is then the current one until it goes.
class AutoreleasePool {
public:
    AutoreleasePool();
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;
    ~AutoreleasePool();

    static AutoreleasePool& current();

    void add(Object* object);
    /// Performs the waiting releases, and those that they cause in turn.
    void drain();

private:
    // Weak, since a member or a local may be autoreleased and then go with its owner.
    std::vector<WeakRef<Object>> waiting_;
    AutoreleasePool* outer_;
};

}  // namespace engine
