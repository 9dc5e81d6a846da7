#pragma once

#include <string>

#include "Engine/Scene/Layer.h"
#include "WzSDK/WebView/WZWebviewDelg.h"

class KIVLoginLayerDelg : public zqLib::WeakListener {
public:
    /// `result` is one of `KIVLoginLayer`'s words, or whatever else the page has answered.
    virtual void loginResult(const std::string& /*result*/, const std::string& /*memberID*/,
                             const std::string& /*openIDType*/, const std::string& /*openID*/) {}
};

/// The publisher's web log-in: a page over the whole screen, which no touch passes.
///
/// It reports once, when the page has answered or was closed, and then removes itself.
class KIVLoginLayer : public engine::Layer, public WZWebviewDelg {
public:
    static constexpr const char* kVerified = "AccountVerifyOK";
    /// Also reported for an answer that cannot be decoded.
    static constexpr const char* kRefused = "KeyVerifyErr";
    static constexpr const char* kCancelled = "CancelLogin";

    /// The log-in page on the host of the build settings.
    static std::string pageAddress();

    KIVLoginLayer(std::string address, KIVLoginLayerDelg* listener);

    bool init() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

    void actionWhenCloseWebview() override;
    void actionBeforeLoadURL(const std::string& url) override;
    void actionWhenURLResponse(const std::string& url, const std::string& body) override;

private:
    std::string address_;
    zqLib::ListenerRef<KIVLoginLayerDelg> listener_;
    std::string openIDType_;
    std::string openID_;
};
