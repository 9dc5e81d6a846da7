/*
 * Runs the update as a state machine: update queues the downloads of the present state and starts
 * the worker, and the worker's callbacks move on to the next state or into gotoRetryError. The
 * states lead from the version texts through the folder list and the file tables to the packages.
 * tables_ is the plan that the file table step makes and that the download and the final check
 * follow. What must survive a restart lies in the stored settings, so the order in which these are
 * written matters.
 */
#include "FrontEnd/Update/GameDataLoader.h"

#include <algorithm>

#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"
#include "Engine/Files/Settings.h"
#include "FrontEnd/Download/MergerZip.h"
#include "FrontEnd/Download/Paths.h"
#include "FrontEnd/Update/DataVersion.h"
#include "FrontEnd/Update/UpdateAddresses.h"
#include "Platform/Device/PowerUtility.h"
#include "Platform/Device/WebCommon.h"
#include "Toolkit/Boxes/ConnectionComplaint.h"

using namespace engine;

namespace {

constexpr const char* kGameVersionKey = "current-game-ver-code";
constexpr const char* kPackageTypeKey = "current-game-language-type";

constexpr float kNetworkCheckSeconds = 2.5F;
constexpr double kRetryLimitSeconds = 70;
/// Enough for increments, then the full package, and that once more.
constexpr int kMostRounds = 3;
constexpr int kMostIncrements = 4;
constexpr int kSpareMebibytes = 19;

std::string stored(const char* key) {
    return Settings::shared().getString(key);
}

void store(const char* key, const std::string& value) {
    Settings::shared().setString(key, value);
    Settings::shared().flush();
}

bool hasRoomFor(const LoadListTatble& table) {
    const auto existing = table.installedMebibytes();
    const int available = PowerUtility::getDeviceAvailableSize();
    const auto needed = table.neededMebibytes();
    logInfo("exist_size/free_size/need_size(%d,%d,%d)", static_cast<int>(existing), available,
            static_cast<int>(needed));
    // Files of the table that are already there count as room, since the packages bring them anew.
    // With 200 MiB needed, 50 existing and 160 free, 219 is not below 210, so the update is
    // refused.
    return needed + kSpareMebibytes < existing + available;
}

/// Whether an interrupted download of this full table has already filled its folders with a package or more.
bool isPartlyUnpacked(const LoadListTatble& table) {
    const DownloadRecord record = DownloadRecord::load();
    // queueDownloads empties the installed version before it deletes the folders, so a version
    // that is still stored means that they hold older data and not this download.
    return stored(GameDataLoader::kInstalledVersionKey).empty() && record.version == table.version &&
           record.index > 0;
}

/// The record, taken back to the start of its package unless all the parts before it are still on disk.
DownloadRecord checkedAgainstDisk(DownloadRecord record, const LoadListTatble& table) {
    // The record stands past the last package when all of them have arrived. There is nothing to
    // check then, and the lookup below would be out of range.
    if (record.index >= std::ssize(table.packages)) return record;
    const std::string package = std::to_string(record.index);
    const int count = table.packages[record.index].partCount;
    // A record at part 2 needs parts 0 and 1 on disk, because the last part joins them all. A part
    // number that this table does not have cannot be resumed either.
    bool canResume = record.part < count;
    for (int part = 0; canResume && part < record.part; ++part)
        canResume = files::exists(files::writableDirectory() + MergerZip::partName(package, count, part));
    if (canResume) return record;

    // The package's archive goes along with the record's part number, so that nothing of the
    // earlier attempt is left when its parts come again.
    record.part = 0;
    record.save();
    ThreadLoader::deletePathRelateFromWritablePath(MergerZip::archiveName(package));
    return record;
}

}  // namespace

GameDataLoader::GameDataLoader(int packageType) : packageType_(packageType) {
    worker_.setDelegate(this);
}

std::string GameDataLoader::getLoadUrl(bool ofPackage) const {
    return ofPackage ? updateAddresses::package(packageType_) : updateAddresses::root();
}

bool GameDataLoader::isRemoteFileExists(const std::string& url) {
    return ThreadLoader::isConnect(url);
}

void GameDataLoader::update(float dt) {
    if (state_ == State::Complete || state_ == State::Failed) return;
    // This check runs in the middle of a step too, so a lost network is noticed while the worker
    // is still busy.
    sinceNetworkCheck_ += dt;
    if (sinceNetworkCheck_ > kNetworkCheckSeconds) {
        sinceNetworkCheck_ = 0;
        if (!WebCommon::isConnetNet()) {
            gotoRetryError(Failure::NoNetwork);
            return;
        }
    }
    // When the worker cannot be reset yet, stepStarted_ stays false and the next call tries again.
    if (stepStarted_ || !worker_.reset()) return;

    // Set before the tasks are queued, since a failure there goes through gotoState, which clears
    // it for the state that it enters.
    stepStarted_ = true;
    if (const auto failure = queueStateTasks())
        gotoRetryError(*failure);
    else
        worker_.start();
}

// Entering the present state again is how a step is retried: with stepStarted_ cleared, the next
// update queues its tasks anew.
void GameDataLoader::gotoState(State state) {
    state_ = state;
    stepStarted_ = false;
}

std::optional<GameDataLoader::Failure> GameDataLoader::queueStateTasks() {
    switch (state_) {
        case State::GameVersion: worker_.addLoadToString(joinPath(getLoadUrl(false), "version_game")); break;
        case State::DataVersion:
            // This has to come before the answer is compared in takeDataVersion; otherwise the
            // version installed for another package type could match and end the update as
            // complete.
            forgetOtherLanguage();
            worker_.addLoadToString(joinPath(getLoadUrl(false), "version_data"));
            break;
        case State::Folders: worker_.addLoadToString(joinPath(getLoadUrl(true), "folder_data")); break;
        case State::FileTables:
            chooseTables();
            if (tables_.empty()) return Failure::NothingToLoad;
            // takeFileTables matches answers to tables by position, so the tasks must be added in
            // the order of tables_.
            for (const LoadListTatble& table : tables_)
                worker_.addLoadToString(joinPath(getLoadUrl(true), table.folder(), "FileTable.ck"));
            break;
        case State::Download: return queueDownloads();
        case State::Complete:
        case State::Failed: break;
    }
    return std::nullopt;
}

void GameDataLoader::forgetOtherLanguage() const {
    // The new type is not stored here but in takeFileTables, so until the tables have arrived each
    // pass through this state clears the settings again.
    if (stored(kPackageTypeKey) == std::to_string(packageType_)) return;
    store(kInstalledVersionKey, "");
    DownloadRecord{}.save();
}

void GameDataLoader::chooseTables() {
    // A record beyond the server's version would make queuePackages skip every table, so the
    // download starts from nothing instead.
    if (DownloadRecord::load().isBeyond(newVersion_)) DownloadRecord{}.save();

    tables_ = incrementalTables();
    const LoadListTatble full{.version = newVersion_};
    // From 1.0.3 to 1.0.5 the tables are update1.0.4, update1.0.5 and update, the last just for
    // checking. Without usable increments they are update twice. Without the full folder they are
    // update1.0.4 and update1.0.5, with the latter repeated.
    if (isRemoteFileExists(joinPath(getLoadUrl(true), full.folder()))) {
        if (tables_.empty()) tables_.push_back(full);
        tables_.push_back(full);
    } else if (!tables_.empty()) {
        // The last increment has to serve as the list to verify, and must be downloaded all the same.
        tables_.push_back(tables_.back());
    }
}

/// Empty unless the server has every step from the installed version to the new one.
std::vector<LoadListTatble> GameDataLoader::incrementalTables() const {
    const int installed = convertVersionStrToInt(stored(kInstalledVersionKey));
    const int newest = convertVersionStrToInt(newVersion_);
    // An absent or unreadable installed version converts to 0 and calls for the full package. So
    // does a long way: 1.0.3 to 1.0.7 is 4 steps and passes, but 1.0.3 to 1.1.0 is 10100 - 10003 =
    // 97. If the server's version is the lower one, the loop does not run and the result is empty
    // as well.
    if (installed == 0 || newest - installed > kMostIncrements) return {};

    std::vector<LoadListTatble> tables;
    for (int version = installed + 1; version <= newest; ++version) {
        tables.push_back({.version = convertIntToVersionStr(version), .incremental = true});
        // Each increment holds just the changes since the one before, so a single gap makes the
        // whole chain useless.
        if (std::ranges::count(folderNames_, tables.back().folder()) == 0) return {};
    }
    return tables;
}

std::optional<GameDataLoader::Failure> GameDataLoader::queueDownloads() {
    // Increments are laid over the installed data, and a full package that is partly unpacked goes
    // on in its folders. In the remaining case the old folders are cleared, so that no stale files
    // mix with the new ones.
    if (!tables_.front().incremental && !isPartlyUnpacked(tables_.front())) {
        // What was installed is about to go, so no later update may build on it.
        store(kInstalledVersionKey, "");
        for (const std::string& folder : tables_.front().topFolders())
            ThreadLoader::deletePathRelateFromWritablePath(folder);
    }
    // This follows the deletion so that the space it frees is counted. The last table is the full
    // one whenever the server has it, so even an incremental update is measured against the whole
    // data.
    if (!hasRoomFor(tables_.back())) return Failure::NoSpace;

    for (auto table = tables_.begin(); table + 1 != tables_.end(); ++table)
        queuePackages(*table);
    totalFiles_ = worker_.getLoadTaskCount();
    return std::nullopt;
}

void GameDataLoader::queuePackages(const LoadListTatble& table) {
    const DownloadRecord record = DownloadRecord::load();
    // With the record at 1.0.5, package 3, part 1, the table of 1.0.4 is skipped as done and that
    // of 1.0.5 starts at package 3, part 1. Tables later than the record start from their first
    // package.
    if (record.isBeyond(table.version)) return;
    const DownloadRecord from =
        record.version == table.version ? checkedAgainstDisk(record, table) : DownloadRecord{};

    const std::string folder = joinPath(getLoadUrl(true), table.folder());
    for (int index = from.index; index < std::ssize(table.packages); ++index) {
        const int count = table.packages[index].partCount;
        for (int part = index == from.index ? from.part : 0; part < count; ++part) {
            const std::string url = joinPath(folder, MergerZip::partName(std::to_string(index), count, part));
            // The last part of a package also triggers the joining. The attached LoadInfo is how
            // onTaskSccess learns which part has arrived, and without it the record would not
            // advance.
            worker_.addLoad(url, /*unpacks=*/false, /*joins=*/part == count - 1)
                ->appendObj(make<LoadInfo>(table.version, index, part, count));
        }
    }
}

void GameDataLoader::onSuccess() {
    switch (state_) {
        case State::GameVersion:
            // The game version is just stored here; it does not decide whether data are loaded.
            store(kGameVersionKey, answerLine());
            gotoState(State::DataVersion);
            break;
        case State::DataVersion: takeDataVersion(); break;
        case State::Folders:
            // A further round passes through here again, so the names from the earlier answer are
            // dropped first.
            folderNames_.clear();
            CommonFunc::strSplit(answerLine(), ",", folderNames_);
            gotoState(State::FileTables);
            break;
        case State::FileTables: takeFileTables(); break;
        case State::Download: finishDownload(); break;
        case State::Complete:
        case State::Failed: break;
    }
}

std::string GameDataLoader::answerLine() const {
    std::string line = worker_.getLoadTask(0)->getLoadString();
    // The answer is compared with stored text and converted by position, so a line feed at its end
    // would make an equal version look different.
    if (const auto lineFeed = line.find('\n'); lineFeed != std::string::npos) line.erase(lineFeed, 1);
    return line;
}

void GameDataLoader::takeDataVersion() {
    newVersion_ = answerLine();
    if (newVersion_.empty())
        gotoRetryError(Failure::Transfer);
    else
        gotoState(stored(kInstalledVersionKey) == newVersion_ ? State::Complete : State::Folders);
}

void GameDataLoader::takeFileTables() {
    for (int index = 0; index < std::ssize(tables_); ++index) {
        const ThreadLoadTask* task = worker_.getLoadTask(index);
        if (task && tables_[index].parse(task->getLoadString())) continue;
        gotoRetryError(Failure::Transfer);
        return;
    }
    // Stored before the first part arrives. If this waited for the end, forgetOtherLanguage would
    // wipe the record of an interrupted first download at the next start.
    store(kPackageTypeKey, std::to_string(packageType_));
    gotoState(State::Download);
}

void GameDataLoader::finishDownload() {
    // Drops what was remembered about files before the download, so that the check below sees the
    // disk as it is now.
    files::purgeCache();
    if (tables_.back().isInstalled()) {
        MergerZip::deleteLeftovers(files::writableDirectory());
        store(kInstalledVersionKey, newVersion_);
        gotoState(State::Complete);
        return;
    }
    // Without an installed version the next round takes the full package; increments would fail for ever.
    store(kInstalledVersionKey, "");
    DownloadRecord{}.save();
    // This also reaches files that lie in no folder, which the clearing by topFolders in the next
    // round would leave behind.
    for (const auto& file : tables_.back().files)
        ThreadLoader::deletePathRelateFromWritablePath(file.path);
    gotoRetryError(Failure::FileMissing);
}

void GameDataLoader::onTaskSccess(ThreadLoadTask* task) {
    const auto* arrived = dynamic_cast<LoadInfo*>(task->getAppendAtIndex(0));
    // The text downloads of the earlier states carry no LoadInfo and have no progress to record.
    if (!arrived) return;
    DownloadRecord record = DownloadRecord::load();
    logInfo("info:%s,%d,%d", record.version.c_str(), record.index, record.part);
    if (!record.advancePast(*arrived)) return;
    record.save();
    logInfo("store_part %d, store_index %d, store_version %s", record.part, record.index,
            record.version.c_str());
}

void GameDataLoader::onGetInfo(void* data) {
    *static_cast<DownloadRecord*>(data) = DownloadRecord::load();
}

void GameDataLoader::onSetInfo(void* data) {
    static_cast<const DownloadRecord*>(data)->save();
}

void GameDataLoader::onError(int /*code*/) {
    // The worker's own outcome decides, not the code. An ordinary failure becomes Transfer, the
    // one kind that is tried again in the same state.
    switch (worker_.getFailure()) {
        case TaskOutcome::TooLarge: gotoRetryError(Failure::TooLarge); break;
        case TaskOutcome::NoSpace: gotoRetryError(Failure::DiskFull); break;
        case TaskOutcome::Done:
        case TaskOutcome::Failed: gotoRetryError(Failure::Transfer); break;
    }
}

void GameDataLoader::gotoRetryError(Failure failure) {
    // The loss may be noticed during a transfer, so the worker is closed before it is reset. If
    // the reset is still refused, the state stays as it is and a later network check can report
    // the loss again.
    if (failure == Failure::NoNetwork) worker_.close();
    if (!worker_.reset()) return;
    if (failure == Failure::TooLarge) {
        // The worker has taken back what the update unpacked; no later start may resume it either.
        DownloadRecord{}.save();
        MergerZip::deleteLeftovers(files::writableDirectory());
    }
    // A server whose table lists a file that its archives lack would keep the player here for ever.
    if (failure == Failure::FileMissing && ++failedRounds_ < kMostRounds) {
        gotoState(State::DataVersion);
        return;
    }
    const double now = Clock::shared().seconds();
    if (!firstFailureAt_) firstFailureAt_ = now;
    // Each failure counts the whole time since the first, so failures in quick succession end it soon.
    retrySeconds_ += now - *firstFailureAt_;
    // Failures at 0, 20, 35 and 50 seconds after the first bring the sum to 0, 20, 55 and 105, so
    // the third is still retried and the fourth gives up. A step that succeeds resets neither
    // value, so the failures of all steps share one allowance.
    if (failure == Failure::Transfer && retrySeconds_ <= kRetryLimitSeconds)
        gotoState(state_);
    else
        giveUp(failure);
}

void GameDataLoader::giveUp(Failure failure) {
    // Failed makes update return at once, so the message is shown a single time and no further
    // work starts.
    gotoState(State::Failed);
    switch (failure) {
        case Failure::NoSpace: connection_complaint::kNoSpaceForUpdate.show(); break;
        case Failure::DiskFull: connection_complaint::kDiskFullDuringUpdate.show(); break;
        default: connection_complaint::kUpdateFailed.show(); break;
    }
}
