/*
 * Static helpers for paths, folders and files that need no worker. Joining and making folders is
 * left to `CommonFunc`; deleting and measuring go through `std::filesystem` with error codes, so a
 * missing file or a refused access doesn't throw.
 */
#include <filesystem>

#include "Engine/Files/Files.h"
#include "FrontEnd/Download/Archive.h"
#include "FrontEnd/Download/ThreadLoader.h"
#include "ZQLib/CommonFunc.h"

namespace fs = std::filesystem;

void ThreadLoader::fileNameCat(std::string& path, const std::string& part) {
    CommonFunc::fileNameCat(path, part);
}

bool ThreadLoader::createDirectory(const std::string& path) {
    return CommonFunc::createDirectory(path);
}

bool ThreadLoader::createMutiDirectory(const std::string& path) {
    return CommonFunc::createMutiDirectory(path) == 0;
}

int ThreadLoader::remove_directory(const std::string& path) {
    std::error_code error;
    // Without this test, `remove_all` would delete a plain file as well, and count a missing path
    // as a success.
    if (!fs::is_directory(path, error)) return -1;
    fs::remove_all(path, error);
    return error ? -1 : 0;
}

void ThreadLoader::deleteFullPath(const std::string& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
    // A name that was found there must be looked for in the package from now on.
    engine::files::purgeCache();
}

void ThreadLoader::deletePathRelateFromWritablePath(const std::string& path) {
    // The path is checked while still relative, before the directory is put in front.
    if (archive::isAllowedPath(path)) deleteFullPath(engine::files::writableDirectory() + path);
}

std::int64_t ThreadLoader::getLocalFileSize(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    // On an error the size is the largest unsigned value, so the error must be asked first.
    return error ? 0 : static_cast<std::int64_t>(size);
}

int ThreadLoader::getSystemTime() {
    return CommonFunc::getSystemTime();
}
