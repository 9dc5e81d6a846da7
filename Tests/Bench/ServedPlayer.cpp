/*
 * Gives the game a server that already knows its player. A child process first writes the account
 * into a temporary folder, the server then starts on that folder, and logIn asks its update
 * address for the data version and the game port before it connects. Both sides use the same
 * account constants. Every failure surfaces as an exception, except in the child, which turns it
 * into an exit code.
 */
#include "Tests/Bench/ServedPlayer.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "DataBase/DataBase.h"
#include "Engine/Base/AutoreleasePool.h"
#include "Engine/Net/HttpClient.h"
#include "LocalServer/Rules/Catalog.h"
#include "LocalServer/Rules/Profile.h"
#include "LocalServer/Secrets.h"
#include "LocalServer/Storage/Store.h"
#include "Tests/Bench/Child.h"
#include "Tests/Support/Game/OnlineTest.h"

namespace bench {
namespace {

// Only ever on a server of the benchmark's own, on loopback and in a temporary folder.
constexpr const char* kAccount = "racer-benchmark";
constexpr const char* kPassword = "benchmark";
// More than the benchmark's races spend.
constexpr int kKeys = 100;
constexpr double kLongestFetch = 60;  // seconds of game time

/// One file of the update server, as the update screen reads it.
std::string fetch(support::OffscreenEngine& engine, const std::string& url) {
    engine::Ref<engine::HttpRequest> request = engine::make<engine::HttpRequest>();
    request->url = url;
    std::optional<engine::HttpResponse> response;
    request->onCompleted = [&response](const engine::HttpResponse& got) { response = got; };
    engine::HttpClient::shared().send(request.get());
    // The engine is stepped while the reply is awaited; running out of game time and a failed
    // response end in the same exception.
    if (!engine.stepUntil([&response] { return response.has_value(); }, kLongestFetch) ||
        !response->succeeded)
        throw std::runtime_error("the update server did not give " + url);
    return response->body;
}

// Without a line break, find gives npos and the whole text is returned.
std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

/// From "host:port,..." in the server's address file.
int gamePortIn(const std::string& addressFile) {
    const std::size_t colon = addressFile.find(':');
    if (colon == std::string::npos) throw std::runtime_error("no game port in " + addressFile);
    // For "host:9000,x" the text from "9000" on is parsed, and stoi stops at the comma.
    return std::stoi(addressFile.substr(colon + 1));
}

// Hands the folder back so that it can be called within the initializer of server_, which puts the
// account in place before the server starts.
std::string prepared(const std::string& serverFolder) {
    if (!runChild({"--child", "prepare-player", "--server-folder", serverFolder}).succeeded)
        throw std::runtime_error("the player's account could not be made");
    return serverFolder;
}

}  // namespace

// Relies on folder_ being declared before server_, since members are built in that order.
ServedPlayer::ServedPlayer() : server_(prepared(folder_.path())) {}

void ServedPlayer::logIn(support::OffscreenEngine& engine, support::GameClient& client) const {
    const std::string root = server_.updateAddress() + "/" + DataBase::share()->gameVersion + "/";
    const std::string dataVersion = firstLine(fetch(engine, root + "version_data"));
    const int gamePort = gamePortIn(fetch(engine, root + "ip_data_android.txt"));
    client.connect(DataBase::share()->gameVersion, dataVersion, server_.updateAddress(), gamePort);
    client.logIn(kAccount, kPassword);
    client.fillStore();
}

int preparePlayer(const std::string& serverFolder) {
    try {
        const engine::AutoreleasePool pool;
        const localserver::Catalog catalog;
        localserver::Store store(serverFolder);
        localserver::Player player = localserver::newcomer(catalog);
        support::becomeSamplePlayer(player);
        // Must follow becomeSamplePlayer, so that this count is the one that stands.
        player.keys = kKeys;
        store.addAccount(kAccount,
                         localserver::secrets::hashPassword(kPassword, localserver::secrets::Origin::Random),
                         player);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillfen-bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace bench
