/*
 * Carries purchase requests to the Java billing class through JNI and brings the results back.
 * Requests go out as static Java calls from one shared object, which also holds the callback and
 * notes whether a key was handed over. Results come in through the three `Java_...` functions,
 * which differ only in the code they give to `reportFromJava`; from there `report` hands them to
 * the callback. Set the callback and the key before the first purchase.
 */
#include "Platform/Billing/AndroidBilling.h"

#include "Engine/App/MessageBox.h"
#include "Platform/EntryPoints.h"
#include "Platform/JNI/JNIMethod.h"
#include "Platform/JNI/WrapJNIEnv.h"
#include "Platform/JavaClasses.h"

using namespace JNILib;
using javaClass::kBilling;

namespace {

// Turns the Java strings into C++ ones, so that the callback never deals with JNI references.
void reportFromJava(int code, jstring product, jstring transaction) {
    AndroidBilling::shared()->report(code, WrapJNIEnv::JToCString(product),
                                     WrapJNIEnv::JToCString(transaction));
}

}  // namespace

AndroidBilling* AndroidBilling::shared() {
    static auto* instance = new AndroidBilling;  // it would call Java too late if it ended with the process
    return instance;
}

void AndroidBilling::setPublic64BaseKey(const std::string& key) {
    // Notes only that a key was given; `purchaseByProductID` tests this flag, not the key.
    hasPublicKey_ = true;
    callWithTexts(kBilling, "setPublicKey", key);
}

void AndroidBilling::addRequestProductID(const std::string& productID, int type) {
    // The first type is the result; then come the parameter types, and a final `JVoid` closes the
    // list.
    JNIMethod::createStaticMethod(JVoid, kBilling, "addProductItem", JString, JInt, JVoid)
        ->run(nullptr, C2JString(productID), C2JInt(type));
}

void AndroidBilling::purchaseByProductID(const std::string& productID) const {
    if (hasPublicKey_) {
        callWithTexts(kBilling, "purchase", productID);
        return;
    }
    engine::showMessageBox(
        "Android版必使用「CrossBilling::setPublicKey」設定一次公開金鑰在購買前,"
        "IOS不受作用，可用於一般流程，且不用作平台判斷",
        "開發者提醒");
}

bool AndroidBilling::startEnvironment() {
    callWithTexts(kBilling, "startEnvironment");
    return false;
}

void AndroidBilling::setIsTestMode(bool testMode) {
    JNIMethod::createStaticMethod(JVoid, kBilling, "setIsTestMode", JBoolean, JVoid)
        ->run(nullptr, C2JBoolean(testMode));
}

// The shared object is never deleted, so its destructor doesn't run and Java hears of the end only
// through an explicit call.
void AndroidBilling::destroy() {
    callWithTexts(kBilling, "destory");
}

void AndroidBilling::report(int code, const std::string& productID, const std::string& transactionID) const {
    // A copy, since the callback may set another.
    if (const auto callback = callback_) callback(code, productID, transactionID, "");
}

void Java_platform_util_billing_JNIGetBilling_doCPluseCompleteTrans(JNIEnv*, jobject, jstring product,
                                                                    jstring transaction) {
    reportFromJava(CrossBilling::kCompleted, product, transaction);
}

void Java_platform_util_billing_JNIGetBilling_doCPluseFailedTrans(JNIEnv*, jobject, jstring product,
                                                                  jstring transaction) {
    reportFromJava(CrossBilling::kFailed, product, transaction);
}

void Java_platform_util_billing_JNIGetBilling_doCPluseRestoreTrans(JNIEnv*, jobject, jstring product,
                                                                   jstring transaction) {
    reportFromJava(CrossBilling::kRestored, product, transaction);
}
