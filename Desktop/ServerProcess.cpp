/*
 * Runs the server as a child joined by two pipes: one feeds its input and is held open as a
 * lifeline, the other carries its output until the first line. That line decides the start: an
 * address makes the server ready, and anything else ends it and becomes an `Error`. `end` undoes
 * whatever `start` has set up so far, so failed starts, restarts and the destructor share it.
 */
#include "Desktop/ServerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "Engine/Files/Files.h"

namespace desktop {
namespace {

constexpr std::string_view kReady = "update address: ";
constexpr std::string_view kComplaint = "quillfen-server: ";
constexpr int kLongestSilenceMilliseconds = 60'000;

/// Closes the ends that nobody has taken.
struct Pipe {
    // Close-on-exec keeps these descriptors out of the child, which gets only the copies made in
    // `spawn`. If it inherited the write end of its own input, it would never see that input end.
    Pipe() {
        if (::pipe2(ends.data(), O_CLOEXEC) != 0)
            throw ServerProcess::Error("cannot start the local server: " +
                                       std::generic_category().message(errno));
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe() {
        for (const int end : ends) {
            if (end >= 0) ::close(end);
        }
    }

    int readEnd() const { return ends[0]; }
    int writeEnd() const { return ends[1]; }
    int takeReadEnd() { return std::exchange(ends[0], -1); }
    int takeWriteEnd() { return std::exchange(ends[1], -1); }

    std::array<int, 2> ends{-1, -1};
};

// `command` is taken by value because `arguments` points into its strings, which must be writable
// and outlive the call.
pid_t spawn(std::vector<std::string> command, int input, int output) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    pid_t child = 0;
    const int error = ::posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw ServerProcess::Error("cannot start " + command[0] + ": " +
                                   std::generic_category().message(error));
    return child;
}

/// Empty when the writer ends, or falls silent, before the line does.
std::string readLine(int descriptor) {
    std::string line;
    // The limit is on each wait for a byte, not on the whole line, so a slow but steady writer can
    // take longer than a minute.
    pollfd waiting{.fd = descriptor, .events = POLLIN};
    char next = 0;
    while (TEMP_FAILURE_RETRY(::poll(&waiting, 1, kLongestSilenceMilliseconds)) > 0 &&
           TEMP_FAILURE_RETRY(::read(descriptor, &next, 1)) == 1) {
        if (next == '\n') return line;
        line += next;
    }
    return {};
}

}  // namespace

ServerProcess::ServerProcess(std::string dataFolder)
    : ServerProcess(std::move(dataFolder), WithoutWaiting{}) {
    awaitReady();
}

ServerProcess::ServerProcess(std::string dataFolder, WithoutWaiting) : dataFolder_(std::move(dataFolder)) {
    start();
}

bool ServerProcess::restartIfEnded() {
    // No child is left after a failed restart, so the next call goes straight to a new start.
    if (child_ > 0) {
        if (TEMP_FAILURE_RETRY(::waitpid(child_, nullptr, WNOHANG)) != child_) return false;
        // Reaped, so its number may soon belong to another process.
        child_ = 0;
        end();
        // `end` reads an empty address as "never became ready"; a stale one would make it wait for
        // an unready server without killing it.
        updateAddress_.clear();
    }
    start();
    awaitReady();
    return true;
}

void ServerProcess::start() {
    Pipe input;
    Pipe output;
    child_ = spawn({engine::files::executableDirectory() + "quillfen-server", "--data-dir", dataFolder_,
                    "--port", "0", "--end-with-input"},
                   input.readEnd(), output.writeEnd());
    lifeline_ = input.takeWriteEnd();
    ::close(output.takeWriteEnd());
    // The write end is closed above because, while the game held it, `readLine` would not see the
    // output end when the server dies.
    readiness_ = output.takeReadEnd();
}

void ServerProcess::awaitReady() {
    if (readiness_ < 0) return;
    const std::string line = readLine(readiness_);
    ::close(std::exchange(readiness_, -1));
    // "quillfen-server: disk full" fails this test and is thrown below as "disk full".
    if (line.starts_with(kReady)) {
        updateAddress_ = line.substr(kReady.size());
        return;
    }
    end();
    if (line.starts_with(kComplaint)) throw Error(line.substr(kComplaint.size()));
    throw Error("the local server did not start" + (line.empty() ? "" : ": " + line));
}

ServerProcess::~ServerProcess() {
    end();
}

void ServerProcess::end() {
    // The lifeline must close before the wait, since its closing is what tells a ready server to
    // end. Each field is reset as it is used, so a second call does nothing.
    if (readiness_ >= 0) ::close(std::exchange(readiness_, -1));
    if (lifeline_ >= 0) ::close(std::exchange(lifeline_, -1));
    if (child_ <= 0) return;
    // A server that never became ready is not watching the pipe.
    if (updateAddress_.empty()) ::kill(child_, SIGKILL);
    TEMP_FAILURE_RETRY(::waitpid(std::exchange(child_, 0), nullptr, 0));
}

}  // namespace desktop
