#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ZQLib/OtherUtil/Ticker.h"

namespace desktop {

/// Runs the Java side (Desktop/java) inside this process, from its start until the object ends.
///
/// The virtual machine starts on a thread of its own, so that the caller can go on meanwhile; once the start
/// is awaited, the Java side runs what it has posted for the main thread in the next frame. The virtual
/// machine itself stays until the process ends.
class JavaSide {
public:
    struct Options {
        /// Searched after the package's own archive.
        std::string extraClassPath;
        std::vector<std::string> machineOptions;
        /// Runs when the virtual machine fails so badly that it ends the process, at once when the start is
        /// awaited and just before the process ends. Not run when the object ends without awaiting it.
        void (*onFatalFailure)() = nullptr;
    };

    JavaSide();
    JavaSide(const JavaSide&) = delete;
    JavaSide& operator=(const JavaSide&) = delete;
    /// Waits for a start still under way.
    ~JavaSide();

    /// Set the writable directory first. Returns at once; call it only once.
    void startAside(Options options);
    /// Waits for `startAside` to finish, on the main thread. False when it failed; the reason is logged.
    bool awaitStart();
    /// Both at once.
    bool start(Options options);

private:
    struct Starting;

    class PostedTasks;

    std::unique_ptr<Starting> starting_;
    std::unique_ptr<PostedTasks> posted_;
    zqLib::Ticker frames_;
    bool started_ = false;
};

}  // namespace desktop
