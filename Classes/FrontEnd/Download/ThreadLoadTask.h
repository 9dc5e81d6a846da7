#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Base/Object.h"
#include "FrontEnd/Download/TaskOutcome.h"

class ThreadLoader;

/// One download of a `ThreadLoader`, with the joining and unpacking that follow it.
///
/// It belongs to the worker's thread until the delegate has been told of its end. Only its percentage and
/// its attached objects are for the main thread at any time.
class ThreadLoadTask {
public:
    enum class Status { Waiting = 0, Done = 2, Failed = 3 };

    struct Order {
        std::string url;
        std::string checksum;  ///< kept, but not checked
        std::string storagePath;
        bool toMemory = false;
        bool unpacks = true;  ///< if the address is that of a ".zip"; into the writable directory
        bool joins = false;   ///< this is the last part of a package, which is then joined and unpacked
    };

    /// The name under which the archive of the process's n-th unpacking task is saved for a moment.
    static std::string temporaryArchiveName(int number);

    ThreadLoadTask(ThreadLoader& owner, Order order);

    void appendObj(engine::Object* object) { attached_.emplace_back(object); }
    int getAppendCount() const { return static_cast<int>(attached_.size()); }
    /// Null when out of range.
    engine::Object* getAppendAtIndex(int index) const;

    /// The answer of a download to memory.
    const std::string& getLoadString() const { return answer_; }
    const std::string& getStoragePath() const { return order_.storagePath; }
    const std::string& getFileURL() const { return order_.url; }
    const std::string& getUnZipFolder() const;
    int getPercent() const { return percent_; }
    Status getStatus() const { return status_; }
    /// Why it failed, once it has.
    TaskOutcome getOutcome() const { return outcome_; }
    bool isRunOfEnd() const { return status_ != Status::Waiting; }

    /// Does all the work, on the worker's thread. True when it succeeded.
    bool blockPerform();

private:
    TaskOutcome perform();
    bool unpacksAlone() const;
    /// Makes the folder of the file to save, and gives that file's path.
    std::string initLoad() const;
    bool downloadToMemory();
    TaskOutcome downloadToFile(const std::string& path);
    TaskOutcome joinAndUnpack() const;
    TaskOutcome unpackAndDelete(const std::string& path) const;
    bool reportProgress(std::int64_t received, std::int64_t total);
    std::string fileName() const;

    static inline std::atomic<int> sharedTampNum = 0;

    ThreadLoader& owner_;
    Order order_;
    std::vector<engine::Ref<engine::Object>> attached_;
    std::string answer_;
    std::int64_t bytes_ = 0;
    std::atomic<int> percent_ = 0;
    std::atomic<TaskOutcome> outcome_ = TaskOutcome::Done;
    std::atomic<Status> status_ = Status::Waiting;
};
