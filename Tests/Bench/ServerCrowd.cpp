/*
 * Measures how the server's answer times grow with the number of its players. The same kinds of
 * request are timed on a server that holds only the benchmark's player and then on one with a
 * crowd, and their medians are reported with the ratio. For each server a child process runs
 * prepareCrowd to fill the folder, and only then does the server start on it. All requests go over
 * one connection, one at a time, so every packet that the server sends must be read before the
 * next request, or replies and requests would fall out of step.
 */
#include "Tests/Bench/ServerCrowd.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <stdexcept>

#include "Desktop/ServerProcess.h"
#include "Engine/Base/AutoreleasePool.h"
#include "LocalServer/Rules/Catalog.h"
#include "LocalServer/Rules/Profile.h"
#include "LocalServer/Rules/Racing.h"
#include "LocalServer/Secrets.h"
#include "LocalServer/Storage/Store.h"
#include "Server/Messages/FriendMessages.h"
#include "Server/Messages/LoginMessages.h"
#include "Server/Messages/MessageCatalogue.h"
#include "Server/Messages/RaceMessages.h"
#include "Tests/Bench/Child.h"
#include "Tests/Bench/Samples.h"
#include "Tests/LocalServer/RawClient.h"
#include "Tests/Support/Game/OnlineTest.h"
#include "Tests/Support/TemporaryFolder.h"

namespace bench {
namespace {

using localserver::Bytes;
using localserver::Player;

constexpr int kCrowd = 10'000;
constexpr int kShortCrowd = 1'000;  // under the sanitizers, where only the figures' presence counts
constexpr int kRequests = 200;
constexpr int kShortRequests = 10;
// The figure's name in measureServer holds this number too, so the two must change together.
constexpr int kQuickStarts = 50;

// Only ever on a server of the benchmark's own, on loopback and in a temporary folder.
constexpr const char* kAccount = "racer-crowd-benchmark";
constexpr const char* kPassword = "benchmark";
// With a fixed seed, one build makes the same crowd on each run, which keeps the figures
// comparable.
constexpr unsigned kSeed = 20261229;

// The crowd races about as the computer players do: times in seconds from a beginner's to a champion's.
constexpr double kBeginnersTime = 72;
constexpr double kChampionsTime = 52;
// This is the full width: a time lies up to 3 seconds to either side of the mean for its skill.
constexpr double kTimeSpread = 6;
constexpr int kMostPlays = 6;
constexpr int kBenchmarkStage = 1;

/// A player of the crowd, of a random skill, with a time on every stage that it has reached.
Player crowdMember(const localserver::Catalog& catalog, int number, std::mt19937& random) {
    std::uniform_real_distribution<double> share(0, 1);
    const double skill = share(random);
    // Maps a part from 0 to 1 onto the whole numbers from 1 to last. With a part of 0.5 and a last
    // of 10, 4.5 rounds to 5 and the result is 6.
    const auto upTo = [](double part, int last) {
        return 1 + static_cast<int>(std::lround(part * (last - 1)));
    };
    // A skill of 0.5 has a mean of 62 seconds; a draw of 0.5 adds nothing, so 62000 milliseconds
    // are stored. Over all skills and draws the times run from 49 to 75 seconds. Each call draws
    // anew, so a player's times differ from stage to stage.
    const auto record = [&] {
        const double seconds =
            std::lerp(kBeginnersTime, kChampionsTime, skill) + (share(random) - 0.5) * kTimeSpread;
        const int plays = 1 + static_cast<int>(share(random) * kMostPlays);
        return localserver::RaceRecord{plays, static_cast<int>(seconds * 1000),
                                       localserver::starsForTime(static_cast<float>(seconds))};
    };

    Player player = localserver::newcomer(catalog);
    player.nickname = "Rider " + std::to_string(number);
    player.level = upTo(skill, catalog.levels.largestID(1));
    // At least 2, so that even the least skilled member has passed stage 1, the stage that the
    // requests ask about.
    player.pointID = 1 + upTo(skill, catalog.stages.largestID(1));
    for (std::size_t type = 0; type < player.parts.size(); ++type) {
        const auto& table = catalog.parts[type];
        // A position in the table's order and not an ID, so gaps between the IDs do no harm. The
        // table must have at least one entry.
        const int position = upTo(share(random), static_cast<int>(table.size()));
        player.equipped[type] = std::next(table.begin(), position - 1)->first;
        player.parts[type][player.equipped[type]] = 1;
    }
    for (const auto& [stageID, stage] : catalog.stages) {
        if (stageID < player.pointID) player.records[localserver::kStageRace][stageID] = record();
    }
    // Unlike the stages, these are given to every member, whatever its skill.
    for (const int raceID : catalog.featuredRaces())
        player.records[localserver::kEventRace][raceID] = record();
    return player;
}

/// The server in a process of its own, and the benchmark's player logged in to it over one connection.
class ServedCrowd {
public:
    // Leaves the object ready for time(): versions known, connection open, player logged in. The
    // versions have to be fetched before the first send, which puts them into each message.
    explicit ServedCrowd(int players) : server_(prepared(folder_.path(), players)) {
        const std::string& address = server_.updateAddress();
        const localserver::Catalog catalog;
        gameVersion_ = catalog.gameVersion;
        const std::string root = "/" + gameVersion_ + "/";
        const localserver::Download versions = localserver::fetch(address, root + "version_data");
        const localserver::Download where = localserver::fetch(address, root + "ip_data_android.txt");
        if (versions.status != 200 || where.status != 200)
            throw std::runtime_error("the update server did not answer");
        dataVersion_ = versions.body.substr(0, versions.body.find('\n'));
        client_.emplace(std::stoi(where.body.substr(where.body.find(':') + 1)));

        GM_Login login;
        login.accountType = account_kind::kQuickStart;
        login.account = kAccount;
        login.password = kPassword;
        zqLib::PacketClass::AuthenticationPacket identity;
        send(login);
        // A login is answered by two packets, the identity first. A token of 0 counts as a
        // refusal.
        if (!identity.readFromBufByReceive(zqLib::ZQByteBuffer::copyOf(receive())) || identity.userToken == 0)
            throw std::runtime_error("the benchmark's player could not log in");
        // The login's own reply. Left unread, it would be taken for the answer to the first timed
        // request.
        receive();
        userID_ = identity.userUID;
        token_ = identity.userToken;
    }

    /// The milliseconds of each round trip.
    template <class Message>
    Samples time(int times, const std::function<void(Message&)>& fill) {
        Samples samples;
        for (int i = 0; i < times; ++i) {
            // One pool for each round, so that autoreleased objects do not pile up over the whole
            // series.
            const engine::AutoreleasePool pool;
            Message request;
            fill(request);
            request.needAuthenticate = true;
            request.userUID = userID_;
            request.userToken = token_;
            // The span covers sending the request and waiting for the reply's bytes. Filling the
            // request in and decoding the reply stay outside it.
            const std::int64_t start = steadyNanoseconds();
            send(request);
            const Bytes reply = receive();
            samples.add(millisecondsSince(start));
            if (!decodeMessage(reply)) throw std::runtime_error("a request was not answered");
        }
        return samples;
    }

    /// How many of so many quick starts in a row are given an account.
    int quickStarts(int attempts) {
        int made = 0;
        for (int i = 0; i < attempts; ++i) {
            const engine::AutoreleasePool pool;
            GM_Login login;
            login.accountType = account_kind::kQuickStart;
            send(login);
            // An account comes with a new identity before the reply.
            Bytes first = receive();
            // A first packet that decodes as a message is already the reply, so no account was
            // given and nothing more is to be read.
            if (decodeMessage(first)) continue;
            receive();
            ++made;
        }
        return made;
    }

private:
    // Static, because it runs while server_ is still being initialized. It returns the folder only
    // after the child has finished with it.
    static std::string prepared(const std::string& folder, int players) {
        if (!runChild({"--child", "prepare-crowd", "--server-folder", folder, "--players",
                       std::to_string(players)})
                 .succeeded)
            throw std::runtime_error("the crowd could not be made");
        return folder;
    }

    void send(GameDataHeader& message) {
        message.pinVersions(gameVersion_, dataVersion_);
        client_->send(message);
    }

    Bytes receive() {
        std::optional<Bytes> packet = client_->receive();
        if (!packet) throw std::runtime_error("the server closed the connection");
        return std::move(*packet);
    }

    // The order matters: the folder must exist before the server is built on it. Destruction runs
    // backwards, so the connection closes first, then the server goes, and the folder last.
    support::TemporaryFolder folder_;
    desktop::ServerProcess server_;
    std::string gameVersion_;
    std::string dataVersion_;
    std::optional<localserver::RawClient> client_;
    int userID_ = 0;
    int token_ = 0;
};

// Hides the message type behind a function, so that requests of different types fit in one list.
// The name becomes part of the figures' names and is the key that pairs the two runs, so it must
// be unique.
struct Kind {
    std::string name;
    std::function<Samples(ServedCrowd&, int)> time;
};

template <class Message>
Kind kind(std::string name, std::function<void(Message&)> fill) {
    return {std::move(name),
            [fill](ServedCrowd& served, int times) { return served.time<Message>(times, fill); }};
}

std::vector<Kind> kinds() {
    return {
        kind<GM_RaceRank>("ranking", [](auto& request) { request.raceID = kBenchmarkStage; }),
        kind<GM_PlayerRaceData>("race_record", [](auto& request) { request.raceID = kBenchmarkStage; }),
        kind<GM_PlayerRaceList>("race_list", [](auto&) {}),
        kind<GM_RaceHotSort>("popular_races", [](auto&) {}),
        kind<GM_BattleData>("opponents",
                            [](auto& request) {
                                request.race_id = kBenchmarkStage;
                                request.gamePlayerNumber = 2;
                            }),
        kind<GM_SearchPlayer>("suggestions", [](auto&) {}),
        kind<GM_SearchPlayer>("nickname_search",
                              [](auto& request) {
                                  request.mode = GM_SearchPlayer::kByNickname;
                                  // The nickname that crowdMember gives to number 77. Both crowd
                                  // sizes include that member, while the server with one player is
                                  // given no such account.
                                  request.searchText = "Rider 77";
                              }),
    };
}

}  // namespace

int measureServer(bool isShort) {
    try {
        const int crowd = isShort ? kShortCrowd : kCrowd;
        const int requests = isShort ? kShortRequests : kRequests;
        std::map<std::string, double> alone;
        {
            // The inner scope ends this server before the crowded one starts, so the two never
            // compete for the processor.
            ServedCrowd served(1);
            for (const Kind& kind : kinds())
                alone[kind.name] = kind.time(served, requests).median();
        }
        ServedCrowd served(crowd);
        for (const Kind& kind : kinds()) {
            const double withCrowd = kind.time(served, requests).median();
            report("server_" + kind.name + "_ms_one", alone[kind.name]);
            report("server_" + kind.name + "_ms_crowd", withCrowd);
            // A median of 0.5 ms alone and 0.75 ms with the crowd gives 1.5.
            report("server_" + kind.name + "_crowd_vs_one", withCrowd / alone[kind.name]);
        }
        report("server_crowd_players", crowd);
        // Comes last, so that the accounts it creates cannot affect the timed requests.
        report("server_quick_starts_given_of_50", served.quickStarts(kQuickStarts));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillfen-bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}

int prepareCrowd(const std::string& serverFolder, int players) {
    try {
        const engine::AutoreleasePool pool;
        const localserver::Catalog catalog;
        localserver::Store store(serverFolder);
        std::mt19937 random(kSeed);
        store.transact([&] {
            // The benchmark's player stands in the slower half of every ranking.
            Player self = localserver::newcomer(catalog);
            support::becomeSamplePlayer(self);
            // The time is 71999 ms, just under a beginner's mean, whereas members with a skill of
            // 0.5 or more average 62 seconds or less.
            for (const auto& [stageID, stage] : catalog.stages)
                self.records[localserver::kStageRace][stageID] = {
                    2, static_cast<int>(kBeginnersTime * 1000) - 1, 1};
            store.addAccount(
                kAccount, localserver::secrets::hashPassword(kPassword, localserver::secrets::Origin::Random),
                self);
            // Stands where a password hash would. Nobody logs in as a crowd member, so the costly
            // hashing is done once and not for thousands of accounts.
            const std::string unusable = "no password";
            // Starts at 1 because the benchmark's own player counts as one: 1,000 players are that
            // one and 999 members, and with 1 the loop adds nobody.
            for (int number = 1; number < players; ++number) {
                Player member = crowdMember(catalog, number, random);
                store.addAccount("crowd-" + std::to_string(number), unusable, member);
            }
        });
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillfen-bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace bench
