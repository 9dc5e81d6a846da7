#pragma once

#include <utility>

namespace zqLib {

/// The rule of every `singleton(bool)`: true releases an existing instance and gives null; anything
/// else gives the instance, built on first use. An instance that nobody destroys lives to the very end,
/// so that it is there for the destructors of other statics.
template <class T>
T* findOrDestroy(T*& instance, bool destroy) {
    if (!instance)
        instance = new T();
    else if (destroy)
        std::exchange(instance, nullptr)->release();
    return instance;
}

}  // namespace zqLib
