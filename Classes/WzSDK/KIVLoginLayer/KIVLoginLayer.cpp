#include "WzSDK/KIVLoginLayer/KIVLoginLayer.h"

#include "BuildSettings.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/Base64.h"
#include "Engine/Files/JsonDictionary.h"
#include "Engine/Nodes/ColorLayer.h"
#include "Platform/HttpParamGetter.h"
#include "WzSDK/WebView/WZWebviewNode.h"

namespace {

constexpr int kTouchPriority = -989891;
constexpr int kWebViewFlag = 1;
constexpr const char* kProviderPageMark = "?OpenID";
constexpr const char* kFinalPageMark = "zared_adera/?";

std::string providerName(const std::string& loginID) {
    if (loginID == "2") return "Facebook";
    if (loginID == "3") return "Google";
    if (loginID == "4") return "Yahoo";
    return "";
}

}  // namespace

std::string KIVLoginLayer::pageAddress() {
    return std::string(settings::kWebLoginSite) + "/login/mobile.aspx?sid=1&gameid=25";
}

KIVLoginLayer::KIVLoginLayer(std::string address, KIVLoginLayerDelg* listener)
    : address_(std::move(address)), listener_(listener) {}

bool KIVLoginLayer::init() {
    const auto [width, height] = getContentSize();
    addChild(engine::make<engine::ColorLayer>(engine::ColorAlpha{0, 0, 0, engine::kOpaque}));

    auto* page = engine::make<WZWebviewNode>(address_, width / 2, height / 2, width, height, kWebViewFlag);
    page->setDelegate(this);
    addChild(page);

    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    return true;
}

void KIVLoginLayer::actionBeforeLoadURL(const std::string& url) {
    if (url.find(kProviderPageMark) == std::string::npos) return;
    const HttpParamGetter query(url);
    openIDType_ = providerName(query.getStringByKey("LoginID"));
    openID_ = query.getStringByKey("OpenID");
    engine::logInfo("openIDtype = %s", openIDType_.c_str());  // the open id logs the player in: keep it out
}

void KIVLoginLayer::actionWhenURLResponse(const std::string& url, const std::string& body) {
    KIVLoginLayerDelg* listener = listener_.get();
    if (listener == nullptr || url.find(kFinalPageMark) == std::string::npos) return;

    const auto json = engine::base64::decode(body);
    ENGINE_ASSERT(json.has_value(), "the log-in page's answer is not Base64");
    const engine::KeepAlive alive(this);
    if (const auto answer = engine::JsonDictionary::parse(json.value_or("")))
        listener->loginResult(answer->getString("response"), answer->getString("KivUID"), openIDType_,
                              openID_);
    else
        listener->loginResult(kRefused, "", "", "");
    removeFromParent();
}

void KIVLoginLayer::actionWhenCloseWebview() {
    const engine::KeepAlive alive(this);
    if (KIVLoginLayerDelg* listener = listener_.get()) listener->loginResult(kCancelled, "0", "", "");
    removeFromParent();
}
