#include "FrontEnd/Download/Archive.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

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

using Sink = std::function<bool(std::string_view block)>;

struct Inflated {
    TaskOutcome outcome;
    std::int64_t bytes = 0;
};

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

/// An entry that could not be reached fails the archive, with no more particular reason.
TaskOutcome failedUnlessKnown(TaskOutcome outcome) {
    return outcome == TaskOutcome::Done ? TaskOutcome::Failed : outcome;
}

/// Hands the sink the entry's bytes as they are inflated, and stops before the one beyond `most`.
Inflated inflateCurrentEntry(unzFile zip, const std::string& name, std::int64_t most, const Sink& sink) {
    if (unzOpenCurrentFile(zip) != UNZ_OK) return {TaskOutcome::Failed};
    std::vector<char> block(kBlockSize);
    Inflated inflated{TaskOutcome::Done};
    int count = 0;
    while (inflated.outcome == TaskOutcome::Done &&
           (count = unzReadCurrentFile(zip, block.data(), kBlockSize)) > 0) {
        inflated.bytes += count;
        if (inflated.bytes > most)
            inflated.outcome = TaskOutcome::TooLarge;
        else if (!sink({block.data(), static_cast<std::size_t>(count)}))
            inflated.outcome = TaskOutcome::Failed;
    }

    // Only an entry that was read to its end has its checksum tested.
    const int checksumResult = unzCloseCurrentFile(zip);
    if (inflated.outcome != TaskOutcome::Done) return inflated;
    if (const int error = count < 0 ? count : checksumResult; error != UNZ_OK) {
        engine::logWarning("can not read zip file %s, error code is %d", name.c_str(), error);
        inflated.outcome = TaskOutcome::Failed;
    }
    return inflated;
}

/// Inflates every entry without keeping it, to learn whether the whole archive may be unpacked.
TaskOutcome measure(unzFile zip, const Ledger& ledger) {
    const Sink discard = [](std::string_view) { return true; };
    std::int64_t total = 0;
    TaskOutcome outcome = TaskOutcome::Done;
    const bool reachedAll = forEachEntry(zip, [&](const std::string& name) {
        if (name.ends_with('/')) return true;
        const std::int64_t most = std::min(ledger.limits().entryBytes, ledger.bytesLeft() - total);
        const Inflated entry = inflateCurrentEntry(zip, name, most, discard);
        total += entry.bytes;
        outcome = entry.outcome;
        if (outcome == TaskOutcome::TooLarge)
            engine::logWarning("%s would unpack beyond what one update may", name.c_str());
        return outcome == TaskOutcome::Done;
    });
    return reachedAll ? outcome : failedUnlessKnown(outcome);
}

TaskOutcome copyCurrentEntry(unzFile zip, const std::string& folder, const std::string& name,
                             Ledger& ledger) {
    OutputFile file(joinPath(folder, kUnfinishedEntry));
    if (!file.isOpen()) return file.failure();
    const Inflated entry = inflateCurrentEntry(zip, name, ledger.limits().entryBytes,
                                               std::bind_front(&OutputFile::write, &file));
    // Whether the file could not be written, and why; or the entry not read.
    if (entry.outcome == TaskOutcome::Failed) return file.failure();
    if (entry.outcome != TaskOutcome::Done) return entry.outcome;

    const std::string path = joinPath(folder, name);
    std::error_code unknown;
    const bool replaces = std::filesystem::exists(path, unknown) || unknown;
    if (!file.keepAs(path)) return file.failure();
    ledger.addFile(path, entry.bytes, replaces);
    return TaskOutcome::Done;
}

TaskOutcome makeFolder(const std::string& folder, const std::string& name, Ledger& ledger) {
    const std::string path = joinPath(folder, name);
    std::error_code ignored;
    const bool isNew = !std::filesystem::is_directory(path, ignored);
    if (!CommonFunc::createDirectory(path)) {
        const int error = errno;
        engine::logWarning("can not create directory %s", name.c_str());
        return writeFailure(error);
    }
    if (isNew) ledger.addFolder(path);
    return TaskOutcome::Done;
}

}  // namespace

void Ledger::addFile(std::string path, std::int64_t bytes, bool replaced) {
    bytes_ += bytes;
    if (!replaced) files_.push_back(std::move(path));
}

void Ledger::addFolder(std::string path) {
    folders_.push_back(std::move(path));
}

void Ledger::undo() {
    std::error_code ignored;
    for (const std::string& file : files_)
        std::filesystem::remove(file, ignored);
    // The deepest were made last. Removing a folder fails while it holds something.
    for (auto folder = folders_.rbegin(); folder != folders_.rend(); ++folder)
        std::filesystem::remove(*folder, ignored);
    engine::files::purgeCache();
    clear();
}

void Ledger::clear() {
    bytes_ = 0;
    files_.clear();
    folders_.clear();
}

bool isAllowedPath(std::string_view path) {
    // "./name" would make the folder itself one of the update's folders, which a full update deletes.
    const bool namesOwnFolder = ("/" + std::string(path) + "/").find("/./") != std::string::npos;
    const bool isReserved = std::ranges::count(kReservedNames, path.substr(0, path.find('/'))) > 0;
    return path.size() <= kLongestPath && engine::files::isSafeRelativePath(path) && !namesOwnFolder &&
           !isReserved;
}

TaskOutcome unpack(const std::string& archivePath, const std::string& folder, Ledger& ledger) {
    const std::unique_ptr<void, decltype(&unzClose)> zip(unzOpen(archivePath.c_str()), unzClose);
    if (!zip) {
        engine::logWarning("can not open downloaded zip file");
        return TaskOutcome::Failed;
    }
    if (!forEachEntry(zip.get(), isAllowedPath)) {
        engine::logWarning("%s is damaged, or names a path that is not allowed", archivePath.c_str());
        return TaskOutcome::Failed;
    }
    if (const TaskOutcome measured = measure(zip.get(), ledger); measured != TaskOutcome::Done)
        return measured;

    TaskOutcome outcome = TaskOutcome::Done;
    const bool reachedAll = forEachEntry(zip.get(), [&](const std::string& name) {
        outcome = name.ends_with('/') ? makeFolder(folder, name, ledger)
                                      : copyCurrentEntry(zip.get(), folder, name, ledger);
        return outcome == TaskOutcome::Done;
    });
    if (!reachedAll) outcome = failedUnlessKnown(outcome);
    if (outcome == TaskOutcome::Done) engine::logInfo("end uncompressing");
    return outcome;
}

TaskOutcome unpack(const std::string& archivePath, const std::string& folder) {
    Ledger ledger;
    return unpack(archivePath, folder, ledger);
}

}  // namespace archive
