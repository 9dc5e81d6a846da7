/*
 * Binds C++ functions to the `native` methods of Java classes at run time. A table gives for each
 * function the Java class, the method's name and its JNI signature, and `registerEntryPoints`
 * feeds the rows to `registerNative` in order. A new entry point needs a declaration in the
 * header, a definition and a row here.
 */
#include "Platform/EntryPoints.h"

#include <algorithm>

#include "Engine/Java/Java.h"
#include "Platform/JavaClasses.h"

namespace {

struct EntryPoint {
    // A template, so that functions with different parameter lists fit into the table without
    // casts there. The cast to `void*` drops the type, so the compiler can't tell whether a
    // signature suits its function.
    template <class Function>
    EntryPoint(const char* classPath, const char* name, const char* signature, Function* function)
        : classPath(classPath),
          name(name),
          signature(signature),
          function(reinterpret_cast<void*>(function)) {}

    const char* classPath;
    const char* name;
    // In JNI's notation, with the parameters in brackets and then the result.
    // "(I[Ljava/lang/String;)V" is an int and an array of strings with no result, which matches
    // the `jint` and `jobjectArray` that `doCPluseInviteFriend` takes after the environment and
    // the object.
    const char* signature;
    void* function;
};

constexpr const char* kNothing = "()V";
constexpr const char* kOneText = "(Ljava/lang/String;)V";
constexpr const char* kTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";

}  // namespace

bool registerEntryPoints() {
    using namespace javaClass;
    const EntryPoint entryPoints[] = {
        {kMainActivity, "passAppContext", "(Landroid/content/Context;)V",
         Java_com_wexmoor_quillfen_Quillfen_passAppContext},
        {kCommon, "openURLActEnd", kNothing, Java_com_core_WZCommon_openURLActEnd},
        {kWebView, "closeWebview", kNothing, Java_com_core_webview_WZWebview_closeWebview},
        {kWebView, "actionBeforeLoadURL", kOneText, Java_com_core_webview_WZWebview_actionBeforeLoadURL},
        {kWebView, "actionWhenURLResponse", kTwoTexts, Java_com_core_webview_WZWebview_actionWhenURLResponse},
        {kWebView, "isOpenURLbyBrowser", "(Ljava/lang/String;)Z",
         Java_com_core_webview_WZWebview_isOpenURLbyBrowser},
        {kBilling, "doCPluseCompleteTrans", kTwoTexts,
         Java_platform_util_billing_JNIGetBilling_doCPluseCompleteTrans},
        {kBilling, "doCPluseFailedTrans", kTwoTexts,
         Java_platform_util_billing_JNIGetBilling_doCPluseFailedTrans},
        {kBilling, "doCPluseRestoreTrans", kTwoTexts,
         Java_platform_util_billing_JNIGetBilling_doCPluseRestoreTrans},
        {kSocialResults, "doCPluseLoginSuccess", kNothing,
         Java_platform_util_facebook_JNIFBDelegate_doCPluseLoginSuccess},
        {kSocialResults, "doCPluseLoginError", kOneText,
         Java_platform_util_facebook_JNIFBDelegate_doCPluseLoginError},
        {kSocialResults, "doCPluseLogout", kNothing,
         Java_platform_util_facebook_JNIFBDelegate_doCPluseLogout},
        {kSocialResults, "doCPlusePostMyWall", "(I)V",
         Java_platform_util_facebook_JNIFBDelegate_doCPlusePostMyWall},
        {kSocialResults, "doCPluseInviteFriend", "(I[Ljava/lang/String;)V",
         Java_platform_util_facebook_JNIFBDelegate_doCPluseInviteFriend},
        {kVideo, "didBegin", kNothing, Java_platform_util_vedio_VideoPlayer_didBegin},
        {kVideo, "didEnd", kNothing, Java_platform_util_vedio_VideoPlayer_didEnd},
        {kNetwork, "doCPluseMultiLoadFinish", "(Ljava/lang/String;[B)V",
         Java_platform_util_NetworkUtil_doCPluseMultiLoadFinish},
        {kOfferWall, "onConnectSuccess", kNothing, Java_com_tapjoy_TapjoyAndroid_onConnectSuccess},
        {kOfferWall, "onConnectFail", kNothing, Java_com_tapjoy_TapjoyAndroid_onConnectFail},
    };
    // Stops at the first row that fails: the rows after it are not tried, and those before it are
    // not undone here.
    return std::ranges::all_of(entryPoints, [](const EntryPoint& entry) {
        return engine::java::registerNative(entry.classPath, entry.name, entry.signature, entry.function);
    });
}
