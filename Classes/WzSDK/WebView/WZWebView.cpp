#include "WzSDK/WebView/WZWebView.h"

#include "Engine/Base/Log.h"
#include "Platform/EntryPoints.h"
#include "Platform/JNI/LiteralCalls.h"
#include "Platform/JavaClasses.h"

using namespace JNILib;
namespace java = engine::java;

namespace {

constexpr const char* WZWebviewClass = javaClass::kWebView;

jobject javaWebView = nullptr;  // a global reference, kept for the rest of the run

void createWZWebviewInstance() {
    engine::logInfo("createWZWebviewInstance");
    if (javaWebView != nullptr) return;
    if (const auto view = callStaticGetter(WZWebviewClass, "getWZWebView", "()Ljava/lang/Object;"))
        javaWebView = java::environment()->NewGlobalRef(view.get());
    else
        engine::logError("call WZWebview method<getWZWebView> failed !!!");
}

template <class... Arguments>
void callWebView(const char* name, const char* signature, const Arguments&... arguments) {
    if (javaWebView != nullptr && !callVoid(javaWebView, WZWebviewClass, name, signature, arguments...))
        engine::logError("WZWebview method<%s> not find !!!", name);
}

void SystemErrPrintln(const std::string& line) {
    callStaticVoid(WZWebviewClass, "SystemErrPrintln", "(Ljava/lang/String;)V", C2JString(line));
}

Argument wholePixels(float pixels) {
    return C2JInt(static_cast<int>(pixels));
}

/// The delegate, if there is one; the entry point is then logged.
WZWebviewDelg* delegateFor(const char* entryPoint) {
    WZWebviewDelg* delegate = WZWebView::getDelegate();
    if (delegate != nullptr) engine::logInfo("call %s", entryPoint);
    return delegate;
}

}  // namespace

bool WZWebView::init() {
    createWZWebviewInstance();
    return true;
}

void WZWebView::openURL(const std::string& url) {
    callWebView("openURL", "(Ljava/lang/String;)V", C2JString(url));
}

void WZWebView::openURL(const std::string& url, float x, float y, float width, float height, int flag) {
    callWebView("openWebview", "(IIIII)V", wholePixels(x), wholePixels(y), wholePixels(width),
                wholePixels(height), C2JInt(flag));
    openURL(url);
}

void WZWebView::removeWebView() {
    callWebView("removeWebView", "()V");
}

void WZWebView::setScale(float scaleX, float scaleY) {
    callWebView("setScale", "(FF)V", C2JFloat(scaleX), C2JFloat(scaleY));
}

void Java_com_core_webview_WZWebview_closeWebview(JNIEnv*, jobject) {
    if (auto* delegate = delegateFor(__func__)) delegate->actionWhenCloseWebview();
}

void Java_com_core_webview_WZWebview_actionBeforeLoadURL(JNIEnv*, jobject, jstring url) {
    if (auto* delegate = delegateFor(__func__)) delegate->actionBeforeLoadURL(java::toUtf8(url));
}

void Java_com_core_webview_WZWebview_actionWhenURLResponse(JNIEnv*, jobject, jstring url, jstring body) {
    auto* delegate = delegateFor(__func__);
    if (delegate == nullptr) return;
    const std::string address = java::toUtf8(url);
    // The query and the body say who is logging in, so neither is printed.
    SystemErrPrintln(address.substr(0, address.find('?')));
    delegate->actionWhenURLResponse(address, java::toUtf8(body));
}

jboolean Java_com_core_webview_WZWebview_isOpenURLbyBrowser(JNIEnv*, jobject, jstring url) {
    engine::logInfo("call %s", __func__);
    WZWebviewDelg* delegate = WZWebView::getDelegate();
    return delegate != nullptr && delegate->isOpenURLbyBrowser(java::toUtf8(url)) ? JNI_TRUE : JNI_FALSE;
}
