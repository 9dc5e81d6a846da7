#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

/// The reference-counted base of nearly everything that lives longer than a call.
///
/// The count starts at 1, so an object may also be a member or stand on the stack: nobody gives up that
/// first reference then. Counting is not locked; an object belongs to one thread at a time.
class Object {
public:
    Object();
    /// A copy is a new object: it takes neither the count nor the id.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    void retain() { ++referenceCount_; }
    /// Gives up one reference, and deletes the object if it was the last.
    void release();
    /// Hands one reference to this thread's pool, which gives it up when the frame ends.
    void autorelease();

    int referenceCount() const { return referenceCount_; }
    /// Unique in the process, and never 0.
    std::uint32_t objectId() const { return objectId_; }

    /// True for as long as the object exists; what `WeakRef` watches.
    std::shared_ptr<const bool> lifeSign() const;

    /// Sets a flag of its holder's when the object ends, before its memory goes: a holder that reads its own
    /// flag rather than the object's life sign need not reach elsewhere in memory. Like the count, it is not
    /// locked.
    class Watch {
    public:
        Watch() = default;
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;
        ~Watch() { stop(); }

        /// Sets `ended` when `object` ends; watches one object at a time.
        void start(const Object& object, bool* ended);
        /// Where the flag has moved, while watching.
        void moveFlag(bool* ended) { ended_ = ended; }
        void stop();

    private:
        friend class Object;
        Watch* next_ = nullptr;
        Watch** link_ = nullptr;  // what points at this one, while watching
        bool* ended_ = nullptr;
    };

private:
    struct Sign {
        bool alive = true;
        Watch* watches = nullptr;
    };
    /// Marks the object ended and tells its watches.
    void markEnded();
    Sign& signBlock() const;

    int referenceCount_ = 1;
    std::uint32_t objectId_;
    mutable std::shared_ptr<Sign> sign_;  // made when first asked for
};

/// Holds one reference to an object, and gives it up at once when it lets go.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Ref() {
        if (object_) object_->release();
    }

    /// Takes over the first reference of an object fresh from `new`.
    static Ref adopt(T* object) {
        Ref ref;
        ref.object_ = object;
        return ref;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

/// Points at an object without keeping it alive, and reads as null once it is gone.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : object_(object), alive_(object ? object->lifeSign() : nullptr) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

/// Keeps an object from being released to death during a call that may drop its last owner.
///
/// Unlike `Ref` it is also safe when the object is a member, and the call destroys its owner.
class KeepAlive {
public:
    explicit KeepAlive(Object* object) : object_(object) {
        if (object) object->retain();
    }
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;
    ~KeepAlive() {
        if (Object* object = object_.get()) object->release();
    }

private:
    WeakRef<Object> object_;
};

class Node;

/// Builds an autoreleased object. A node's `init` runs too, and when that fails the result is null.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    if constexpr (std::is_convertible_v<T*, Node*>) {
        if (!object->init()) return nullptr;
    }
    return object;
}

}  // namespace engine
