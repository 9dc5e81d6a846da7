/*
 * Turns the command line into settings, plans the package's jobs from them and runs the plan. The
 * environment may replace the cache folder after parsing, and the plan is made only once the
 * settings are final. Errors collected by the build and exceptions thrown on the way both go to
 * standard error and give a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "Tools/ContentCompiler/Driver/Build.h"
#include "Tools/ContentCompiler/Package.h"

namespace {

int run(int argc, char** argv) {
    content::Settings settings;
    CLI::App app("Compiles Quillfen's content sources into the game's package.");
    app.add_option("--source", settings.source, "The content folder")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--output", settings.output, "The package folder")->required();
    app.add_option("--cache", settings.cache, "Where results are kept; QUILLFEN_CONTENT_CACHE overrides it")
        ->required();
    app.add_option("--code", settings.code, "The compiler's sources, so that a change to them outdates less");
    app.add_option("--language", settings.language, "The language of the texts")
        ->check(CLI::IsMember({"en", "th"}));
    app.add_option("--version", settings.version, "The game's version");
    app.add_option("--threads", settings.threads, "How many jobs run at once");
    // On a bad option, or after printing the help, this macro returns from run, so nothing is
    // planned or built.
    CLI11_PARSE(app, argc, argv);
    // An empty variable counts as unset. The option stays required even when the variable is set.
    if (const char* shared = std::getenv("QUILLFEN_CONTENT_CACHE"); shared != nullptr && *shared != '\0')
        settings.cache = shared;

    content::Plan plan(settings);
    content::planPackage(plan);
    const content::BuildReport report = content::build(plan);
    for (const std::string& error : report.errors)
        std::cerr << "content error: " << error << '\n';
    if (report.filesWritten > 0)
        std::cout << "content: " << report.jobsRun << " jobs run, " << report.filesWritten
                  << " files written\n";
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "content error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
