package platform.util.vedio;

import com.wexmoor.engine.Log;
import com.wexmoor.engine.MainThread;

/** The desktop shows no video: each one begins and ends in the next frame. */
public final class VideoPlayer {
    private VideoPlayer() {}

    public static void playFromWritable(String path) {
        skip("file " + path);
    }

    public static void playFromRaw(String name) {
        skip("resource " + name);
    }

    private static void skip(String video) {
        Log.info("Video (not shown): " + video);
        MainThread.post(VideoPlayer::didBegin);
        MainThread.post(VideoPlayer::didEnd);
    }

    private static native void didBegin();

    private static native void didEnd();
}
