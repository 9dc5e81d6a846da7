#pragma once

#include <optional>
#include <string>

namespace desktop {

/// What the command line asks for.
struct Options {
    std::string dataDirectory;  ///< empty for the user's own
    std::string updateAddress;  ///< empty for the local server

    /// Set when the program is to end at once: the help, the version or a complaint has been printed.
    std::optional<int> exitCode;

    static Options parse(int argc, const char* const* argv);
};

}  // namespace desktop
