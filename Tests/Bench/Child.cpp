/*
 * Runs this same program again as a child process and collects the figures it measures. `runChild`
 * gives the child a pipe and the time of its start; within a child, `reportTo` selects the
 * descriptor and `report` writes one line per figure, which the parent parses after the pipe has
 * closed. The clocks that such figures are taken from are here as well.
 */
#include "Tests/Bench/Child.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <sstream>

extern char** environ;

namespace bench {
namespace {

// Figures travel on a descriptor of their own, since the game and the Java machine print to the others.
constexpr int kReportDescriptor = 3;
int reportDescriptor = -1;  // standard output, for a child started by hand
constexpr double kKibibytesPerMebibyte = 1024;
constexpr double kNanosecondsPerMillisecond = 1e6;

std::map<std::string, double> parseFigures(const std::string& text) {
    std::map<std::string, double> figures;
    std::istringstream lines(text);
    std::string name;
    double value = 0;
    // A line is a name without blanks and a number, such as "first_frame_ms 12.5". Reading stops
    // at the first that does not fit, and a repeated name keeps its last value.
    while (lines >> name >> value)
        figures[name] = value;
    return figures;
}

}  // namespace

std::int64_t steadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Processor time of the calling thread alone, so time spent asleep or in other threads does not
// count.
std::int64_t threadNanoseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
    return static_cast<std::int64_t>(now.tv_sec) * kNanosecondsPerSecond + now.tv_nsec;
}

double millisecondsSince(std::int64_t steadyNanoseconds) {
    // The parameter hides the function of the same name, hence the `bench::`.
    return static_cast<double>(bench::steadyNanoseconds() - steadyNanoseconds) / kNanosecondsPerMillisecond;
}

ChildRun runChild(const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    // Neither end passes to a child by itself; the copy made by `adddup2` below does, as it is not
    // closed on exec.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return {};

    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    std::vector<std::string> command{self};
    command.insert(command.end(), arguments.begin(), arguments.end());
    command.emplace_back("--report-to");
    command.push_back(std::to_string(kReportDescriptor));
    command.emplace_back("--started-at");
    // Taken before the spawn, so that the child's figures include the start of its process. The
    // steady clock is the same for all processes on the machine.
    command.push_back(std::to_string(steadyNanoseconds()));
    // These point into the strings of `command`, which must not change from here on.
    std::vector<char*> argv;
    for (std::string& argument : command)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], kReportDescriptor);

    pid_t child = 0;
    const int error = ::posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (error != 0) {
        ::close(pipeEnds[0]);
        return {};
    }

    std::string text;
    char buffer[256];
    // The end comes only when no writing end is left open, which is why the parent has closed its
    // own. Reading before waiting keeps a child from blocking on a full pipe.
    for (ssize_t got; (got = TEMP_FAILURE_RETRY(::read(pipeEnds[0], buffer, sizeof buffer))) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);

    int status = 0;
    rusage usage{};
    // Unlike `waitpid`, this also gives the usage of this one child. Linux counts its peak memory
    // in kibibytes.
    if (TEMP_FAILURE_RETRY(::wait4(child, &status, 0, &usage)) != child) return {};
    return {.figures = parseFigures(text),
            .peakMebibytes = static_cast<double>(usage.ru_maxrss) / kKibibytesPerMebibyte,
            .succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

void reportTo(int descriptor) {
    reportDescriptor = descriptor;
}

void report(const std::string& name, double value) {
    const std::string line = name + " " + std::to_string(value) + "\n";
    if (reportDescriptor < 0 || ::write(reportDescriptor, line.data(), line.size()) < 0)
        std::fputs(line.c_str(), stdout);
}

}  // namespace bench
