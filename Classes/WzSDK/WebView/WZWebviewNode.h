#pragma once

#include "Engine/Scene/Layer.h"
#include "WzSDK/WebView/WZWebView.h"

/// Shows a web page over its own rectangle for as long as it is on the scene. The page does not follow the
/// node's later moves.
class WZWebviewNode : public engine::Layer {
public:
    /// Centred on (x, y). The flag is the Java side's.
    WZWebviewNode(std::string address, float x, float y, float width, float height, int flag);

    /// Takes effect when the node enters the scene.
    void setDelegate(WZWebviewDelg* delegate) { delegate_ = delegate; }
    void removeWebview();

    void onEnter() override;
    void onExit() override;

private:
    /// From the upper left corner of the window.
    engine::Rect boundsInPixels() const;

    std::string address_;
    engine::Point place_;
    engine::Size size_;
    int flag_;
    zqLib::ListenerRef<WZWebviewDelg> delegate_;
    engine::Ref<WZWebView> webView_;
};
