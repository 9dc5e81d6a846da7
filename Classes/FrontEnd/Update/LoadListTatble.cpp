/*
 * Decodes a file table into its files and packages, and answers from them which folders to clear,
 * how much room is needed and whether everything is on disk. Both lists are empty before parse and
 * after a failed one; the sums are then 0 and isInstalled is true, so the answers mean something
 * only once parse has succeeded.
 */
#include "FrontEnd/Update/LoadListTatble.h"

#include <charconv>
#include <limits>

#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"
#include "FrontEnd/Download/Archive.h"
#include "FrontEnd/Download/ThreadLoader.h"
#include "ZQLib/Stream/ZQDataInputStream.h"

namespace {

constexpr int kMebibyte = 1 << 20;
/// In a whole table. Each part becomes a task, so a damaged count must not be believed.
constexpr int kMostParts = 100'000;

/// Numbers are written as decimal texts. Anything but one from 0 to `most` fails the stream.
int readNumber(zqLib::ZQDataInputStream& stream, int most = std::numeric_limits<int>::max()) {
    const std::string text = stream.readUTF();
    int number = -1;
    // Text that is no number, or too large for an int, leaves the -1 in place and so fails the
    // stream below.
    std::from_chars(text.data(), text.data() + text.size(), number);
    if (number >= 0 && number <= most) return number;
    stream.fail();
    return 0;
}

std::string installedPath(const LoadListTatble::File& file) {
    return engine::files::writableDirectory() + file.path;
}

}  // namespace

bool LoadListTatble::parse(const std::string& bytes) {
    files.clear();
    packages.clear();
    zqLib::ZQDataInputStream stream;
    stream.openBytes({bytes.begin(), bytes.end()});

    // The count is not relied on for the length: a failed stream ends the loop, however many
    // entries were announced.
    for (int left = readNumber(stream); left > 0 && !stream.failed(); --left) {
        // Braces evaluate from left to right, so the path is read before the text. The same order
        // holds for the two numbers of a package below.
        files.push_back({stream.readUTF(), stream.readUTF()});
        if (!archive::isAllowedPath(files.back().path)) stream.fail();
    }
    int partsAllowed = kMostParts;
    for (int left = readNumber(stream); left > 0 && !stream.failed(); --left) {
        // The name is used just for the log, but it has to be read to bring the stream to the
        // numbers behind it.
        engine::logInfo("Update package %s", stream.readUTF().c_str());
        packages.push_back({readNumber(stream), readNumber(stream, partsAllowed)});
        // After a package of 99,990 parts, 10 remain, and a next one of 11 fails the stream. A
        // failed read gives 0, so the remainder cannot become negative.
        partsAllowed -= packages.back().partCount;
    }
    if (!stream.failed()) return true;

    engine::logWarning("The file table of %s is damaged, or names a path that is not allowed",
                       folder().c_str());
    files.clear();
    packages.clear();
    return false;
}

std::set<std::string> LoadListTatble::topFolders() const {
    std::set<std::string> folders;
    for (const File& file : files) {
        // "res/img/a.png" gives "res". A file directly in the writable directory adds nothing,
        // since it has no folder to clear.
        if (const auto slash = file.path.find('/'); slash != std::string::npos)
            folders.insert(file.path.substr(0, slash));
    }
    return folders;
}

std::int64_t LoadListTatble::neededMebibytes() const {
    std::int64_t sum = 0;
    for (const Package& package : packages)
        sum += package.mebibytes;
    return sum;
}

std::int64_t LoadListTatble::installedMebibytes() const {
    std::int64_t bytes = 0;
    for (const File& file : files)
        bytes += ThreadLoader::getLocalFileSize(installedPath(file));
    // The bytes are summed before the division; dividing file by file would count each one below 1
    // MiB as 0.
    return bytes / kMebibyte;
}

bool LoadListTatble::isInstalled() const {
    for (std::size_t index = 0; index < files.size(); ++index) {
        // Presence is all that is tested, neither size nor content.
        if (engine::files::exists(installedPath(files[index]))) continue;
        engine::logWarning("檔案不存在%d:%s", static_cast<int>(index), files[index].path.c_str());
        return false;
    }
    return true;
}
