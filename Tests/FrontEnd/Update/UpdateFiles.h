#pragma once

#include <map>
#include <string>

namespace support {

/// Path to content. The path of a folder ends in "/".
using Entries = std::map<std::string, std::string>;

/// Uncompressed unless asked, so that a test can find a file's bytes in it.
std::string zipOf(const Entries& entries, bool deflated = false);

/// The files below a folder, but for the stored settings.
Entries filesIn(const std::string& folder);

}  // namespace support
