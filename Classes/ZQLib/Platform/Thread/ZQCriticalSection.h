#pragma once

#include "Engine/Base/Object.h"

#include <mutex>

namespace zqLib {

/// A mutex that the thread holding it may lock again. It works with `std::scoped_lock`.
class ZQCriticalSection : public engine::Object {
public:
    void lock() { mutex_.lock(); }
    void unlock() { mutex_.unlock(); }

private:
    std::recursive_mutex mutex_;
};

}  // namespace zqLib
