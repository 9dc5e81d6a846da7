package com.core.webview;

/** Lets tests play the part of a web page. */
final class PageControl {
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
}
