#pragma once

#include <functional>
#include <map>
#include <type_traits>

#include "Server/Fake/Store/FKServerDBCenter.h"
#include "Server/Services/BaseServerHandle.h"

inline FKServerDBCenter& fakeStore() {
    return *FKServerDBCenter::shared();
}

/// The base of the fake server's handlers, each of which answers a group of packet types.
///
/// A handler's constructor names one function for each type. It is called on the server's thread with the
/// request and a new message of the same class to fill in, and may return false to have no reply sent.
class FKHandler : public BaseServerHandle, public zqLib::ZQProtocol {
public:
    FKReply packetHandleFromFKServer(zqLib::PacketClass::RRDataHeader* request) final;
    /// A handler takes no replies.
    void packetHandle(int /*packetType*/, zqLib::ZQByteBuffer* /*buffer*/) final {}

protected:
    FKHandler() : BaseServerHandle({}) {}

    template <class Message, class Result>
    void answer(Result (*fill)(const Message&, Message&), int packetType = Message::kType) {
        answerWith<Message>(packetType, [fill](const Message& request, Message& reply) {
            return succeeds(fill, request, reply);
        });
    }

    /// For an answer that needs the sender. A request in the name of nobody gets no reply.
    template <class Message, class Result>
    void answer(Result (*fill)(const Message&, Message&, FKDBPlayerData&)) {
        answerWith<Message>(Message::kType, [fill](const Message& request, Message& reply) {
            FKDBPlayerData* player = fakeStore().getPlayer(request.userUID);
            return player && succeeds(fill, request, reply, *player);
        });
    }

    /// Leaves the server and the client.
    void retire();

private:
    using Answer = std::function<FKReply(const zqLib::PacketClass::RRDataHeader&)>;

    template <class Result, class... Parameters, class... Arguments>
    static bool succeeds(Result (*fill)(Parameters...), Arguments&... arguments) {
        if constexpr (std::is_void_v<Result>) {
            fill(arguments...);
            return true;
        } else {
            return fill(arguments...);
        }
    }

    template <class Message, class Fill>
    void answerWith(int packetType, Fill fill) {
        enlist(packetType, [fill](const zqLib::PacketClass::RRDataHeader& packet) -> FKReply {
            const auto* request = dynamic_cast<const Message*>(&packet);
            if (!request) return {};
            const auto reply = engine::Ref<Message>::adopt(new Message);
            reply->userUID = request->userUID;
            if constexpr (requires { request->isRequest; }) reply->isRequest = false;
            return fill(*request, *reply.get()) ? reply.get() : nullptr;
        });
    }

    void enlist(int packetType, Answer answer);

    std::map<int, Answer> answers_;
};

/// Gives a handler its one instance.
template <class Self>
class FKSingleHandler : public FKHandler {
public:
    static Self* singleton(bool destroy = false) {
        static Self* instance = nullptr;
        if (!destroy && !instance) instance = new Self;
        if (destroy && instance) {
            instance->retire();
            std::exchange(instance, nullptr)->release();
        }
        return instance;
    }
};
