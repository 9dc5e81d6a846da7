/*
 * Talks to the server in raw packets over a real connection and checks the replies, the refusals
 * and the closing of bad connections. Each test begins with a quick-start login, whose identity
 * packet and login reply are kept; `sign` puts that identity on later requests. Replies are read
 * in the order in which they were sent, so one too many or too few shows up as a mismatch in the
 * next read.
 */
#include "LocalServer/Net/GamePort.h"
#include "Server/Messages/MessageCatalogue.h"
#include "Tests/LocalServer/RawClient.h"
#include "Tests/LocalServer/ServerFixture.h"

namespace localserver {
namespace {

using zqLib::PacketClass::AuthenticationPacket;
using Result = AuthenticationPacket::Result;

class Protocol : public ServerFixture {
protected:
    // The identity packet comes before the login reply, so the two must be read in this order.
    Protocol() {
        GM_Login request;
        request.accountType = account_kind::kQuickStart;
        client.send(request);
        identity = receiveControl();
        login = dynamic_cast<GM_Login&>(*decodeMessage(client.receive().value()));
    }

    // Hands over `step`, so that the server can move on while the client waits.
    RawClient connect() {
        return RawClient(server.gamePort(), [this] { step(); });
    }

    // If the connection was closed instead, `value` throws and the test fails here.
    AuthenticationPacket receiveControl() {
        AuthenticationPacket packet;
        EXPECT_TRUE(packet.readFromBufByReceive(zqLib::ZQByteBuffer::copyOf(client.receive().value())));
        EXPECT_EQ(packet.packetType, zqLib::PacketClass::kAuthenticationPacketType);
        return packet;
    }

    void sign(GameDataHeader& request) const {
        request.needAuthenticate = true;
        request.userUID = identity.userUID;
        request.userToken = identity.userToken;
    }

    RawClient client = connect();
    AuthenticationPacket identity;
    GM_Login login;
};

TEST_F(Protocol, EveryRequestButTheAdvertReportGetsExactlyOneReply) {
    EXPECT_EQ(identity.result, Result::NewIdentity);
    EXPECT_EQ(login.userUID, identity.userUID);

    std::vector<int> expected;
    // The version check goes last, so that a reply too many would stand in its place.
    for (int type = packet_type::kUIBuilder; type >= packet_type::kVerErr; --type) {
        const auto request = makeMessage(type);
        // Some numbers in the range have no message.
        if (!request) continue;
        sign(*request);
        // Ties each reply to its request, as type 7 would go out and come back with the id 107.
        request->requestID = 100 + type;
        client.send(*request);
        // The report is sent all the same: an answer to it would stand in the place of the next
        // expected reply.
        if (type != packet_type::kADshow) expected.push_back(type);
    }
    for (const int type : expected) {
        const auto reply = decodeMessage(client.receive().value());
        ASSERT_TRUE(reply) << type;
        EXPECT_EQ(reply->packetType, type);
        EXPECT_EQ(reply->requestID, 100 + type);
        EXPECT_EQ(reply->dataVersion, server.dataVersion());
        // Not every message has a direction; for one without, the cast gives null and there is
        // nothing to check.
        const auto* directed = dynamic_cast<RequestOrReply*>(reply.get());
        EXPECT_TRUE(!directed || !directed->isRequest) << type;
    }
}

TEST_F(Protocol, ARequestWithoutAGoodTokenOrPasswordChangesNothing) {
    const int id = identity.userUID;
    const int other = server.logInGame("Clover");
    // A token differing in one bit, or belonging to another player, asks for the request again, as
    // does having neither token nor password. A wrong password, or Pip's for Clover's id, is an
    // account error. In the last row the token is good, but the request does not ask to be
    // authenticated.
    const struct {
        bool authenticates;
        int id, token;
        std::string password;
        Result result;
    } cases[] = {
        {true, id, identity.userToken ^ 1, "", Result::SendAgain},
        {true, other, identity.userToken, "", Result::SendAgain},
        {true, id, 0, "", Result::SendAgain},
        {true, id, 0, "guess", Result::AccountError},
        {true, other, 0, login.password, Result::AccountError},
        {true, 0, 0, "", Result::UnknownUser},
        {false, id, identity.userToken, "", Result::AuthenticationRequired},
    };
    for (const auto& attempt : cases) {
        GM_updateAct request;
        request.kind = GM_updateAct::kSpendKey;
        request.needAuthenticate = attempt.authenticates;
        request.userUID = attempt.id;
        request.userToken = attempt.token;
        request.account = login.account + ",3";
        request.password = attempt.password;
        request.requestID = 7;
        client.send(request);

        const AuthenticationPacket answer = receiveControl();
        EXPECT_EQ(answer.result, attempt.result) << &attempt - cases;
        EXPECT_EQ(answer.requestID, 7);
        // A refusal must not hand out a token.
        EXPECT_EQ(answer.userToken, 0);
    }
    // Each attempt tried to spend a key, so any that got through would leave fewer than 5.
    EXPECT_EQ(server.player(id).keys, 5);
    EXPECT_EQ(server.player(other).keys, 5);
}

TEST_F(Protocol, ABadStreamCostsOnlyItsOwnConnection) {
    GM_InitData request;
    sign(request);
    const Bytes packet = encodePacket(request);
    const Bytes sound = piecesOf(packet);
    // Changes one byte of a sound stream, so that each case is wrong in a single place.
    const auto changed = [&](std::size_t offset, unsigned char byte) {
        Bytes bytes = sound;
        bytes.at(offset) = byte;
        return bytes;
    };
    // Makes the stream "a reply" below, which a client may not send; `sound` was encoded before
    // and remains a request.
    request.isRequest = false;
    const std::map<std::string, Bytes> streams{
        {"garbage", Bytes(64, 'x')},
        {"a piece of no size", Bytes(4, 0)},
        {"not a piece", changed(7, 0x05)},
        {"a negative packet size", changed(8, 0x80)},
        {"a huge packet", changed(8, 0x7F)},
        {"a piece out of turn", changed(17, 2)},
        {"an unknown type", changed(25, 19)},
        {"a short body", piecesOf({packet.begin(), packet.end() - 3})},
        {"a reply", piecesOf(encodePacket(request))},
        {"half a piece", {sound.begin(), sound.begin() + 30}},
    };
    for (const auto& [what, bytes] : streams) {
        RawClient vandal = connect();
        vandal.sendBytes(bytes);
        step(2);
        // Nothing in these 30 bytes is wrong yet, so the server gives up just when the time for
        // the packet has run out.
        if (what == "half a piece") pass(GamePort::kSecondsToFinishPacket);
        EXPECT_FALSE(vandal.receive()) << what;
    }

    // A long request, arriving in dribs and drabs, is fine.
    request.isRequest = true;
    // The byte FF occurs nowhere in UTF-8. The saved nickname is cut to 20 letters, so neither the
    // length nor that byte gets through.
    request.nickname = std::string(5000, 'a') + "\xFF";
    const Bytes slow = piecesOf(encodePacket(request));
    for (auto next = slow.begin(); next != slow.end(); step()) {
        // `exchange` returns the old position while `next` moves on by 333 bytes, or by what is
        // left at the end.
        const auto from = std::exchange(next, next + std::min<std::ptrdiff_t>(333, slow.end() - next));
        client.sendBytes({from, next});
    }
    EXPECT_TRUE(client.receive());
    EXPECT_EQ(server.player().nickname, std::string(20, 'a'));
}

TEST_F(Protocol, TricklingDoesNotHoldAPacketOpen) {
    GM_InitData request;
    sign(request);
    const Bytes bytes = piecesOf(encodePacket(request));
    // The packet must be long enough that the time runs out well before the bytes do.
    ASSERT_GT(bytes.size(), 2 * GamePort::kSecondsToFinishPacket);

    // A byte a second: each well within the time for a packet, all of them far beyond it.
    std::size_t sent = 0;
    // Stops short of the last byte, so the packet is never complete and only the time limit can
    // close the connection.
    for (; sent + 1 < bytes.size() && !client.isClosed(); ++sent) {
        client.sendBytes({bytes[sent]});
        pass(1);
        step();
    }
    EXPECT_TRUE(client.isClosed());
    EXPECT_LE(sent, GamePort::kSecondsToFinishPacket + 1);
}

}  // namespace
}  // namespace localserver
