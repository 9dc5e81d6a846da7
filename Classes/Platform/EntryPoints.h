#pragma once

#include <jni.h>

/// Binds every entry point below to its `native` method. Call it once the virtual machine runs. False when
/// one is missing on the Java side.
bool registerEntryPoints();

// What the Java side calls, on the main thread unless said otherwise. Each is defined beside its bridge.
extern "C" {

void Java_com_wexmoor_quillfen_Quillfen_passAppContext(JNIEnv*, jobject, jobject context);
void Java_com_core_WZCommon_openURLActEnd(JNIEnv*, jobject);

void Java_com_core_webview_WZWebview_closeWebview(JNIEnv*, jobject);
void Java_com_core_webview_WZWebview_actionBeforeLoadURL(JNIEnv*, jobject, jstring url);
void Java_com_core_webview_WZWebview_actionWhenURLResponse(JNIEnv*, jobject, jstring url, jstring body);
jboolean Java_com_core_webview_WZWebview_isOpenURLbyBrowser(JNIEnv*, jobject, jstring url);

void Java_platform_util_billing_JNIGetBilling_doCPluseCompleteTrans(JNIEnv*, jobject, jstring product,
                                                                    jstring transaction);
void Java_platform_util_billing_JNIGetBilling_doCPluseFailedTrans(JNIEnv*, jobject, jstring product,
                                                                  jstring transaction);
void Java_platform_util_billing_JNIGetBilling_doCPluseRestoreTrans(JNIEnv*, jobject, jstring product,
                                                                   jstring transaction);

void Java_platform_util_facebook_JNIFBDelegate_doCPluseLoginSuccess(JNIEnv*, jobject);
void Java_platform_util_facebook_JNIFBDelegate_doCPluseLoginError(JNIEnv*, jobject, jstring message);
void Java_platform_util_facebook_JNIFBDelegate_doCPluseLogout(JNIEnv*, jobject);
void Java_platform_util_facebook_JNIFBDelegate_doCPlusePostMyWall(JNIEnv*, jobject, jint result);
void Java_platform_util_facebook_JNIFBDelegate_doCPluseInviteFriend(JNIEnv*, jobject, jint result,
                                                                    jobjectArray ids);

void Java_platform_util_vedio_VideoPlayer_didBegin(JNIEnv*, jobject);
void Java_platform_util_vedio_VideoPlayer_didEnd(JNIEnv*, jobject);

/// On the thread that did the download.
void Java_platform_util_NetworkUtil_doCPluseMultiLoadFinish(JNIEnv*, jobject, jstring url, jbyteArray bytes);

void Java_com_tapjoy_TapjoyAndroid_onConnectSuccess(JNIEnv*, jobject);
void Java_com_tapjoy_TapjoyAndroid_onConnectFail(JNIEnv*, jobject);
}
