#pragma once

#include <memory>

namespace zqLib {

/// Base of a listener interface that is pointed at, but not kept alive, through a `ListenerRef`.
class WeakListener {
public:
    virtual ~WeakListener() = default;

protected:
    WeakListener() = default;
    /// A copy is a listener of its own, to which nothing points yet.
    WeakListener(const WeakListener&) {}
    WeakListener& operator=(const WeakListener&) { return *this; }

private:
    template <class Listener>
    friend class ListenerRef;

    std::shared_ptr<const void> presence_ = std::make_shared<char>();
};

/// Points at a listener, and reads as null once that listener has been destroyed.
template <class Listener>
class ListenerRef {
public:
    ListenerRef() = default;
    ListenerRef(Listener* listener) : listener_(listener) {
        if (listener) presence_ = static_cast<WeakListener*>(listener)->presence_;
    }

    Listener* get() const { return presence_.expired() ? nullptr : listener_; }

private:
    Listener* listener_ = nullptr;
    std::weak_ptr<const void> presence_;
};

}  // namespace zqLib
