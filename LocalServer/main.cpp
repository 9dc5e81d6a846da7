/*
 * Runs the update server and the game server as one program. The command line is parsed into
 * `Options`, then `serve` builds the server, prints its update address for whoever started it and
 * stays in the game port's loop. Errors travel as exceptions up to `main`, which turns them into a
 * line on standard error and an exit code.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "BuildSettings.h"
#include "Engine/Base/AutoreleasePool.h"
#include "Engine/Files/Files.h"
#include "Engine/Files/LogFile.h"
#include "LocalServer/Server.h"
#include "LocalServer/ServerError.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kHighestPort = 65535;

// The initial values hold for options that are not given. An empty folder asks for the default
// one.
struct Options {
    std::string dataDirectory;
    int port = 8080;
    bool endsWithInput = false;
};

// The parser keeps references to the fields of `options` and writes to them while parsing, so
// `options` must live until then.
void describe(CLI::App& parser, Options& options) {
    parser.set_version_flag("--version", std::string("Quillfen server ") + settings::kVersion);
    parser
        .add_option("--data-dir", options.dataDirectory,
                    "The folder for the database and the log (default: $XDG_DATA_HOME/quillfen/server)")
        ->type_name("DIR");
    parser.add_option("--port", options.port, "The update server's port; 0 picks a free one (default: 8080)")
        ->check(CLI::Range(0, kHighestPort));
    parser.add_flag("--end-with-input", options.endsWithInput,
                    "End when standard input, a pipe, is closed; this is how the game ties it to itself");
    parser.failure_message([](const CLI::App*, const CLI::Error& error) {
        return std::string("quillfen-server: ") + error.what() + " (see --help)\n";
    });
}

std::string dataFolder(const Options& options) {
    if (!options.dataDirectory.empty()) return options.dataDirectory;
    const std::string gameFolder = engine::files::userDataDirectory();
    if (gameFolder.empty())
        throw localserver::ServerError("there is no home folder; name one with --data-dir");
    return std::filesystem::path(gameFolder) / "server";
}

// The order of the locals matters: the pool is made first and so is released last, after the log
// and the server.
void serve(const Options& options) {
    const engine::AutoreleasePool pool;
    const std::string folder = dataFolder(options);
    localserver::Server server(folder, options.port);
    // Only now is the folder ours, and its old log ours to replace.
    const engine::LogFile log(std::filesystem::absolute(folder) / "server.log");

    std::printf("update address: %s\n", server.updates.address().c_str());
    // Standard output is buffered when it is a pipe, so without this a waiting reader would not
    // get the address while the server runs.
    std::fflush(stdout);
    server.gamePort.run(options.endsWithInput ? std::optional(STDIN_FILENO) : std::nullopt);
}

}  // namespace

int main(int argc, char** argv) {
    // Writing to a closed pipe or socket then fails with an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        Options options;
        CLI::App parser("The local game and update server of Quillfen.", "quillfen-server");
        describe(parser, options);
        try {
            parser.parse(argc, argv);
        } catch (const CLI::ParseError& error) {
            // Help and version requests also arrive as a `ParseError`, but `exit` prints them and
            // returns 0. Its other codes all become 2, which sets a wrong command line apart from
            // the 1 of a failed run.
            return parser.exit(error) == 0 ? EXIT_SUCCESS : kUsageError;
        }
        serve(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillfen-server: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
