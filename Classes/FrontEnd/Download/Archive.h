#pragma once

#include <string>
#include <string_view>

/// The zip archives in which updates arrive.
namespace archive {

/// Whether an update may name this path: it leads to something below the folder that it is joined to, is
/// not over-long, and leaves the player's account and progress alone.
bool isAllowedPath(std::string_view path);

/// Unpacks every entry into the folder. An archive with a path that is not allowed is refused whole, and a
/// file is replaced only by one that is complete and has the right checksum. The reason for a failure is
/// logged.
bool unpack(const std::string& archivePath, const std::string& folder);

}  // namespace archive
