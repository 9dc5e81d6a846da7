#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

/// Finding, reading and saving files. Needs no director or window, and may be called from any thread.
///
/// A relative name is looked for in the search paths (at first only the writable directory) and then in the
/// package, file by file, so one downloaded file shadows its packaged copy and leaves its neighbours alone.
namespace engine::files {

using Bytes = std::vector<std::uint8_t>;

/// Ends in "/". Until one is set, it is a path below which nothing can be read or created.
std::string writableDirectory();

/// Creates the directory and makes it the only search path. False, with nothing changed, if it cannot be
/// written.
bool setWritableDirectory(const std::string& directory);

/// The user's folder for this program under $XDG_DATA_HOME or ~/.local/share; empty when there is no home.
std::string userDataDirectory();

/// The folder of the running program. Ends in "/".
std::string executableDirectory();

/// The compiled content: "../share/quillfen/" from the executable unless another was set. Ends in "/".
std::string packageDirectory();
void setPackageDirectory(const std::string& directory);

/// The folders searched before the package, in order.
std::vector<std::string> searchPaths();
void setSearchPaths(const std::vector<std::string>& directories);

/// The absolute path of the file that `name` stands for. An absolute path, a missing file and a folder come
/// back unchanged; a name joined to such a folder is therefore still resolved on its own.
std::string fullPath(const std::string& name);

/// The name of a file that lies in the same folder as another.
std::string beside(const std::string& neighbour, const std::string& name);

/// Forgets where names were found. Call it after adding files that shadow others.
void purgeCache();

/// Whether `name` resolves to a regular file. Logs nothing.
bool exists(const std::string& name);

/// Like fullPath, for a file that ought to be there: a missing one is logged and gives nothing.
std::optional<std::string> require(const std::string& name);

/// The whole file. A missing or unreadable one is logged and gives nothing.
std::optional<Bytes> read(const std::string& name);
std::optional<std::string> readText(const std::string& name);

/// What a saved file must outlast. Waiting for the disk can take a good part of a second while the system
/// writes much else, so a file that only spares work, and can be made again, outlasts a crash of the game
/// only.
enum class Durability { PowerCut, Crash };

/// Replaces a file so that a crash at any moment leaves the old or the new content whole; by default a power
/// cut does too. A relative path lies in the writable directory; missing folders are made. Only the user can
/// read the file. A failure is logged.
bool saveAtomically(const std::string& path, std::span<const std::uint8_t> content,
                    Durability durability = Durability::PowerCut);
bool saveAtomically(const std::string& path, std::string_view content,
                    Durability durability = Durability::PowerCut);

/// Why the latest save on this thread failed: the file, as an absolute path, and the system's error. Nothing
/// when it succeeded.
struct SaveFailure {
    std::string path;
    std::error_code error;

    /// The disk, or the user's share of it, is full.
    bool isNoSpace() const;
};
std::optional<SaveFailure> lastSaveFailure();

/// Deletes what saves that were cut short have left anywhere in the writable directory. For start-up, when
/// no save is under way.
void removeUnfinishedSaves();

/// What a damaged file that is set aside has added to its name.
inline constexpr std::string_view kDamagedMark = "corrupt";

/// Where a file, given by its absolute path, is set aside: beside it, with a dot and the mark added (a
/// damaged one's by default), and a number after that when such a file is there already.
std::string asideName(const std::string& path, std::string_view mark = kDamagedMark);

/// Renames a damaged file or folder, given by its absolute path, so that a fresh one does not overwrite it.
/// Gives its new path, or nothing when it could not be renamed.
std::optional<std::string> setAside(const std::string& path);

/// Whether a path from outside stays below the folder it is joined to: not empty, not absolute, and without
/// "..", backslashes or control characters.
bool isSafeRelativePath(std::string_view path);

}  // namespace engine::files
