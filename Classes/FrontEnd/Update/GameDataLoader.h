#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Base/Object.h"
#include "FrontEnd/Download/ThreadLoader.h"
#include "FrontEnd/Update/DownloadRecord.h"
#include "FrontEnd/Update/LoadListTatble.h"

/// Brings the data in the writable directory up to the update server's version, a step at a time.
///
/// The new version is recorded last of all, once every file is there. Each part that arrives is noted in the
/// `DownloadRecord`, so an update that is cut off goes on where it was; one that was refused as too large
/// starts afresh next time.
class GameDataLoader : public engine::Object, public ThreadLoaderDelegate {
public:
    enum class State {
        GameVersion = 0,
        DataVersion = 1,
        Folders = 2,
        FileTables = 3,
        Download = 4,
        Complete = 5,
        Failed = 6,  ///< the player has been told
    };

    /// The stored setting that holds the installed data version.
    static constexpr const char* kInstalledVersionKey = "current-version-code";

    /// The package type is the language plus 1.
    explicit GameDataLoader(int packageType);

    /// Starts the work of the present state, unless that is under way. `dt` is the time since the last call.
    void update(float dt);

    State getState() const { return state_; }
    /// Of the present state's downloads, from 0 to 100.
    int getProgress() const { return worker_.getProgress(); }
    /// The number of package parts that are being downloaded.
    int getTotalFiles() const { return totalFiles_; }
    ThreadLoader& getWorker() { return worker_; }
    /// This game version's folder on the update server, or the language's folder in it.
    std::string getLoadUrl(bool ofPackage) const;
    /// Blocks. Any answer counts, since a server need not list its folders.
    static bool isRemoteFileExists(const std::string& url);

    void onSuccess() override;
    void onError(int code) override;
    void onTaskSccess(ThreadLoadTask* task) override;
    /// These two take a `DownloadRecord`, which they load and save.
    void onGetInfo(void* data) override;
    void onSetInfo(void* data) override;

private:
    enum class Failure {
        NothingToLoad = 1,
        FileMissing = 2,
        NoSpace = 3,
        NoNetwork = 4,
        Transfer = 5,
        TooLarge = 6,  ///< an archive would unpack beyond what one update may
        DiskFull = 7,  ///< a file of the update could not be written
    };

    void gotoState(State state);
    void gotoRetryError(Failure failure);
    void giveUp(Failure failure);

    // The work that a state starts with. Each adds its tasks to the worker.
    std::optional<Failure> queueStateTasks();
    void forgetOtherLanguage() const;
    void chooseTables();
    std::vector<LoadListTatble> incrementalTables() const;
    std::optional<Failure> queueDownloads();
    void queuePackages(const LoadListTatble& table);

    // What follows when the worker has succeeded.
    std::string answerLine() const;
    void takeDataVersion();
    void takeFileTables();
    void finishDownload();

    int packageType_;
    State state_ = State::GameVersion;
    bool stepStarted_ = false;
    std::string newVersion_;
    std::vector<std::string> folderNames_;
    /// The last one is not downloaded: it lists what must be there in the end.
    std::vector<LoadListTatble> tables_;
    int totalFiles_ = 0;

    float sinceNetworkCheck_ = 0;
    std::optional<double> firstFailureAt_;
    double retrySeconds_ = 0;
    int failedRounds_ = 0;  // downloads after which a file was missing

    ThreadLoader worker_;  // last, so that its thread ends before anything else does
};
