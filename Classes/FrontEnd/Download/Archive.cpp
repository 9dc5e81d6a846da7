#include "FrontEnd/Download/Archive.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"
#include "FrontEnd/Download/OutputFile.h"
#include "FrontEnd/Download/Paths.h"
#include "ZQLib/CommonFunc.h"

namespace archive {
namespace {

constexpr std::size_t kLongestPath = 512;
constexpr unsigned kBlockSize = 8192;
/// Always the same name, so that what a crash leaves behind is gone after the next update.
constexpr const char* kUnfinishedEntry = "update-temp-entry";

/// What the desktop keeps in the writable directory: the player's account, and the progress on the local
/// server. A full update deletes every folder that it names.
constexpr std::array<std::string_view, 4> kReservedNames{"server", "secret.key", "settings.json",
                                                         "game.lock"};

std::optional<std::string> currentName(unzFile zip) {
    unz_file_info info{};
    std::string name(kLongestPath + 1, '\0');
    if (unzGetCurrentFileInfo(zip, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK)
        return std::nullopt;
    name.resize(std::min<std::size_t>(info.size_filename, name.size()));
    return name;
}

/// False as soon as an entry cannot be reached, or the visitor turns one down.
template <class Visitor>
bool forEachEntry(unzFile zip, const Visitor& visit) {
    unz_global_info info{};
    if (unzGetGlobalInfo(zip, &info) != UNZ_OK) return false;
    for (uLong index = 0; index < info.number_entry; ++index) {
        if ((index == 0 ? unzGoToFirstFile(zip) : unzGoToNextFile(zip)) != UNZ_OK) return false;
        const auto name = currentName(zip);
        if (!name || !visit(*name)) return false;
    }
    return true;
}

bool copyCurrentEntry(unzFile zip, const std::string& folder, const std::string& name) {
    if (unzOpenCurrentFile(zip) != UNZ_OK) return false;
    OutputFile file(joinPath(folder, kUnfinishedEntry));
    std::vector<char> block(kBlockSize);
    int count = 0;
    bool written = file.isOpen();
    while (written && (count = unzReadCurrentFile(zip, block.data(), kBlockSize)) > 0)
        written = file.write({block.data(), static_cast<std::size_t>(count)});

    const int checksumResult = unzCloseCurrentFile(zip);
    if (const int error = count < 0 ? count : checksumResult; error != UNZ_OK) {
        engine::logWarning("can not read zip file %s, error code is %d", name.c_str(), error);
        return false;
    }
    return written && file.keepAs(joinPath(folder, name));
}

bool unpackCurrentEntry(unzFile zip, const std::string& folder, const std::string& name) {
    if (!name.ends_with('/')) return copyCurrentEntry(zip, folder, name);
    if (CommonFunc::createDirectory(joinPath(folder, name))) return true;
    engine::logWarning("can not create directory %s", name.c_str());
    return false;
}

}  // namespace

bool isAllowedPath(std::string_view path) {
    // "./name" would make the folder itself one of the update's folders, which a full update deletes.
    const bool namesOwnFolder = ("/" + std::string(path) + "/").find("/./") != std::string::npos;
    const bool isReserved = std::ranges::count(kReservedNames, path.substr(0, path.find('/'))) > 0;
    return path.size() <= kLongestPath && engine::files::isSafeRelativePath(path) && !namesOwnFolder &&
           !isReserved;
}

bool unpack(const std::string& archivePath, const std::string& folder) {
    const std::unique_ptr<void, decltype(&unzClose)> zip(unzOpen(archivePath.c_str()), unzClose);
    if (!zip) {
        engine::logWarning("can not open downloaded zip file");
        return false;
    }
    if (!forEachEntry(zip.get(), isAllowedPath)) {
        engine::logWarning("%s is damaged, or names a path that is not allowed", archivePath.c_str());
        return false;
    }
    const auto unpackEntry = [&](const std::string& name) {
        return unpackCurrentEntry(zip.get(), folder, name);
    };
    if (!forEachEntry(zip.get(), unpackEntry)) return false;
    engine::logInfo("end uncompressing");
    return true;
}

}  // namespace archive
