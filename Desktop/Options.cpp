/*
 * Builds the parser anew for each call, lets it write straight into the returned options, and
 * turns a parse that ends early into an exit code instead of an exception.
 */
#include "Desktop/Options.h"

#include <CLI/CLI.hpp>

#include "BuildSettings.h"

namespace desktop {
namespace {

constexpr int kUsageError = 2;

// As a CLI11 check, an empty result accepts the value and any other text becomes the complaint.
std::string complainUnlessWebAddress(const std::string& address) {
    return address.starts_with("http://") || address.starts_with("https://")
               ? ""
               : "must begin with http:// or https://";
}

}  // namespace

Options Options::parse(int argc, const char* const* argv) {
    Options options;
    CLI::App parser("Quillfen: link the pieces to drive your kart.", "quillfen");
    parser.set_version_flag("--version", std::string("Quillfen ") + settings::kVersion);
    parser
        .add_option("--data-dir", options.dataDirectory,
                    "The folder for saves, settings and the log (default: $XDG_DATA_HOME/quillfen)")
        ->type_name("DIR");
    parser
        .add_option("--update-address", options.updateAddress,
                    "The update server to use instead of a local one")
        ->type_name("URL")
        ->check(complainUnlessWebAddress);
    parser.failure_message([](const CLI::App*, const CLI::Error& error) {
        return std::string("quillfen: ") + error.what() + " (see --help)\n";
    });

    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version requests also arrive as exceptions; `exit` prints their text and gives
        // 0. Its other codes all become 2.
        options.exitCode = parser.exit(error) == 0 ? EXIT_SUCCESS : kUsageError;
    }
    return options;
}

}  // namespace desktop
