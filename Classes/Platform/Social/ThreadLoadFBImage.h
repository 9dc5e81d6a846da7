#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "Engine/Render/Image.h"
#include "Platform/Device/WebCommon.h"
#include "Platform/JNI/CByteArray.h"

/// The profile pictures by social id: in memory, else from their files, else downloaded by the Java side.
///
/// A worker thread reads the files and collects the downloads, and hands them to the main thread one at a
/// time. It runs only while ids wait, and sleeps while it can do nothing for them. No picture waits for
/// another's download, and one that fails is not tried again in this run.
class ThreadLoadFBImage : public WebCommonHandler {
public:
    static ThreadLoadFBImage* share();
    /// The name of the id's file, which is also the key of its texture.
    static std::string GetFileName(long long id);

    // For the main thread.
    /// Null until the picture is there; the first call starts loading it.
    const engine::Image* getImage(long long id);
    /// Whether the download failed or was no picture.
    bool hasFailed(long long id) const;
    bool isExistWaitLoad(long long id) const;

    void doWebMultThreadLoadImageByURLFinish(const char* url, const unsigned char* data, int length) override;

private:
    struct _Message {
        enum class Kind { PictureReady, AskForDownload };
        Kind kind;
        ThreadLoadFBImage* loader;
        long long id;
    };

    /// Carries the worker's messages to the main thread, one a frame.
    class Helper;

    struct Entry {
        long long id = 0;
        std::vector<std::uint8_t> bytes;
        bool isFromFile = false;
    };

    ThreadLoadFBImage();

    std::string filePath(long long id) const { return folder_ + GetFileName(id); }
    void logIdsAsked() const;
    void stopWorker();

    // On the worker.
    /// One step; false when the worker is to end.
    bool loadUpdate();
    bool advance(long long id, std::unique_lock<std::mutex>& lock);
    void sendOKMessage(Entry entry);
    void sendMultithreadLoadMessage(long long id);

    // On the main thread.
    void receive(const _Message& message);
    void takeCurrentEntry();
    void storageImageByFBID(long long id, std::span<const std::uint8_t> bytes) const;

    const std::string folder_;
    Helper* const helper_;

    // Only the main thread knows these.
    std::set<long long> asked_;
    std::map<long long, engine::Image> images_;
    std::set<long long> failed_;

    mutable std::mutex mutex_;  // guards all below
    std::condition_variable changed_;
    std::deque<long long> waiting_;
    std::set<long long> requested_;
    std::map<long long, JNILib::CByteArray> downloaded_;
    std::optional<Entry> current_;  // on its way to the main thread
    std::thread worker_;
    bool running_ = false;
};
