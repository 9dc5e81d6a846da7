// What one client sends to the local game server: a byte stream of pieces, joined into packets and run
// through the rules, on a fresh database for every input.
//
// The first byte sets how many bytes arrive at a time. One account is registered beforehand, so that requests
// which name it reach the rules. Every reply that the server sends must decode as the game would decode it.

#include <algorithm>

#include "Engine/Files/Files.h"
#include "LocalServer/Net/Dispatcher.h"
#include "LocalServer/Rules/Catalog.h"
#include "LocalServer/Rules/Profile.h"
#include "LocalServer/Secrets.h"
#include "LocalServer/Storage/Store.h"
#include "Server/Messages/MessageCatalogue.h"
#include "Tests/Fuzz/FuzzAccount.h"
#include "Tests/Fuzz/FuzzSupport.h"

namespace {

using fuzz::Bytes;
using zqLib::PacketClass::AuthenticationPacket;

const localserver::Versions kVersions{fuzz::kGameVersion, fuzz::kDataVersion};
constexpr const char* kDataFolder = "server";

/// The package that the program is installed with, which the catalogue reads.
const localserver::Catalog& catalog() {
    static const localserver::Catalog* const instance = [] {
        fuzz::Scratch::shared();
        engine::files::setPackageDirectory(engine::files::executableDirectory() + "../share/quillfen/");
        return new localserver::Catalog;
    }();
    return *instance;
}

void expectDecodable(const Bytes& reply) {
    zqLib::ZQByteBuffer* buffer = zqLib::ZQByteBuffer::copyOf(reply);
    if (zqLib::PacketClass::getPacketTypeByByteBuffer(buffer) ==
        zqLib::PacketClass::kAuthenticationPacketType) {
        const zqLib::ZQPtr<AuthenticationPacket> control = zqLib::NEW<AuthenticationPacket>();
        if (!control->readFromBufByReceive(buffer))
            fuzz::fail("the server sent a control packet that is damaged");
    } else if (!decodeMessage(reply)) {
        fuzz::fail("the server sent a reply that the game cannot decode");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Round round;
    const localserver::Catalog& rules = catalog();
    fuzz::Input input(data, size);
    const std::size_t step = 1 + static_cast<std::size_t>(input.choose(64)) * 64;

    const auto& scratch = fuzz::Scratch::shared();
    scratch.remove(kDataFolder);
    {
        localserver::Store store(scratch.path(kDataFolder));
        localserver::Player racer = localserver::newcomer(rules);
        store.addAccount(
            fuzz::kAccountName,
            localserver::secrets::hashPassword(fuzz::kAccountPassword, localserver::secrets::Origin::Random),
            racer);
        localserver::Dispatcher dispatcher(store, rules, kVersions);
        localserver::PieceJoiner joiner;
        localserver::Peer peer;  // one connection
        for (auto rest = input.rest(); !rest.empty();) {
            const auto chunk = rest.first(std::min(step, rest.size()));
            rest = rest.subspan(chunk.size());
            const auto packets = joiner.feed(chunk);
            if (!packets) break;
            for (const Bytes& packet : *packets) {
                for (const Bytes& reply : dispatcher.respond(packet, peer).value_or(std::vector<Bytes>{}))
                    expectDecodable(reply);
            }
        }
    }
    scratch.remove(kDataFolder);
    return 0;
}
