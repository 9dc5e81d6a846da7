#pragma once

#include <string>

#include "ZQLib/WeakListener.h"

class CrossVideoPlayerDelegate : public zqLib::WeakListener {
public:
    virtual void didBegin() = 0;
    virtual void didEnd() = 0;
};

/// Has the Java side play a downloaded or a packaged video.
class AndroidVideoPlayer {
public:
    static AndroidVideoPlayer* getShare();

    /// A path outside the writable directory stands for the packaged video of the same bare name.
    void playVideo(const std::string& path, CrossVideoPlayerDelegate* delegate, bool flag);
    void playVideoFromWritable(const std::string& path, CrossVideoPlayerDelegate* delegate);
    void playVideoFromRaw(const std::string& name, CrossVideoPlayerDelegate* delegate);

    CrossVideoPlayerDelegate* getDelegate() const { return delegate_.get(); }

private:
    zqLib::ListenerRef<CrossVideoPlayerDelegate> delegate_;
};

class CrossVideoPlayer {
public:
    static void play(const std::string& path, CrossVideoPlayerDelegate* delegate, bool flag) {
        AndroidVideoPlayer::getShare()->playVideo(path, delegate, flag);
    }
};
