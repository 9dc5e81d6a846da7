#include "Platform/WZCommon.h"

#include "Engine/App/Director.h"
#include "Engine/App/MessageBox.h"
#include "Platform/EntryPoints.h"
#include "Platform/JNI/LiteralCalls.h"
#include "Platform/JavaClasses.h"

using namespace JNILib;

engine::Size WZCommon::UIViewSize() {
    return engine::Director::shared().viewport().frame;
}

bool WZCommon::isAppInstalled(const std::string& packageName) {
    const auto method =
        engine::java::findStaticMethod(javaClass::kCommon, "isAppInstalled", "(Ljava/lang/String;)Z");
    if (!method) return false;
    const Argument name = C2JString(packageName);
    const jboolean installed =
        method->env->CallStaticBooleanMethodA(method->owner.get(), method->id, &name.value);
    return !engine::java::clearException(method->env) && installed != JNI_FALSE;
}

bool WZCommon::openURLByBrowser(const std::string& address, OpenUIDelegate* listener) {
    openURLinBG_delg = listener;
    callStaticVoid(javaClass::kCommon, "openURLByBrowser", "(Ljava/lang/String;)V", C2JString(address));
    return true;
}

void WZCommon::showSystemMsgBox(const std::string& text) {
    engine::showMessageBox("Setup Hint", text);
}

void WZCommon::localPushMsg(const std::string& title, const std::string& message, int hour, int id,
                            const std::string& activityClass, bool flag) {
    callStaticVoid(javaClass::kCommon, "localPushMsg",
                   "(Ljava/lang/String;Ljava/lang/String;IILjava/lang/String;Z)V", C2JString(title),
                   C2JString(message), C2JInt(hour), C2JInt(id), C2JString(activityClass), C2JBoolean(flag));
}

void WZCommon::stopAllLocalPushMsg(int id, const std::string& activityClass) {
    callStaticVoid(javaClass::kCommon, "stopAllLocalPushMsg", "(ILjava/lang/String;)V", C2JInt(id),
                   C2JString(activityClass));
}

void Java_com_core_WZCommon_openURLActEnd(JNIEnv*, jobject) {
    if (auto* listener = WZCommon::openURLinBG_delg.get()) listener->openURL_ActEnd();
}
