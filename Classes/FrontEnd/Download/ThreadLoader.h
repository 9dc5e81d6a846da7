#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "FrontEnd/Download/Archive.h"
#include "FrontEnd/Download/ThreadLoadTask.h"

/// Hears how the downloads of a `ThreadLoader` go: on the main thread, one call a frame at the most.
class ThreadLoaderDelegate {
public:
    virtual ~ThreadLoaderDelegate() = default;

    /// A task has failed, and those after it were not tried.
    virtual void onError(int /*code*/) {}
    /// The one call that comes on the worker's thread.
    virtual void onTaskSccessOnThread(ThreadLoadTask* /*task*/, ThreadLoader* /*loader*/) {}
    virtual void onTaskSccess(ThreadLoadTask* /*task*/) {}
    /// Comes before `onError`.
    virtual void onTaskFailed(ThreadLoadTask* /*task*/) {}
    virtual void onProgress(int /*value*/) {}
    virtual void onGetInfo(void* /*data*/) {}
    virtual void onSetInfo(void* /*data*/) {}
    /// Every task has succeeded.
    virtual void onSuccess() {}
};

/// Runs a list of downloads, one after another, on a thread of its own.
///
/// Add the tasks, `start`, wait for `onSuccess` or `onError`, and `reset` before the next list. It may be
/// destroyed at any time: a transfer that is under way is broken off. What one worker unpacks in its life is
/// one update, retries included, and may be only so much: an archive that goes beyond is refused, and the
/// files and folders that the others added before it are deleted again (those that they replaced stay).
class ThreadLoader {
public:
    enum class State { Idle = 0, Running = 1, Done = 2, Failed = 3 };
    /// What `onError` gets.
    static constexpr int kTaskFailed = 2;

    ThreadLoader();
    ThreadLoader(const ThreadLoader&) = delete;
    ThreadLoader& operator=(const ThreadLoader&) = delete;
    ~ThreadLoader();

    // Tasks. Add them only while the thread does not run.
    ThreadLoadTask* addLoad(const std::string& url, const std::string& checksum, bool belowSaveRoot,
                            const std::string& storagePath, bool toMemory, bool unpacks, bool joins);
    ThreadLoadTask* addLoad(const std::string& url, bool unpacks = true, bool joins = false);
    /// The checksum is no `std::string`, because a literal would then be taken for a flag.
    ThreadLoadTask* addLoad(const std::string& url, const char* checksum);
    ThreadLoadTask* addLoadToString(const std::string& url);
    ThreadLoadTask* addLoadTo(const std::string& url, const std::string& storagePath);
    ThreadLoadTask* addLoadTo(const std::string& url, const std::string& checksum,
                              const std::string& storagePath);
    /// Null when out of range.
    ThreadLoadTask* getLoadTask(int index) const;
    int getLoadTaskCount() const { return static_cast<int>(tasks_.size()); }
    /// Moves the save root, which is at first the writable directory, to a folder below that.
    void setSaveAtRelateWritablePath(const std::string& folder);

    // Control.
    /// Does nothing while the thread runs, or after it has ended and before `reset`.
    void start();
    /// Drops the tasks and the messages not yet delivered. False, with nothing done, while the thread runs.
    bool reset();
    /// Breaks off the transfer, and returns when the thread has ended.
    void close();
    /// Returns when the thread has ended by itself.
    void wait();

    /// Why the task failed that stopped the list; Done while none has.
    TaskOutcome getFailure() const;
    /// 0 to 100. It reaches 100 a little before the last task ends.
    int getProgress() const;
    std::int64_t getDownloadedBytes() const { return downloadedBytes_; }
    State getState() const { return state_; }
    void setState(State state) { state_ = state; }
    bool isEnd() const;
    int getErrorCode() const { return errorCode_; }
    void setErrorCode(int code) { errorCode_ = code; }
    ThreadLoaderDelegate* getDelegate() const { return delegate_; }
    void setDelegate(ThreadLoaderDelegate* delegate) { delegate_ = delegate; }
    /// Shows the debug texts in message boxes too.
    void setShowsDebugTexts(bool shows) { showsDebugTexts_ = shows; }
    /// What all workers have done so far, a line for each step.
    static std::string getSysString();

    // Messages to the delegate, from any thread.
    void sendProgressMessage(int value);
    void sendGetMessage(void* data);
    void sendSetMessage(void* data);

    // Files. Folders are made as the umask allows.
    static void fileNameCat(std::string& path, const std::string& part);
    static bool createDirectory(const std::string& path);
    static bool createMutiDirectory(const std::string& path);
    /// Deletes a folder with all that it holds. Gives 0, or -1 when that failed.
    static int remove_directory(const std::string& path);
    /// Deletes a folder or a file.
    static void deleteFullPath(const std::string& path);
    /// Ignores a path that does not lead below the writable directory.
    static void deletePathRelateFromWritablePath(const std::string& path);
    /// 0 when there is no such file.
    static std::int64_t getLocalFileSize(const std::string& path);
    static int getSystemTime();

    // Requests for headers only, which block the caller.
    /// Whether a server answers at that address, with whatever status.
    static bool isConnect(const std::string& url);
    /// -1 when unknown.
    static std::int64_t getRemoteFileSize(const std::string& url);

private:
    friend class ThreadLoadTask;
    class Helper;

    void run();
    bool runTasks();
    void debugText(const std::string& text) const;
    static void note(const std::string& line);

    static inline std::mutex sysStringMutex;
    static inline std::string sysString;

    const std::string writableDirectory_;
    std::string saveRoot_;
    std::vector<std::unique_ptr<ThreadLoadTask>> tasks_;
    archive::Ledger unpacked_;  // the thread's while it runs
    std::unique_ptr<Helper> helper_;
    int errorCode_ = 0;

    std::atomic<ThreadLoaderDelegate*> delegate_ = nullptr;
    std::atomic<State> state_ = State::Idle;
    std::atomic<std::int64_t> downloadedBytes_ = 0;
    std::atomic<bool> showsDebugTexts_ = false;
    std::atomic<bool> threadRuns_ = false;
    std::atomic<bool> cancelled_ = false;
    std::thread thread_;
};
