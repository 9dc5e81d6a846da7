/*
 * Carries out one order on the worker's thread: it fetches an address to memory or to a file, then
 * unpacks that file, or joins a package's parts and unpacks the result. `blockPerform` runs the
 * steps through `perform`, where the first outcome other than Done ends the work. The transfer
 * calls back into the task for blocks and progress, which is how bytes reach the answer or the
 * file, and how a cancel of the owner reaches the transfer. The owner also holds the ledger of
 * unpacked files and the byte count that its tasks share.
 */
#include "FrontEnd/Download/ThreadLoadTask.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sstream>

#include "Engine/Base/Log.h"
#include "FrontEnd/Download/Archive.h"
#include "FrontEnd/Download/MergerZip.h"
#include "FrontEnd/Download/OutputFile.h"
#include "FrontEnd/Download/Paths.h"
#include "FrontEnd/Download/ThreadLoader.h"
#include "FrontEnd/Download/Transfer.h"

namespace {

// In bytes: 16 shifted left by 20 bits is 16,777,216.
constexpr std::size_t kLargestAnswer = 16U << 20U;
constexpr std::int64_t kWhole = 100;

}  // namespace

std::string ThreadLoadTask::temporaryArchiveName(int number) {
    return "update-temp-package" + std::to_string(number) + ".zip";
}

ThreadLoadTask::ThreadLoadTask(ThreadLoader& owner, Order order) : owner_(owner), order_(std::move(order)) {}

engine::Object* ThreadLoadTask::getAppendAtIndex(int index) const {
    return index >= 0 && index < getAppendCount() ? attached_[index].get() : nullptr;
}

// A joined package unpacks where its parts were saved; a lone archive goes to the writable
// directory, wherever it was stored.
const std::string& ThreadLoadTask::getUnZipFolder() const {
    return order_.joins ? order_.storagePath : owner_.writableDirectory_;
}

bool ThreadLoadTask::blockPerform() {
    ThreadLoader::note("start:" + order_.url);
    outcome_ = perform();
    const bool succeeded = outcome_ == TaskOutcome::Done;
    ThreadLoader::note((succeeded ? "r ok:" : "r fail:") + order_.url);
    // Set after the outcome, because `getFailure` reads the outcome as soon as it sees Failed
    // here.
    status_ = succeeded ? Status::Done : Status::Failed;
    return succeeded;
}

TaskOutcome ThreadLoadTask::perform() {
    if (order_.url.empty()) {
        owner_.debugText("no file url");
        return TaskOutcome::Failed;
    }
    // A download to memory ends here, so its flags for unpacking and joining have no effect.
    if (order_.toMemory) return downloadToMemory() ? TaskOutcome::Done : TaskOutcome::Failed;

    const std::string path = initLoad();
    if (const TaskOutcome downloaded = downloadToFile(path); downloaded != TaskOutcome::Done)
        return downloaded;
    // Tested before `joins`: a last part that is to be joined must be ordered without unpacking,
    // or have no ".zip" in its address.
    if (unpacksAlone()) return unpackAndDelete(path);
    return order_.joins ? joinAndUnpack() : TaskOutcome::Done;
}

// The ".zip" may stand anywhere, so "a.zip?v=2" counts as well.
bool ThreadLoadTask::unpacksAlone() const {
    return order_.unpacks && order_.url.find(".zip") != std::string::npos;
}

// Call it once for each download, as each call for a lone archive uses up a number. The counter is
// atomic and shared by all workers, so two of them don't write to the same temporary file.
std::string ThreadLoadTask::initLoad() const {
    ThreadLoader::createMutiDirectory(order_.storagePath);
    const bool isTemporary = unpacksAlone();
    std::string path =
        joinPath(order_.storagePath, isTemporary ? temporaryArchiveName(sharedTampNum++) : fileName());
    owner_.debugText((isTemporary ? "zip out:" : "file out") + path);
    return path;
}

bool ThreadLoadTask::downloadToMemory() {
    const auto append = [this](std::string_view block) {
        // The block is added before the test: an answer of exactly the limit passes, and one byte
        // more breaks off the transfer.
        return answer_.append(block).size() <= kLargestAnswer;
    };
    return transfer::download(order_.url, append, std::bind_front(&ThreadLoadTask::reportProgress, this));
}

TaskOutcome ThreadLoadTask::downloadToFile(const std::string& path) {
    OutputFile file(path);
    if (!file.isOpen()) return file.failure();
    // The file is bound by its address, since it can't be copied; a refused block ends the
    // transfer.
    const bool downloaded = transfer::download(order_.url, std::bind_front(&OutputFile::write, &file),
                                               std::bind_front(&ThreadLoadTask::reportProgress, this));
    // A full disk breaks the transfer off too.
    if (!downloaded || !file.keep()) return file.failure();
    return TaskOutcome::Done;
}

TaskOutcome ThreadLoadTask::joinAndUnpack() const {
    std::istringstream name(fileName());
    std::string package;
    int count = 0;
    // The last part's name gives the count: "res_3.zip" yields "res" and 3, as reading the number
    // stops at the dot. Without a "_", or with no number right after the first one, the task
    // fails.
    if (!(std::getline(name, package, '_') >> count)) return TaskOutcome::Failed;

    const std::string joined = MergerZip::archiveName(package);
    if (const TaskOutcome outcome = MergerZip::join(order_.storagePath, joined, count);
        outcome != TaskOutcome::Done)
        return outcome;
    const std::string path = joinPath(order_.storagePath, joined);
    engine::logInfo("zippath:%s", path.c_str());
    return unpackAndDelete(path);
}

TaskOutcome ThreadLoadTask::unpackAndDelete(const std::string& path) const {
    const TaskOutcome unpacked = archive::unpack(path, getUnZipFolder(), owner_.unpacked_);
    // Deleted whether or not it unpacked, so a broken archive doesn't stay behind.
    std::remove(path.c_str());
    return unpacked;
}

bool ThreadLoadTask::reportProgress(std::int64_t received, std::int64_t total) {
    if (total > 0) {
        // `received` counts from the start of the transfer, so only the growth is added: reports
        // of 1000 and then 1500 add 1000 and 500.
        owner_.downloadedBytes_ += received - std::exchange(bytes_, received);
        percent_ = static_cast<int>(std::clamp<std::int64_t>(received * kWhole / total, 0, kWhole));
    }
    return !owner_.cancelled_;
}

std::string ThreadLoadTask::fileName() const {
    // Without a "/", `rfind` gives `npos`, which plus 1 is 0, so the whole address is the name.
    return order_.url.substr(order_.url.rfind('/') + 1);
}
