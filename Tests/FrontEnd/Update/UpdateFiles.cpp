/*
 * Writes entries to a real zip file in a temporary folder and reads folders back as the same map,
 * so that tests can compare the two directly.
 */
#include "Tests/FrontEnd/Update/UpdateFiles.h"

#include <minizip/zip.h>

#include <filesystem>

#include "Engine/Files/Files.h"
#include "Tests/Support/TemporaryFolder.h"

namespace support {

std::string zipOf(const Entries& entries, bool deflated) {
    const TemporaryFolder folder;
    zipFile zip = zipOpen(folder.path("a.zip").c_str(), APPEND_STATUS_CREATE);
    // The map is sorted, so "d/" is written before "d/a".
    for (const auto& [name, content] : entries) {
        zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr,
                            deflated ? Z_DEFLATED : 0, deflated ? Z_BEST_SPEED : 0);
        zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    return folder.read("a.zip");
}

Entries filesIn(const std::string& folder) {
    Entries found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().filename() == "settings.json") continue;
        // A file that cannot be read appears as empty rather than missing.
        found[entry.path().lexically_relative(folder)] = engine::files::readText(entry.path()).value_or("");
    }
    return found;
}

}  // namespace support
