#pragma once

#include <utility>

#include "Server/Services/BaseServerHandle.h"
#include "ZQLib/WeakListener.h"

/// What every feature service has: one instance, and one listener.
///
/// The listener is not kept alive, and one that is destroyed is forgotten. Whatever a `rec_` operation
/// is handed belongs to the reply and ends with the call, so a listener copies what it keeps.
template <class Self, class Listener>
class Service : public BaseServerHandle {
public:
    /// The one instance, built when first asked for. With `destroy` it ends, and the answer is null.
    static Self* singleton(bool destroy = false) {
        if (!destroy && !instance_) instance_ = new Self;
        if (destroy && instance_) {
            instance_->unsubscribe();
            std::exchange(instance_, nullptr)->release();
        }
        return instance_;
    }

    void setDelegate(Listener* listener) { listener_ = listener; }
    Listener* getDelegate() const { return listener_.get(); }

    /// Clears the listener, unless another has taken its place meanwhile.
    void removeDelegate(const Listener* listener) {
        if (getDelegate() == listener) setDelegate(nullptr);
    }

    /// For a holder that knows the service only as an observer.
    virtual void protocolRetain() { retain(); }
    virtual void protocolRelease() { release(); }

protected:
    using BaseServerHandle::BaseServerHandle;

    static Self* existing() { return instance_; }

    /// Calls `tell(listener, message)` when the packet is a sound `Message` and someone listens.
    template <class Message, class Tell>
    void deliver(int packetType, zqLib::ZQByteBuffer* buffer, Tell tell) {
        if (packetType != Message::kType) return;
        Message message;
        if (!decode(message, buffer)) return;
        if (Listener* listener = getDelegate()) tell(*listener, std::as_const(message));
    }

private:
    static inline Self* instance_ = nullptr;

    zqLib::ListenerRef<Listener> listener_;
};
