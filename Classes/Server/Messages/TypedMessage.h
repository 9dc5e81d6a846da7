#pragma once

#include "Server/Messages/GameDataHeader.h"

/// Where a message goes while the client chooses between the two servers message by message.
enum class Route { RealServer, FakeServer };

/// A body that opens with `isRequest`. One class serves for a request and for its reply.
class RequestOrReply : public GameDataHeader {
public:
    bool isRequest = true;

protected:
    /// Names the fields after `isRequest`, which by then tells the direction to a reader too.
    virtual void layoutFields(Wire& wire) = 0;

private:
    void layout(Wire& wire) final;
};

/// Gives a message class its packet type and its route.
template <int Type, Route Destination = Route::RealServer, class Base = GameDataHeader>
class TypedPacket : public Base {
public:
    static constexpr int kType = Type;

    int packetTypeDefine() const override { return Type; }
    bool isUseFKWhenLinkZQConnect() const override { return Destination == Route::FakeServer; }
};

/// The base of nearly every message.
template <int Type, Route Destination = Route::RealServer>
using TypedMessage = TypedPacket<Type, Destination, RequestOrReply>;
