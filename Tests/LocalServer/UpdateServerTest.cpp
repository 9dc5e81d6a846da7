#include <gmock/gmock.h>
#include <minizip/unzip.h>

#include "BuildSettings.h"
#include "Engine/Files/Files.h"
#include "LocalServer/Updates/UpdatePackage.h"
#include "Tests/LocalServer/RawClient.h"
#include "Tests/LocalServer/ServerFixture.h"
#include "ZQLib/Stream/ZQDataInputStream.h"

namespace localserver {
namespace {

class Updates : public ServerFixture {
protected:
    Download get(const std::string& path, const std::string& method = "GET") {
        return fetch(server.updateAddress(), std::string("/") + settings::kVersion + "/" + path, method);
    }
};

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
        next();
    }
    ASSERT_EQ(next(), "1");
    next();
    EXPECT_EQ(next(), "1") << "a first start is to be quick";
    const int parts = std::stoi(next());
    EXPECT_GT(parts, 1);

    std::string archive;
    for (int part = 0; part < parts; ++part)
        archive +=
            get("package_th/update/0_" + std::to_string(parts) + "_" + std::to_string(part) + ".zip").body;
    auto entries = unpack(writable().write("0.zip", archive));
    ASSERT_GT(paths.size(), 20U);
    for (const std::string& path : paths) {
        EXPECT_TRUE(entries.contains(path.substr(0, path.rfind('/') + 1))) << "the folder of " << path;
        EXPECT_EQ(entries[path], engine::files::readText(engine::files::packageDirectory() + path)) << path;
    }
}

TEST_F(Updates, NothingElseIsServed) {
    for (const char* path : {"", "missing", "package_th/update1.0.1/FileTable.ck", "../../../../etc/passwd",
                             "%2e%2e/%2e%2e/server.db", "package_th/update/../../version_data"})
        EXPECT_EQ(get(path).status, 404) << path;
    EXPECT_GE(get("version_data", "DELETE").status, 400);
    EXPECT_GE(get(std::string(8000, 'a')).status, 400);
}

TEST(UpdatePackages, TheVersionFollowsTheContent) {
    const support::TemporaryFolder package;
    package.write("data/points", "one");
    const UpdatePackage first = UpdatePackage::of(package.path());
    EXPECT_EQ(UpdatePackage::of(package.path()).files, first.files);
    EXPECT_THAT(first.dataVersion, ::testing::MatchesRegex("[1-9][0-9]?[.][0-9][.][0-9][0-9]?"));

    package.write("data/points", "two");
    EXPECT_NE(UpdatePackage::of(package.path()).dataVersion, first.dataVersion);
}

}  // namespace
}  // namespace localserver
