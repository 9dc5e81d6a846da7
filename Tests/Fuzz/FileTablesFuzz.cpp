// What an update server sends before and with the files: the file table "FileTable.ck", the paths that it and
// the archives name, and the zip archives themselves.
//
// The first byte chooses what the rest of the input is. Whatever an archive holds, unpacking it may create
// nothing outside the folder that it is unpacked into.

#include <filesystem>

#include "Engine/Files/Files.h"
#include "FrontEnd/Download/Archive.h"
#include "FrontEnd/Update/LoadListTatble.h"
#include "Tests/Fuzz/FuzzSupport.h"

namespace {

constexpr const char* kArchive = "download.zip";
constexpr const char* kUnpacked = "unpacked";

void readFileTable(const std::string& bytes) {
    LoadListTatble table;
    if (!table.parse(bytes)) return;
    for (const LoadListTatble::File& file : table.files) {
        if (!archive::isAllowedPath(file.path)) fuzz::fail("a file table names a path that is not allowed");
    }
    (void)table.topFolders();
    (void)table.neededMebibytes();
    (void)table.installedMebibytes();
}

void checkPath(const std::string& path) {
    if (archive::isAllowedPath(path) && !engine::files::isSafeRelativePath(path))
        fuzz::fail("an update may name a path that leads out of its folder");
}

void unpackArchive(std::span<const unsigned char> bytes) {
    const auto& scratch = fuzz::Scratch::shared();
    scratch.write(kArchive, bytes);
    scratch.remove(kUnpacked);
    std::filesystem::create_directories(scratch.path(kUnpacked));
    (void)archive::unpack(scratch.path(kArchive), scratch.path(kUnpacked));

    for (const auto& entry : std::filesystem::directory_iterator(scratch.path())) {
        const std::string name = entry.path().filename();
        if (name != kArchive && name != kUnpacked && name != "secret.key")
            fuzz::fail("unpacking an archive made a file outside its folder");
    }
    scratch.remove(kUnpacked);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Round round;
    fuzz::Input input(data, size);
    switch (input.choose(3)) {
        case 0: readFileTable(input.restAsText()); break;
        case 1: checkPath(input.restAsText()); break;
        default: unpackArchive(input.rest()); break;
    }
    return 0;
}
