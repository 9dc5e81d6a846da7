#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FrontEnd/Download/TaskOutcome.h"

/// The zip archives in which updates arrive.
namespace archive {

/// What one file of an update may take once unpacked. The largest file of the game's package is some 1 MiB.
inline constexpr std::int64_t kMostEntryBytes = std::int64_t{32} << 20;
/// What all archives of one update may unpack to together. The whole package is some 35 MiB, and the update
/// that the local server offers 0.05 MiB.
inline constexpr std::int64_t kMostUpdateBytes = std::int64_t{256} << 20;

struct Limits {
    std::int64_t entryBytes = kMostEntryBytes;
    std::int64_t totalBytes = kMostUpdateBytes;
};

/// What the archives of one update have unpacked, and how much more they may.
///
/// Only the bytes that come out of the inflater count: the sizes that an archive states are not believed.
class Ledger {
public:
    explicit Ledger(Limits limits = {}) : limits_(limits) {}

    const Limits& limits() const { return limits_; }
    std::int64_t bytesLeft() const { return limits_.totalBytes - bytes_; }

    /// A file that was unpacked; `replaced` when it took the place of one that was there before.
    void addFile(std::string path, std::int64_t bytes, bool replaced);
    /// A folder that was not there before.
    void addFolder(std::string path);
    /// Deletes the files that the update added, and then the folders, where they are empty; and starts
    /// afresh. A file that took the place of one of the installed version stays, as after any other failed
    /// update: deleting it would lose that file of the installed version as well.
    void undo();
    /// Starts afresh, and leaves what was unpacked.
    void clear();

private:
    Limits limits_;
    std::int64_t bytes_ = 0;
    std::vector<std::string> files_;
    std::vector<std::string> folders_;
};

/// Whether an update may name this path: it leads to something below the folder that it is joined to, is
/// not over-long, and leaves the player's account and progress alone.
bool isAllowedPath(std::string_view path);

/// Unpacks every entry into the folder, and notes it in the ledger.
///
/// An archive with a path that is not allowed, a damaged entry, or more than the ledger allows is refused
/// whole, before anything is written. A file is replaced only by one that is complete. The reason for a
/// failure is logged.
TaskOutcome unpack(const std::string& archivePath, const std::string& folder, Ledger& ledger);
/// The same for an archive that is an update of its own.
TaskOutcome unpack(const std::string& archivePath, const std::string& folder);

}  // namespace archive
