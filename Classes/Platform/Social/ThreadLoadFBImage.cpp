#include "Platform/Social/ThreadLoadFBImage.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"
#include "Engine/Scene/Stage.h"
#include "Platform/Social/CrossFacebook.h"

namespace files = engine::files;
using engine::logInfo;

class ThreadLoadFBImage::Helper : public engine::Object {
public:
    void schedule() {
        engine::Scheduler& scheduler = engine::Stage::shared().scheduler();
        if (!scheduler.runsEveryFrame(this)) scheduler.everyFrame(this, [this](float) { update(); });
    }

    void sendMessage(const _Message& message) {
        const std::scoped_lock lock(mutex_);
        messages_.push_back(message);
    }

    void clearAllMessage() {
        const std::scoped_lock lock(mutex_);
        messages_.clear();
    }

private:
    void update() {
        std::unique_lock lock(mutex_);
        if (messages_.empty()) return;
        const _Message message = messages_.front();
        messages_.pop_front();
        lock.unlock();
        message.loader->receive(message);
    }

    std::mutex mutex_;
    std::deque<_Message> messages_;
};

ThreadLoadFBImage::ThreadLoadFBImage()
    : folder_(files::writableDirectory() + "_TmpFBImg_/"), helper_(new Helper) {
    // The worker uses the log and the file utilities, so it has to end before they do.
    std::atexit([] { share()->stopWorker(); });
}

ThreadLoadFBImage* ThreadLoadFBImage::share() {
    static auto* instance = new ThreadLoadFBImage;  // the Java side's threads may call it to the very end
    return instance;
}

std::string ThreadLoadFBImage::GetFileName(long long id) {
    return "__FB_IMAGE_" + std::to_string(id) + ".png";
}

const engine::Image* ThreadLoadFBImage::getImage(long long id) {
    if (asked_.insert(id).second) logInfo("add getNewImage :%lld , %d", id, static_cast<int>(asked_.size()));
    if (const auto found = images_.find(id); found != images_.end()) return &found->second;
    if (hasFailed(id) || isExistWaitLoad(id)) return nullptr;

    helper_->schedule();
    logIdsAsked();

    const std::scoped_lock lock(mutex_);
    waiting_.push_back(id);
    changed_.notify_one();
    if (!std::exchange(running_, true)) {
        if (worker_.joinable()) worker_.join();  // it has taken its last step
        worker_ = std::thread([this] {
            while (loadUpdate()) {
            }
        });
    }
    return nullptr;
}

bool ThreadLoadFBImage::hasFailed(long long id) const {
    return failed_.contains(id);
}

bool ThreadLoadFBImage::isExistWaitLoad(long long id) const {
    const std::scoped_lock lock(mutex_);
    return std::ranges::find(waiting_, id) != waiting_.end();
}

void ThreadLoadFBImage::logIdsAsked() const {
    std::string ids;
    for (const long long id : asked_)
        ids += (ids.empty() ? "" : ",") + std::to_string(id);
    logInfo("allImg:%s", ids.c_str());
}

void ThreadLoadFBImage::stopWorker() {
    {
        const std::scoped_lock lock(mutex_);
        waiting_.clear();
        changed_.notify_one();
    }
    if (worker_.joinable()) worker_.join();
    helper_->clearAllMessage();
}

bool ThreadLoadFBImage::loadUpdate() {
    std::unique_lock lock(mutex_);
    if (waiting_.empty()) {
        running_ = false;
        return false;
    }
    if (!current_) {
        for (const long long id : waiting_) {
            if (advance(id, lock)) return true;
        }
    }
    changed_.wait(lock);
    return true;
}

/// Takes the id one step further, if it is not waiting for its download. May let go of the lock when it does.
bool ThreadLoadFBImage::advance(long long id, std::unique_lock<std::mutex>& lock) {
    if (const auto download = downloaded_.extract(id)) {
        logInfo("To ImageData MultiThreadLoadImage:%lld", id);
        requested_.erase(id);
        const auto bytes = download.mapped().bytes();
        sendOKMessage({id, {bytes.begin(), bytes.end()}});
        return true;
    }
    if (requested_.contains(id)) return false;

    lock.unlock();
    auto cached = files::exists(filePath(id)) ? files::read(filePath(id)) : std::nullopt;
    lock.lock();
    if (cached) {
        sendOKMessage({id, std::move(*cached), true});
    } else {
        logInfo("Send MultiThreadLoadImage:%lld", id);
        requested_.insert(id);
        AndroidWebCommon::getShare()->setHandler(this);
        sendMultithreadLoadMessage(id);
    }
    return true;
}

void ThreadLoadFBImage::sendOKMessage(Entry entry) {
    current_ = std::move(entry);
    helper_->sendMessage({_Message::Kind::PictureReady, this, current_->id});
}

void ThreadLoadFBImage::sendMultithreadLoadMessage(long long id) {
    helper_->sendMessage({_Message::Kind::AskForDownload, this, id});
}

void ThreadLoadFBImage::receive(const _Message& message) {
    if (message.kind == _Message::Kind::PictureReady) {
        takeCurrentEntry();
        return;
    }
    logInfo(" MESSAGE_SENDMULTITHREADLOAD receive handler:%lld", message.id);
    AndroidWebCommon::sendMultThreadLoadImageByURL(CrossFacebook::pictureAddress(std::to_string(message.id)));
}

void ThreadLoadFBImage::takeCurrentEntry() {
    const std::scoped_lock lock(mutex_);
    const std::optional<Entry> entry = std::exchange(current_, std::nullopt);
    if (!entry) return;
    changed_.notify_one();

    const long long id = entry->id;
    auto image = entry->bytes.empty() ? std::nullopt : engine::Image::decode(entry->bytes, GetFileName(id));
    if (image) {
        images_[id] = std::move(*image);
        if (!entry->isFromFile) storageImageByFBID(id, entry->bytes);
    } else if (entry->isFromFile && std::remove(filePath(id).c_str()) == 0) {
        return;  // the id goes on waiting, and is downloaded now
    } else {
        failed_.insert(id);
    }
    std::erase(waiting_, id);
}

void ThreadLoadFBImage::storageImageByFBID(long long id, std::span<const std::uint8_t> bytes) const {
    files::saveAtomically(filePath(id), bytes);
}

void ThreadLoadFBImage::doWebMultThreadLoadImageByURLFinish(const char* url, const unsigned char* data,
                                                            int length) {
    const std::string_view address = url;
    const std::string graph = CrossFacebook::graphAddress();
    if (!address.starts_with(graph)) return;
    long long id = 0;
    if (std::from_chars(url + graph.size(), url + address.size(), id).ec != std::errc()) return;
    logInfo("WebMultThreadLoadImageByURLFinish1:%lld", id);

    const std::scoped_lock lock(mutex_);
    const auto [download, isNew] = downloaded_.try_emplace(id);
    if (!isNew) return;
    download->second.newArray(length);
    std::copy_n(data, download->second.getLength(), download->second.getData());
    changed_.notify_one();
}
