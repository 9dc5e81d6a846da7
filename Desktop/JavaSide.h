#pragma once

#include <string>
#include <vector>

#include "ZQLib/OtherUtil/Ticker.h"

namespace desktop {

/// Runs the Java side (Desktop/java) inside this process, from `start` until the object ends.
///
/// Once a frame it runs what Java has posted for the main thread. The virtual machine itself stays until the
/// process ends.
class JavaSide {
public:
    struct Options {
        /// Searched after the package's own archive.
        std::string extraClassPath;
        std::vector<std::string> machineOptions;
        /// See `engine::java::start`.
        void (*onFatalFailure)() = nullptr;
    };

    JavaSide() = default;
    JavaSide(const JavaSide&) = delete;
    JavaSide& operator=(const JavaSide&) = delete;
    ~JavaSide();

    /// Set the writable directory first. The reason for a failure is logged.
    bool start(const Options& options);

private:
    zqLib::Ticker frames_;
    bool started_ = false;
};

}  // namespace desktop
