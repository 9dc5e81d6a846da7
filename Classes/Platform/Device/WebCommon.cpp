/*
 * Calls the Java network class and receives its background downloads.
 * `sendMultThreadLoadImageByURL` only starts a download; its bytes come back through
 * `doCPluseMultiLoadFinish`, which passes them to the handler of the shared object. Set the
 * handler before starting one, or the result is dropped.
 */
#include "Platform/Device/WebCommon.h"

#include "Engine/Base/Log.h"
#include "Platform/EntryPoints.h"
#include "Platform/JNI/JNIMethod.h"
#include "Platform/JNI/WrapJNIEnv.h"
#include "Platform/JavaClasses.h"

using namespace JNILib;

AndroidWebCommon* AndroidWebCommon::getShare() {
    static AndroidWebCommon instance;
    return &instance;
}

bool AndroidWebCommon::isConnetNet() {
    return valueOf<bool>(
        JNIMethod::createStaticMethod(JBoolean, javaClass::kNetwork, "isConnectNet", JVoid)->run(nullptr));
}

void AndroidWebCommon::openUrl(const std::string& url) {
    callWithTexts(javaClass::kNetwork, "openURL", url);
}

std::unique_ptr<CByteArray> AndroidWebCommon::loadImamgeByURL(const std::string& url) {
    return valueOf<std::unique_ptr<CByteArray>>(
        JNIMethod::createStaticMethod(JByteArray, javaClass::kNetwork, "loadImageByURL", JString, JVoid)
            ->run(nullptr, C2JString(url)));
}

void AndroidWebCommon::sendMultThreadLoadImageByURL(const std::string& url) {
    callWithTexts(javaClass::kNetwork, "sendMultThreadLoadImageByURL", url);
}

void Java_platform_util_NetworkUtil_doCPluseMultiLoadFinish(JNIEnv*, jobject, jstring url, jbyteArray bytes) {
    engine::logInfo("%s", __func__);
    // Read once into a local, since another thread may change the handler between the test and the
    // call.
    WebCommonHandler* handler = AndroidWebCommon::getShare()->getHandler();
    if (handler == nullptr) return;

    engine::logInfo("%s1", __func__);
    const auto array = WrapJNIEnv::JToCByteArray(bytes);
    if (!array) return;

    engine::logInfo("%s2", __func__);
    // `array` and the converted address live only until this function is left, so the handler must
    // copy what it wants to keep.
    handler->doWebMultThreadLoadImageByURLFinish(WrapJNIEnv::JToCString(url).c_str(), array->getData(),
                                                 array->getLength());
}
