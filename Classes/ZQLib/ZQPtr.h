#pragma once

#include "Engine/Base/Object.h"

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace zqLib {

/// What the holders share: a pointer that keeps its object alive, and the object factory.
///
/// Letting go of the last reference hands the object to the frame's pool, so nothing dies in the
/// middle of a frame. A holder converts to a plain pointer. T may be incomplete wherever the holder is
/// only copied, read or destroyed.
template <class T>
class ZQPtrBase {
public:
    /// Builds an autoreleased T. A node also runs its `init`; the result is null when that fails.
    template <class... Args>
    static T* NEW(Args&&... args) {
        return engine::make<T>(std::forward<Args>(args)...);
    }

    T* assign(T* object) {
        hold(object, countedPart(object));
        return object_;
    }

    /// The holder's way of counting. Neither does anything for null or for an uncounted listener.
    static void retain(T* object) {
        if (engine::Object* counted = countedPart(object)) counted->retain();
    }
    static void release(T* object) { letGo(countedPart(object)); }

    void reset() { hold(nullptr, nullptr); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

protected:
    ZQPtrBase() = default;
    ZQPtrBase(const ZQPtrBase& other) { hold(other.object_, other.counted_); }
    ZQPtrBase(ZQPtrBase&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), counted_(std::exchange(other.counted_, nullptr)) {}
    ~ZQPtrBase() { letGo(counted_); }

    ZQPtrBase& operator=(const ZQPtrBase& other) {
        if (this != &other) hold(other.object_, other.counted_);
        return *this;
    }

    ZQPtrBase& operator=(ZQPtrBase&& other) noexcept {
        object_ = std::exchange(other.object_, nullptr);
        letGo(std::exchange(counted_, std::exchange(other.counted_, nullptr)));
        return *this;
    }

private:
    static engine::Object* countedPart(T* object) {
        using Mutable = std::remove_const_t<T>;
        if constexpr (std::derived_from<Mutable, engine::Object>)
            return const_cast<Mutable*>(object);
        else
            return dynamic_cast<engine::Object*>(const_cast<Mutable*>(object));
    }

    static void letGo(engine::Object* object) {
        if (!object) return;
        if (object->referenceCount() == 1)
            object->autorelease();
        else
            object->release();
    }

    void hold(T* object, engine::Object* counted) {
        object_ = object;
        if (counted == counted_) return;
        if (counted) counted->retain();
        letGo(std::exchange(counted_, counted));
    }

    T* object_ = nullptr;
    // Remembered, so that letting go never touches an uncounted listener that is already gone.
    engine::Object* counted_ = nullptr;
};

/// Holds an engine object.
template <class T>
class ZQPtr : public ZQPtrBase<T> {
public:
    ZQPtr() = default;
    ZQPtr(std::nullptr_t) {}
    ZQPtr(T* object) {
        static_assert(std::derived_from<T, engine::Object>, "hold an interface with ZQPPtr");
        this->assign(object);
    }
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
        ZQPtr(const ZQPtr<Derived>& other)
        : ZQPtr(other.get()) {}
};

/// Holds a listener interface.
///
/// It counts a reference only when the object behind the interface is an engine object. Any other
/// listener must be kept alive by its owner.
template <class T>
class ZQPPtr : public ZQPtrBase<T> {
public:
    ZQPPtr() = default;
    ZQPPtr(std::nullptr_t) {}
    ZQPPtr(T* listener) { this->assign(listener); }
};

/// Short for `ZQPtrBase<T>::NEW`.
template <class T, class... Args>
T* NEW(Args&&... args) {
    return ZQPtrBase<T>::NEW(std::forward<Args>(args)...);
}

/// Base of the listener interfaces: retains and releases the engine object behind one, if there is any.
class ZQProtocol {
public:
    virtual ~ZQProtocol() = default;

    virtual void protocolRetain() {
        if (auto* object = dynamic_cast<engine::Object*>(this)) object->retain();
    }

    virtual void protocolRelease() {
        if (auto* object = dynamic_cast<engine::Object*>(this)) object->release();
    }
};

}  // namespace zqLib
