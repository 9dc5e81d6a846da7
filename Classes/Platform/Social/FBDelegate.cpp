#include "Platform/Social/FBDelegate.h"

#include "Engine/Base/Log.h"
#include "Engine/Java/Java.h"
#include "Platform/EntryPoints.h"
#include "Platform/Social/AndroidFacebook.h"

namespace java = engine::java;

void FBDelegate::PostMyWall(int result) {
    engine::logInfo("PostMyWall ResType = %d", result);
}

void Java_platform_util_facebook_JNIFBDelegate_doCPluseLoginSuccess(JNIEnv*, jobject) {
    engine::logInfo("facebook delegate");
    if (FBDelegate* listener = AndroidFacebook::getDelegate()) {
        engine::logInfo("facebook delegate in");
        listener->loginSuccess();
    }
}

void Java_platform_util_facebook_JNIFBDelegate_doCPluseLoginError(JNIEnv*, jobject, jstring message) {
    if (FBDelegate* listener = AndroidFacebook::getDelegate()) listener->loginError(java::toUtf8(message));
}

void Java_platform_util_facebook_JNIFBDelegate_doCPluseLogout(JNIEnv*, jobject) {
    if (FBDelegate* listener = AndroidFacebook::getDelegate()) listener->logout();
}

void Java_platform_util_facebook_JNIFBDelegate_doCPlusePostMyWall(JNIEnv*, jobject, jint result) {
    if (FBDelegate* listener = AndroidFacebook::getDelegate()) listener->PostMyWall(result);
}

void Java_platform_util_facebook_JNIFBDelegate_doCPluseInviteFriend(JNIEnv* env, jobject, jint result,
                                                                    jobjectArray ids) {
    FBDelegate* listener = AndroidFacebook::getDelegate();
    if (listener == nullptr) return;

    std::vector<std::string> invited;
    const jsize count = ids != nullptr ? env->GetArrayLength(ids) : 0;
    for (jsize index = 0; index < count; ++index) {
        const java::LocalRef<jstring> id(env, static_cast<jstring>(env->GetObjectArrayElement(ids, index)));
        invited.push_back(java::toUtf8(id.get()));
        engine::logInfo("str = %s", invited.back().c_str());
    }
    listener->InviteFriend(result, invited);
}
