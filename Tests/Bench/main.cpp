// The benchmark: measures the game's speed and memory on this machine, and prints one "name value" pair a
// line. Each measurement runs in a child process of its own, started from here.

#include <CLI/CLI.hpp>

#include <algorithm>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Tests/Bench/BareWindow.h"
#include "Tests/Bench/Child.h"
#include "Tests/Bench/GamePlay.h"
#include "Tests/Bench/GameStart.h"
#include "Tests/Bench/Samples.h"
#include "Tests/Bench/ServedPlayer.h"
#include "Tests/Bench/ServerCrowd.h"

namespace {

using bench::ChildRun;

// Starts vary with what the system has cached, so each is taken several times and the median counts.
constexpr int kStarts = 3;
// The play child must report every name listed here and below, because measureAll looks them up
// with at(), which throws for a missing one.
const std::vector<std::string> kPlayTargets{"race_cpu_share_p99", "race_frame_vs_fill", "race_draw_calls",
                                            "race_cpu_share_max", "scene_build_ms"};
// Printed after the start's and the memory's figures, so that the first eight keep their places.
const std::vector<std::string> kLaterPlayTargets{"map_cpu_share_max"};

// The medians of one child's runs. They mean something only while succeeded is true, since a
// failed run cuts the series short.
struct StartFigures {
    double firstFrameMilliseconds = 0;
    double peakMebibytes = 0;
    bool succeeded = true;
};

// Runs the named child up to the given number of times, one after another, and stops at the first
// failure.
StartFigures measureStarts(const std::string& child, int times) {
    bench::Samples frames, peaks;
    StartFigures figures;
    for (int i = 0; i < times; ++i) {
        const ChildRun run = bench::runChild({"--child", child});
        // A child that ran well but reported no first frame also counts as failed, which keeps the
        // at() below from throwing.
        figures.succeeded = figures.succeeded && run.succeeded && run.figures.contains("first_frame_ms");
        if (!figures.succeeded) break;
        frames.add(run.figures.at("first_frame_ms"));
        peaks.add(run.peakMebibytes);
    }
    figures.firstFrameMilliseconds = frames.median();
    figures.peakMebibytes = peaks.median();
    return figures;
}

void print(const std::string& name, double value) {
    std::printf("%s %.3f\n", name.c_str(), value);
}

int measureAll(bool isShort) {
    const int starts = isShort ? 1 : kStarts;
    // The four measurements run in turn, and a failed one does not stop the rest, so the message
    // below can tell the state of each.
    const StartFigures bare = measureStarts("bare", starts);
    const StartFigures game = measureStarts("start", starts);
    const ChildRun play = bench::runChild({"--child", isShort ? "play-short" : "play"});
    const ChildRun server = bench::runChild({"--child", isShort ? "server-short" : "server"});
    // Nothing has gone to the standard output yet, so a failure leaves no partial list of figures
    // there.
    if (!bare.succeeded || !game.succeeded || !play.succeeded || !server.succeeded) {
        std::fprintf(stderr,
                     "quillfen-bench: a measurement failed (bare window %s, start %s, play %s, server %s)\n",
                     bare.succeeded ? "ran" : "failed", game.succeeded ? "ran" : "failed",
                     play.succeeded ? "ran" : "failed", server.succeeded ? "ran" : "failed");
        return EXIT_FAILURE;
    }

    // The targets' figures first, in a fixed order, then those that explain them.
    const auto& figures = play.figures;
    for (const std::string& name : kPlayTargets)
        print(name, figures.at(name));
    // Dividing by the bare window's time takes out much of the machine's own speed: 300 ms against
    // 100 ms prints 3.000.
    print("first_frame_vs_bare", game.firstFrameMilliseconds / bare.firstFrameMilliseconds);
    // The game's peak is the higher of playing and starting. With 180 MiB in play, 150 at the
    // start and 60 for the bare window, this prints 120.000.
    print("memory_over_bare_mib", std::max(play.peakMebibytes, game.peakMebibytes) - bare.peakMebibytes);
    print("memory_growth_mib", figures.at("memory_growth_mib"));
    for (const std::string& name : kLaterPlayTargets)
        print(name, figures.at(name));

    print("first_frame_ms", game.firstFrameMilliseconds);
    print("bare_first_frame_ms", bare.firstFrameMilliseconds);
    print("peak_mib", std::max(play.peakMebibytes, game.peakMebibytes));
    print("start_peak_mib", game.peakMebibytes);
    print("bare_peak_mib", bare.peakMebibytes);
    // Prints what else the play child reported, leaving out the names already printed above so
    // that none comes twice.
    for (const auto& [name, value] : figures) {
        if (std::ranges::count(kPlayTargets, name) == 0 && std::ranges::count(kLaterPlayTargets, name) == 0 &&
            name != "memory_growth_mib")
            print(name, value);
    }
    for (const auto& [name, value] : server.figures)
        print(name, value);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Measures the game's speed and memory, and prints one \"name value\" pair a line."};
    bool isShort = false;
    app.add_flag("--short", isShort, "Runs each measurement briefly, to show that every figure comes out");
    std::string child;
    // The empty group hides an option from the help text. The check refuses unknown names while
    // parsing, so a new child needs its name both here and in the chain below; with the name only
    // here, it would fall through to measureAll and start the whole benchmark again.
    app.add_option("--child", child)
        ->group("")
        ->check(CLI::IsMember({"bare", "start", "play", "play-short", "play-race", "prepare-player", "server",
                               "server-short", "prepare-crowd"}));
    std::string serverFolder;
    app.add_option("--server-folder", serverFolder)->group("");
    int players = 0;
    app.add_option("--players", players)->group("");
    int reportDescriptor = -1;
    app.add_option("--report-to", reportDescriptor)->group("");
    std::int64_t startedAt = 0;
    app.add_option("--started-at", startedAt)->group("");
    CLI11_PARSE(app, argc, argv);

    // Zero stands for no given start. Counting then begins here, after the arguments are parsed,
    // and leaves out the time the process took to get this far.
    if (startedAt == 0) startedAt = bench::steadyNanoseconds();
    // Has to come before the child bodies below, which return straight out of main. Any negative
    // descriptor means that none was given.
    if (reportDescriptor >= 0) bench::reportTo(reportDescriptor);
    if (child == "bare") return bench::showBareWindow(startedAt);
    if (child == "start") return bench::startGame(startedAt);
    if (child == "play") return bench::playGame({});
    if (child == "play-short") return bench::playGame({.isShort = true});
    if (child == "play-race") return bench::playGame({.isRaceOnly = true});
    if (child == "prepare-player") return bench::preparePlayer(serverFolder);
    if (child == "server" || child == "server-short") return bench::measureServer(child == "server-short");
    if (child == "prepare-crowd") return bench::prepareCrowd(serverFolder, players);
    // Reached when no child was named, which makes this process the one that starts the others.
    // The short flag matters only here, as the children have short names of their own.
    return measureAll(isShort);
}
