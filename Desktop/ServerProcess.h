#pragma once

#include <sys/types.h>

#include <stdexcept>
#include <string>

namespace desktop {

/// The local server, as a child of the game.
///
/// The child's standard input is a pipe that only the game holds open. The system closes it however the
/// game ends, even when it is killed, and at that the server ends too.
class ServerProcess {
public:
    /// The text is one line for the user.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// Starts "quillfen-server" from the game's own folder, and waits until it is ready. Throws `Error`.
    explicit ServerProcess(std::string dataFolder);
    struct WithoutWaiting {};
    /// The same, but returns while the server gets ready; `awaitReady` waits. Throws `Error`.
    ServerProcess(std::string dataFolder, WithoutWaiting);
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    /// Waits for the server to end.
    ~ServerProcess();

    /// When the server has ended on its own (a crash, a kill), starts it again on the same folder and gives
    /// true. It keeps its game port, so clients find it again; the update address may change. Throws `Error`,
    /// and then tries again at the next call.
    bool restartIfEnded();

    /// Waits until the server is ready, if it is not yet. Throws `Error`, and the server is gone then.
    void awaitReady();

    /// Empty until the server is ready.
    const std::string& updateAddress() const { return updateAddress_; }
    pid_t id() const { return child_; }

private:
    void start();
    void end();

    std::string dataFolder_;
    pid_t child_ = 0;
    int lifeline_ = -1;
    int readiness_ = -1;  // the server's output, until it has said that it is ready
    std::string updateAddress_;
};

}  // namespace desktop
