/*
 * Checks the update server over real HTTP: which files it offers, how it cuts off slow clients,
 * and which status each kind of request gets. Ordinary requests go through an HTTP client,
 * malformed ones as raw bytes, and unfinished ones through a crowd of connections. The archive
 * test works as an updating game would: it reads the file table, fetches the numbered parts, joins
 * them and unpacks the result.
 */
#include <gmock/gmock.h>
#include <minizip/unzip.h>

#include "BuildSettings.h"
#include "Engine/Files/Files.h"
#include "LocalServer/Updates/UpdatePackage.h"
#include "LocalServer/Updates/UpdateServer.h"
#include "Tests/LocalServer/RawClient.h"
#include "Tests/LocalServer/ServerFixture.h"
#include "ZQLib/Stream/ZQDataInputStream.h"

namespace localserver {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

/// The title gives the server this long to tell where the game server is.
constexpr std::chrono::seconds kTitlesTimeLimit{3};

Bytes bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

class Updates : public ServerFixture {
protected:
    Download get(const std::string& path, const std::string& method = "GET", const std::string& range = "",
                 std::chrono::seconds timeLimit = kLongestWait) {
        return fetch(server.updateAddress(), std::string("/") + settings::kVersion + "/" + path, method,
                     range, timeLimit);
    }

    int port() const { return portOf(server.updateAddress()); }
};

// Folders in the archive come out too, as names ending in a slash with no content. An archive that
// cannot be opened gives an empty map.
std::map<std::string, std::string> unpack(const std::string& path) {
    std::map<std::string, std::string> entries;
    unzFile zip = unzOpen(path.c_str());
    for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
        unz_file_info info{};
        std::array<char, 512> name{};
        unzGetCurrentFileInfo(zip, &info, name.data(), name.size(), nullptr, 0, nullptr, 0);
        std::string& content = entries[name.data()];
        content.resize(info.uncompressed_size);
        unzOpenCurrentFile(zip);
        unzReadCurrentFile(zip, content.data(), content.size());
        // Closing after the whole entry was read also compares its checksum, so damaged content
        // fails here.
        EXPECT_EQ(unzCloseCurrentFile(zip), UNZ_OK);
    }
    unzClose(zip);
    return entries;
}

TEST_F(Updates, ThePartsJoinIntoAnArchiveOfEveryFileInTheTable) {
    EXPECT_EQ(get("ip_data_android.txt").body, "127.0.0.1:" + std::to_string(server.gamePort()) + ",0,0");
    EXPECT_EQ(get("version_data").body, server.dataVersion() + "\n");
    EXPECT_EQ(get("package_th/update", "HEAD").status, 200);

    zqLib::ZQDataInputStream table;
    table.openFile(writable().write("table", get("package_th/update/FileTable.ck").body));
    const auto next = [&] { return std::string(table.readUTF()); };
    std::vector<std::string> paths(std::stoul(next()));
    for (std::string& path : paths) {
        path = next();
        // The second text of each pair is not needed, but has to be read to reach the next path.
        next();
    }
    ASSERT_EQ(next(), "1");
    next();
    EXPECT_EQ(next(), "1") << "a first start is to be quick";
    const int parts = std::stoi(next());
    EXPECT_GT(parts, 1);

    std::string archive;
    // The parts are slices of one archive and must be joined in order; three of them would be
    // 0_3_0.zip, 0_3_1.zip and 0_3_2.zip.
    for (int part = 0; part < parts; ++part)
        archive +=
            get("package_th/update/0_" + std::to_string(parts) + "_" + std::to_string(part) + ".zip").body;
    auto entries = unpack(writable().write("0.zip", archive));
    // Guards the loop below, which would pass on an empty table without checking anything.
    ASSERT_GT(paths.size(), 20U);
    for (const std::string& path : paths) {
        EXPECT_TRUE(entries.contains(path.substr(0, path.rfind('/') + 1))) << "the folder of " << path;
        EXPECT_EQ(entries[path], engine::files::readText(engine::files::packageDirectory() + path)) << path;
    }
}

TEST_F(Updates, NothingElseIsServed) {
    // The last path would lead to the served version_data if its dots were resolved, and still has
    // to be missing.
    for (const char* path : {"", "missing", "package_th/update1.0.1/FileTable.ck", "../../../../etc/passwd",
                             "%2e%2e/%2e%2e/server.db", "package_th/update/../../version_data"})
        EXPECT_EQ(get(path).status, 404) << path;
    EXPECT_GE(get("version_data", "DELETE").status, 400);
    EXPECT_GE(get(std::string(8000, 'a')).status, 400);
}

TEST_F(Updates, SlowClientsDelayNoOtherRequest) {
    // The crowd holds twenty requests that never end, and each round adds one byte to them, so the
    // server must not finish one client before it turns to the next.
    Crowd slow(port(), 20);
    slow.send(bytesOf("GET /"));
    for (int round = 0; round < 4; ++round) {
        slow.send(bytesOf("a"));
        EXPECT_EQ(get("version_data", "GET", "", kTitlesTimeLimit).body, server.dataVersion() + "\n")
            << round;
    }
    EXPECT_EQ(slow.closed(), 0) << "their time is not up yet";
}

TEST_F(Updates, ARequestThatTricklesInIsCutOffAtItsDeadline) {
    Crowd quiet(port(), 1);
    Crowd trickling(port(), 1);
    trickling.send(bytesOf("GET /"));
    // A byte for each second; the server looks at its clocks every so often, on a thread of its own.
    constexpr auto kLook = std::chrono::milliseconds(300);
    int seconds = 0;
    // The server's clock moves one second in each round, while real time waits at most 300 ms for
    // the server to act on it. The three extra rounds leave room for a late look.
    for (; seconds < UpdateServer::kSecondsForRequest + 3 && trickling.closed() == 0; ++seconds) {
        trickling.send(bytesOf("a"));
        pass(1);
        const auto until = std::chrono::steady_clock::now() + kLook;
        while (trickling.closed() == 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
    }
    EXPECT_EQ(trickling.closed(), 1);
    // `seconds` is the time that has passed on the server's clock: the connection must not be cut
    // early, nor may the steady bytes extend its time.
    EXPECT_GE(seconds, UpdateServer::kSecondsForRequest);
    EXPECT_EQ(quiet.closed(), 1);
}

TEST_F(Updates, ByteRangesAreFewAndApart) {
    const std::string path = "package_th/update/FileTable.ck";
    const std::string whole = get(path).body;
    ASSERT_GT(whole.size(), 100U);
    const std::string size = std::to_string(whole.size());
    // 2000 ranges that each cover the whole file, which would multiply the answer if they were
    // served.
    std::string overlapping = "bytes=0-";
    for (int range = 1; range < 2000; ++range)
        overlapping += ",0-";

    // An end beyond the file is cut to its size, and a start at its size is refused. So are ranges
    // that overlap and nine single bytes apart, while a header with reversed ends or another unit
    // is ignored and the whole file comes.
    const struct {
        std::string range;
        int status;
        std::string body;
    } cases[] = {
        {"bytes=0-9", 206, whole.substr(0, 10)},
        {"bytes=10-", 206, whole.substr(10)},
        {"bytes=-5", 206, whole.substr(whole.size() - 5)},
        {"bytes=0-99999999", 206, whole},
        {"bytes=" + size + "-", 416, ""},
        {"bytes=0-3,2-5", 416, ""},
        {"bytes=0-0,2-2,4-4,6-6,8-8,10-10,12-12,14-14,16-16", 416, ""},
        {overlapping, 416, ""},
        {"bytes=5-1", 200, whole},
        {"lines=0-1", 200, whole},
    };
    for (const auto& [range, status, body] : cases) {
        const Download answer = get(path, "GET", range);
        // Cut short, as one of the ranges is some 6000 characters long.
        EXPECT_EQ(answer.status, status) << range.substr(0, 40);
        EXPECT_EQ(answer.body, body) << range.substr(0, 40);
        if (status == 206) {
            EXPECT_EQ(answer.contentRange.substr(answer.contentRange.find('/')), "/" + size);
        }
    }

    // A few ranges apart come as the parts of one answer.
    const Download parts = get(path, "GET", "bytes=0-1,4-5");
    EXPECT_EQ(parts.status, 206);
    EXPECT_THAT(parts.contentType, StartsWith("multipart/byteranges; boundary="));
    EXPECT_THAT(parts.body, HasSubstr("Content-Range: bytes 0-1/" + size + "\r\n\r\n" + whole.substr(0, 2)));
    EXPECT_THAT(parts.body, HasSubstr("Content-Range: bytes 4-5/" + size + "\r\n\r\n" + whole.substr(4, 2)));
}

TEST_F(Updates, EveryHeadGetsAStatus) {
    const std::string file = std::string("/DerivEzudud/") + settings::kVersion + "/version_data";
    // A bare line feed, a query, an escaped underscore and a small body are all accepted. The
    // 5000-byte body is refused from its announced length alone, as none of it is sent.
    const struct {
        std::string head;
        int status;
    } cases[] = {
        {"GET " + file + " HTTP/1.1\r\nHost: x\r\n\r\n", 200},
        {"GET " + file + "?asked=1 HTTP/1.0\n\n", 200},
        {"GET " + file.substr(0, file.size() - 5) + "%5Fdata HTTP/1.1\r\n\r\n", 200},
        {"GET " + file + " HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc", 200},
        {"GET /missing HTTP/1.1\r\n\r\n", 404},
        {"POST " + file + " HTTP/1.1\r\n\r\n", 405},
        {"GET version_data HTTP/1.1\r\n\r\n", 400},
        {"GET /%zz HTTP/1.1\r\n\r\n", 400},
        {"GET / HTTP/2\r\n\r\n", 400},
        {"GET /\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nno colon\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nContent-Length: 5000\r\n\r\n", 413},
        {"GET / HTTP/1.1\r\nCookie: " + std::string(9000, 'c') + "\r\n\r\n", 431},
        {"GET / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 411},
    };
    for (const auto& [head, status] : cases) {
        // `exchange` returns only once the server closes, so a status without a close would fail
        // by timeout.
        const std::string answer = exchange(port(), head);
        EXPECT_THAT(answer, StartsWith("HTTP/1.1 " + std::to_string(status) + " ")) << head.substr(0, 60);
        EXPECT_THAT(answer, HasSubstr("\r\nConnection: close\r\n")) << head.substr(0, 60);
    }
}

TEST(UpdatePackages, TheVersionFollowsTheContent) {
    const support::TemporaryFolder package;
    package.write("data/points", "one");
    const UpdatePackage first = UpdatePackage::of(package.path());
    EXPECT_EQ(UpdatePackage::of(package.path()).files, first.files);
    // Fits versions such as 12.3.45: the first number has no leading zero and the middle one is a
    // single digit.
    EXPECT_THAT(first.dataVersion, ::testing::MatchesRegex("[1-9][0-9]?[.][0-9][.][0-9][0-9]?"));

    package.write("data/points", "two");
    // Neither the file's name nor its length has changed, so the version must depend on the bytes
    // themselves.
    EXPECT_NE(UpdatePackage::of(package.path()).dataVersion, first.dataVersion);
}

}  // namespace
}  // namespace localserver
