/*
 * Chooses between a video file in the writable directory and a packaged one, and starts it on the
 * Java side. The shared player keeps the delegate of the latest request, and the two `Java_...`
 * functions tell it when playing begins and ends.
 */
#include "Platform/Device/CrossVideoPlayer.h"

#include "Engine/Files/Files.h"
#include "Platform/EntryPoints.h"
#include "Platform/JNI/JNIMethod.h"
#include "Platform/JavaClasses.h"

namespace {

// Takes at most one slash off each end, so that "/data/files/" and "data/files" compare as equal.
std::string_view withoutOuterSlashes(std::string_view path) {
    if (path.starts_with('/')) path.remove_prefix(1);
    if (path.ends_with('/')) path.remove_suffix(1);
    return path;
}

}  // namespace

AndroidVideoPlayer* AndroidVideoPlayer::getShare() {
    static AndroidVideoPlayer instance;
    return &instance;
}

void AndroidVideoPlayer::playVideo(const std::string& path, CrossVideoPlayerDelegate* delegate,
                                   bool /*flag*/) {
    if (withoutOuterSlashes(path).starts_with(withoutOuterSlashes(engine::files::writableDirectory()))) {
        playVideoFromWritable(path, delegate);
        return;
    }
    const std::string fileName = path.substr(path.rfind('/') + 1);  // the whole path when it has no "/"
    // "video/intro.mp4" gives "intro.mp4" and then "intro"; a name without a dot stays whole. If
    // nothing is left, as for ".mp4", no video starts and the earlier delegate stays.
    const std::string name = fileName.substr(0, fileName.rfind('.'));
    if (!name.empty()) playVideoFromRaw(name, delegate);
}

void AndroidVideoPlayer::playVideoFromWritable(const std::string& path, CrossVideoPlayerDelegate* delegate) {
    // Set before the call to Java, so that even an early `didBegin` reaches the new delegate.
    delegate_ = delegate;
    JNILib::callWithTexts(javaClass::kVideo, "playFromWritable", path);
}

void AndroidVideoPlayer::playVideoFromRaw(const std::string& name, CrossVideoPlayerDelegate* delegate) {
    delegate_ = delegate;
    JNILib::callWithTexts(javaClass::kVideo, "playFromRaw", name);
}

void Java_platform_util_vedio_VideoPlayer_didBegin(JNIEnv*, jobject) {
    if (auto* delegate = AndroidVideoPlayer::getShare()->getDelegate()) delegate->didBegin();
}

void Java_platform_util_vedio_VideoPlayer_didEnd(JNIEnv*, jobject) {
    if (auto* delegate = AndroidVideoPlayer::getShare()->getDelegate()) delegate->didEnd();
}
