#pragma once

#include "Engine/Base/Object.h"
#include "WzSDK/WebView/WZWebviewDelg.h"

/// Drives the Java side's web view. There is only one of those, so all objects share it and one delegate.
class WZWebView : public engine::Object {
public:
    /// Fetches the Java object. Always true; without the object the other operations do nothing.
    bool init();

    static void setDelegate(WZWebviewDelg* delegate) { delg = delegate; }
    static WZWebviewDelg* getDelegate() { return delg.get(); }

    void openURL(const std::string& url);
    /// Places the view first, in pixels from the upper left corner of the window.
    void openURL(const std::string& url, float x, float y, float width, float height, int flag);
    void removeWebView();
    void setScale(float scaleX, float scaleY);

private:
    static inline zqLib::ListenerRef<WZWebviewDelg> delg;
};
