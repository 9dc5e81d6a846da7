#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

/// The file table of one folder of the update server: the files that it installs, and the packages in which
/// they come.
struct LoadListTatble {
    struct File {
        std::string path;  ///< below the writable directory
        std::string text;  ///< kept, but not interpreted
    };

    struct Package {
        int mebibytes = 0;
        int partCount = 0;
    };

    std::string version;
    bool incremental = false;  ///< it holds only what has changed since the version before
    std::vector<File> files;
    std::vector<Package> packages;

    /// Its name in the language's folder on the server.
    std::string folder() const { return incremental ? "update" + version : "update"; }

    /// Takes the files and packages from the bytes of a "FileTable.ck". False, with none taken, when that is
    /// damaged or names a path that is not allowed.
    bool parse(const std::string& bytes);

    /// The folders of the writable directory in which the files lie.
    std::set<std::string> topFolders() const;
    std::int64_t neededMebibytes() const;
    /// What those of the files take up that are there already, in whole MiB.
    std::int64_t installedMebibytes() const;
    /// Logs the first file that is missing from the writable directory.
    bool isInstalled() const;
};
