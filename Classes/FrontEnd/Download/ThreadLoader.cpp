/*
 * Works through a list of tasks on one thread and passes the news to the delegate through a queue
 * that the main thread empties, one message a frame. `start` launches `run`, which stops at the
 * first failure, records the state, lowers `threadRuns_` and queues the closing message. The task
 * list has no lock of its own: `addLoad` and `reset`, which change it, refuse to while
 * `threadRuns_` is set. After an end, `start` does nothing until `reset` has made the worker idle
 * again.
 */
#include "FrontEnd/Download/ThreadLoader.h"

#include <algorithm>
#include <deque>
#include <functional>

#include "Engine/App/MessageBox.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"
#include "FrontEnd/Download/Paths.h"
#include "FrontEnd/Download/Transfer.h"
#include "ZQLib/OtherUtil/Ticker.h"

/// Carries calls to the delegate over to the main thread, one in each frame.
class ThreadLoader::Helper {
public:
    using Message = std::function<void(ThreadLoaderDelegate&)>;

    explicit Helper(const ThreadLoader& owner) {
        frames_.start(zqLib::Ticker::kEveryFrame, [this, &owner](float) {
            // `take` has released the lock by the time the message runs, so a delegate may send
            // messages or call `reset` from inside its call. The delegate is looked up at
            // delivery; with none set, the message is lost.
            const Message message = take();
            if (message && owner.getDelegate()) message(*owner.getDelegate());
        });
    }

    void sendMessage(Message message) {
        const std::scoped_lock lock(mutex_);
        messages_.push_back(std::move(message));
    }

    void clear() {
        const std::scoped_lock lock(mutex_);
        messages_.clear();
    }

private:
    // An empty function means that nothing waits.
    Message take() {
        const std::scoped_lock lock(mutex_);
        if (messages_.empty()) return {};
        Message oldest = std::move(messages_.front());
        messages_.pop_front();
        return oldest;
    }

    std::mutex mutex_;
    std::deque<Message> messages_;
    // Declared last and so destroyed first, while the queue and the mutex that its callback uses
    // still exist.
    zqLib::Ticker frames_;
};

ThreadLoader::ThreadLoader()
    : writableDirectory_(engine::files::writableDirectory()),
      saveRoot_(writableDirectory_),
      helper_(std::make_unique<Helper>(*this)) {}

// The thread must be joined before the members go: it uses them, and destroying a joinable
// `std::thread` ends the program.
ThreadLoader::~ThreadLoader() {
    close();
}

// The save root is copied into the order, so moving it later affects only tasks added after that.
// The pointer stays valid while the list grows, since each task has its own allocation, but not
// beyond `reset`.
ThreadLoadTask* ThreadLoader::addLoad(const std::string& url, const std::string& checksum, bool belowSaveRoot,
                                      const std::string& storagePath, bool toMemory, bool unpacks,
                                      bool joins) {
    if (!ENGINE_ASSERT(!threadRuns_, "a task was added to a worker that runs")) return nullptr;
    ThreadLoadTask::Order order{url,      checksum, belowSaveRoot ? saveRoot_ : storagePath,
                                toMemory, unpacks,  joins};
    return tasks_.emplace_back(std::make_unique<ThreadLoadTask>(*this, std::move(order))).get();
}

ThreadLoadTask* ThreadLoader::addLoad(const std::string& url, bool unpacks, bool joins) {
    return addLoad(url, "", /*belowSaveRoot=*/true, "", /*toMemory=*/false, unpacks, joins);
}

// The checksum must not be null, as it is turned into a `std::string`.
ThreadLoadTask* ThreadLoader::addLoad(const std::string& url, const char* checksum) {
    return addLoadTo(url, checksum, saveRoot_);
}

ThreadLoadTask* ThreadLoader::addLoadToString(const std::string& url) {
    return addLoad(url, "", /*belowSaveRoot=*/true, "", /*toMemory=*/true, /*unpacks=*/true, /*joins=*/false);
}

ThreadLoadTask* ThreadLoader::addLoadTo(const std::string& url, const std::string& storagePath) {
    return addLoadTo(url, "", storagePath);
}

ThreadLoadTask* ThreadLoader::addLoadTo(const std::string& url, const std::string& checksum,
                                        const std::string& storagePath) {
    return addLoad(url, checksum, /*belowSaveRoot=*/false, storagePath, /*toMemory=*/false, /*unpacks=*/true,
                   /*joins=*/false);
}

ThreadLoadTask* ThreadLoader::getLoadTask(int index) const {
    return index >= 0 && index < getLoadTaskCount() ? tasks_[index].get() : nullptr;
}

// Starts from the writable directory each time, so a second call replaces the first folder and
// doesn't nest in it.
void ThreadLoader::setSaveAtRelateWritablePath(const std::string& folder) {
    saveRoot_ = joinPath(writableDirectory_, folder);
    if (!saveRoot_.ends_with('/')) saveRoot_ += '/';
}

void ThreadLoader::start() {
    note("addUpdate");
    if (threadRuns_ || isEnd()) return;
    // The state can be set from outside, so an ended thread may still be unjoined here; assigning
    // over it would end the program.
    wait();
    note("create");
    state_ = State::Running;
    cancelled_ = false;
    // Raised before the thread exists: raised afterwards, it could overwrite the false that a
    // quick `run` has already stored, and the worker would seem to run for ever.
    threadRuns_ = true;
    thread_ = std::thread(&ThreadLoader::run, this);
}

void ThreadLoader::run() {
    const bool succeeded = runTasks();
    // Stored while `threadRuns_` is still true; the other way round, a `start` in between would
    // pass both of its checks.
    state_ = succeeded ? State::Done : State::Failed;
    // Before the last message, whose receiver will want to reset the worker.
    threadRuns_ = false;
    if (succeeded)
        helper_->sendMessage([](auto& delegate) { delegate.onSuccess(); });
    else
        helper_->sendMessage([](auto& delegate) { delegate.onError(kTaskFailed); });
}

bool ThreadLoader::runTasks() {
    for (const auto& owned : tasks_) {
        ThreadLoadTask* task = owned.get();
        // A cancel between two tasks reports the next one as failed, although it was not tried and
        // still has the status Waiting.
        if (cancelled_ || !task->blockPerform()) {
            if (task->getOutcome() == TaskOutcome::TooLarge) unpacked_.undo();
            helper_->sendMessage([task](auto& delegate) { delegate.onTaskFailed(task); });
            return false;
        }
        // Read once into a local, because the main thread may change the delegate between the test
        // and the call. The next download waits until this call returns.
        if (ThreadLoaderDelegate* delegate = delegate_) delegate->onTaskSccessOnThread(task, this);
        helper_->sendMessage([task](auto& delegate) { delegate.onTaskSccess(task); });
    }
    return true;
}

// The ledger and the byte count are kept, since they cover the worker's whole life.
bool ThreadLoader::reset() {
    if (threadRuns_) return false;
    // `threadRuns_` falls before the closing message is queued. Joining first makes sure that
    // `clear` catches that message too.
    wait();
    helper_->clear();
    // Only after the messages are gone, as they hold bare pointers to these tasks.
    tasks_.clear();
    state_ = State::Idle;
    return true;
}

// A transfer notices the flag at its next progress report. Joining and unpacking are not given it,
// so this waits for them to finish.
void ThreadLoader::close() {
    cancelled_ = true;
    wait();
}

// Not for the worker's own thread, and so not for `onTaskSccessOnThread`: a thread can't join
// itself.
void ThreadLoader::wait() {
    if (thread_.joinable()) thread_.join();
}

TaskOutcome ThreadLoader::getFailure() const {
    for (const auto& task : tasks_) {
        if (task->getStatus() == ThreadLoadTask::Status::Failed) return task->getOutcome();
    }
    return TaskOutcome::Done;
}

int ThreadLoader::getProgress() const {
    constexpr int kWhole = 100;
    if (tasks_.empty()) return kWhole;
    // With four tasks each weighs 100 / 4 + 1 = 26. Two finished and one at half give 26 + 26 + 13
    // = 65; all four would give 104, hence the cap below. A task whose size the server doesn't
    // tell adds nothing.
    const double weight = static_cast<double>(kWhole) / getLoadTaskCount() + 1;
    double sum = 0;
    for (const auto& task : tasks_)
        sum += task->getPercent() * weight / kWhole;
    return std::min(static_cast<int>(sum), kWhole);
}

bool ThreadLoader::isEnd() const {
    // Copied once, so that both comparisons see the same state.
    const State state = state_;
    return state == State::Done || state == State::Failed;
}

void ThreadLoader::sendProgressMessage(int value) {
    helper_->sendMessage([value](auto& delegate) { delegate.onProgress(value); });
}

// Only the pointer is queued: the data must live until delivery, and a message dropped by `reset`
// doesn't free it.
void ThreadLoader::sendGetMessage(void* data) {
    helper_->sendMessage([data](auto& delegate) { delegate.onGetInfo(data); });
}

void ThreadLoader::sendSetMessage(void* data) {
    helper_->sendMessage([data](auto& delegate) { delegate.onSetInfo(data); });
}

void ThreadLoader::debugText(const std::string& text) const {
    engine::logInfo("%s", text.c_str());
    if (showsDebugTexts_) engine::showMessageBox(text, "Download Message");
}

void ThreadLoader::note(const std::string& line) {
    const std::scoped_lock lock(sysStringMutex);
    sysString += line + '\n';
}

std::string ThreadLoader::getSysString() {
    const std::scoped_lock lock(sysStringMutex);
    return sysString;
}

bool ThreadLoader::isConnect(const std::string& url) {
    return transfer::askForHeaders(url).has_value();
}

std::int64_t ThreadLoader::getRemoteFileSize(const std::string& url) {
    // No answer at all gives -1 too, from the default `Headers`.
    return transfer::askForHeaders(url).value_or(transfer::Headers{}).contentLength;
}
