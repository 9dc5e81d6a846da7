package com.core.webview;

/** Lets tests play the part of a web page. */
final class PageControl {
    private static final boolean FIRST_CLOSES_AT_ONCE = WZWebview.closesAtOnce;

    static void keepOpen() {
        WZWebview.closesAtOnce = false;
    }

    static void visit(String address, String body) {
        if (WZWebview.isOpenURLbyBrowser(address)) return;
        WZWebview.actionBeforeLoadURL(address);
        WZWebview.actionWhenURLResponse(address, body);
    }

    static void close() {
        WZWebview.closeWebview();
    }

    static void reset() {
        WZWebview.closesAtOnce = FIRST_CLOSES_AT_ONCE;
    }
}
