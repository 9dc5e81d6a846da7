#include "WzSDK/WebView/WZWebviewNode.h"

#include "Engine/App/Director.h"
#include "Platform/WZCommon.h"

WZWebviewNode::WZWebviewNode(std::string address, float x, float y, float width, float height, int flag)
    : address_(std::move(address)), place_(x, y), size_{width, height}, flag_(flag) {
    setAnchorPoint({0.5F, 0.5F});
    setPlacedByCorner(false);
}

void WZWebviewNode::onEnter() {
    Layer::onEnter();
    setPosition(place_);
    setContentSize(size_);
    removeWebview();

    const engine::Rect bounds = boundsInPixels();
    const float scale = engine::Director::shared().pixelsPerUnit();
    webView_ = engine::make<WZWebView>();
    webView_->init();
    WZWebView::setDelegate(delegate_.get());
    webView_->setScale(scale, scale);
    webView_->openURL(address_, bounds.origin.x, bounds.origin.y, bounds.size.width, bounds.size.height,
                      flag_);
}

void WZWebviewNode::onExit() {
    Layer::onExit();
    removeWebview();
}

void WZWebviewNode::removeWebview() {
    if (!webView_) return;
    webView_->removeWebView();
    webView_ = nullptr;
    if (WZWebView::getDelegate() == delegate_.get()) WZWebView::setDelegate(nullptr);
}

engine::Rect WZWebviewNode::boundsInPixels() const {
    const engine::Viewport view = engine::Director::shared().viewport();
    const engine::Rect box = boundingBox();
    const engine::Point corner = getParent() != nullptr ? getParent()->toWorld(box.origin) : box.origin;

    const float left = view.area.origin.x + corner.x * view.scale;
    const float top = view.frame.height - view.area.origin.y - (corner.y + box.size.height) * view.scale;
    const float density = WZCommon::contentScaleFactor();
    return {{left / density, top / density},
            {box.size.width * view.scale / density, box.size.height * view.scale / density}};
}
