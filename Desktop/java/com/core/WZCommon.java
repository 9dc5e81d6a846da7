package com.core;

import com.wexmoor.engine.Log;
import com.wexmoor.engine.MainThread;
import platform.util.Browser;

/** The publisher's platform functions. The desktop shows no notifications, so those are only logged. */
public final class WZCommon {
    private WZCommon() {}

    /** The desktop has no other packages of this platform. */
    public static boolean isAppInstalled(String packageName) {
        return false;
    }

    public static void openURLByBrowser(String address) {
        Browser.open(address, () -> MainThread.post(WZCommon::openURLActEnd));
    }

    public static void localPushMsg(
            String title, String message, int hour, int id, String activityClass, boolean flag) {
        Log.info("Notification " + id + " at " + hour + ":00 (not shown): " + title + ": " + message);
    }

    public static void stopAllLocalPushMsg(int id, String activityClass) {
        Log.info("Notification " + id + " cancelled");
    }

    private static native void openURLActEnd();
}
