#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "FrontEnd/Download/TaskOutcome.h"

/// Joins the parts in which a package is downloaded: "2_5_0.zip" to "2_5_4.zip" become "2.zip".
class MergerZip {
public:
    static std::string archiveName(const std::string& package) { return package + ".zip"; }
    static std::string partName(const std::string& package, int count, int part);

    /// Makes the archive `name` in the folder, and only then deletes its parts. A failure leaves the parts
    /// and no archive.
    static bool merger(const std::string& folder, const std::string& name, int count) {
        return join(folder, name, count) == TaskOutcome::Done;
    }
    /// The same, telling a full disk apart.
    static TaskOutcome join(const std::string& folder, const std::string& name, int count);
    /// Deletes every part and joined archive in the folder, such as those of a version that was given up.
    static void deleteLeftovers(const std::string& folder);
};

/// Runs one `MergerZip::merger` on a thread of its own.
class GameMerger {
public:
    enum class State { Idle = 0, Waiting = 1, Done = 2 };

    /// False unless idle.
    bool addTask(const std::string& folder, const std::string& name, int count);
    State getState() const { return state_; }

private:
    std::atomic<State> state_ = State::Idle;
    std::jthread thread_;
};
