#pragma once

#include <map>
#include <string>

namespace localserver {

/// The resource update that the server offers: the tables and texts of the installed package.
///
/// Art and sound stay out, which keeps a first start quick; they can never be stale, since the game reads
/// them from the package itself.
struct UpdatePackage {
    /// Follows from the content alone, so it moves with every change, even if the database has been deleted.
    std::string dataVersion;
    /// The file table and the parts of the archive, by their names in the update folder.
    std::map<std::string, std::string> files;

    /// Packs the folder "data" of a package. Throws `ServerError` when it cannot be read.
    static UpdatePackage of(const std::string& packageDirectory);
};

}  // namespace localserver
