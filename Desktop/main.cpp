/*
 * Runs the game unless parsing the command line has already settled the exit code.
 */
#include "Desktop/Game.h"
#include "Desktop/Options.h"

int main(int argc, char** argv) {
    const auto options = desktop::Options::parse(argc, argv);
    if (options.exitCode) return *options.exitCode;
    return desktop::runGame(options);
}
