#pragma once

#include <gmock/gmock.h>

#include "DataBase/DataBase.h"
#include "Server/Connection/VerErrDelegate.h"
#include "Tests/Support/Game/StartingState.h"
#include "Tests/Support/LoopbackGamePeer.h"
#include "Tests/Support/TemporaryFolder.h"

/// A client past the title, with a peer to talk to and a writable directory of its own.
class ServiceFixture : public testing::Test {
protected:
    ServiceFixture() {
        support::restartOnlineSide();
        VerErrDelegate::singleton()->setInTitle(false);
        peer.connectClient();
    }

    /// The next request, turned into the start of its reply.
    template <class Message>
    zqLib::ZQPtr<Message> takeRequest() {
        auto message = peer.receive<Message>();
        EXPECT_TRUE(std::exchange(message->isRequest, false));
        return message;
    }

    support::TemporaryWritableDirectory folder;
    support::LoopbackGamePeer peer;
};
