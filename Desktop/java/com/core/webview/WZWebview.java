package com.core.webview;

import com.wexmoor.engine.Log;
import com.wexmoor.engine.MainThread;

/** The one web view. The desktop cannot show a page, so each is reported as closed in the next frame. */
public final class WZWebview {
    private static final WZWebview instance = new WZWebview();

    /** Tests switch this off, and play the page's part themselves. */
    static boolean closesAtOnce = true;

    /** Stands for the page that is open, so that a late report does not close the next one. */
    private Object page;

    private WZWebview() {}

    public static Object getWZWebView() {
        return instance;
    }

    public static void SystemErrPrintln(String line) {
        Log.info("Web view: " + line);
    }

    public void setScale(float x, float y) {
        Log.info("Web view scaled by " + x + ", " + y);
    }

    public void openWebview(int x, int y, int width, int height, int flag) {
        Log.info("Web view at " + x + ", " + y + " of " + width + " x " + height + ", flag " + flag);
    }

    public void openURL(String address) {
        Object opened = new Object();
        page = opened;
        Log.info("Web view opens " + address.split("\\?", 2)[0]);
        if (closesAtOnce) {
            MainThread.post(() -> {
                if (page == opened) closeWebview();
            });
        }
    }

    public void removeWebView() {
        page = null;
        Log.info("Web view removed");
    }

    static native void closeWebview();

    static native void actionBeforeLoadURL(String address);

    static native void actionWhenURLResponse(String address, String body);

    static native boolean isOpenURLbyBrowser(String address);
}
