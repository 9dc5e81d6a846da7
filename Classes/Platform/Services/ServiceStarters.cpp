/*
 * Starts the outside services through their Java classes and reports events and payments to
 * install tracking. Install tracking works by static methods and needs a context, kept in one
 * global reference that `PartyTracer::init` sets before `trackStart` reads it. The offer wall and
 * conversion tracking share `connect`, which makes a Java object first, while advertising is a
 * single static call.
 */
#include "Platform/Services/ServiceStarters.h"

#include "Platform/EntryPoints.h"
#include "Platform/JNI/LiteralCalls.h"
#include "Platform/JavaClasses.h"

using namespace JNILib;
namespace java = engine::java;

namespace {

/// Makes an object of the service's class and has it connect. A class that cannot connect is not made.
void connect(const char* classPath, const std::string& id, const std::string& key) {
    const auto connect = java::findMethod(classPath, "connect", "(Ljava/lang/String;Ljava/lang/String;)V");
    if (!connect) return;
    const auto constructor = java::findMethod(classPath, "<init>", "()V");
    if (!constructor) return;
    JNIEnv* env = constructor->env;
    const java::LocalRef<jobject> service(env, env->NewObject(constructor->owner.get(), constructor->id));
    // After a throw there is no object to call, and the texts below must not be made while the
    // exception is pending.
    if (java::clearException(env)) return;
    // A `jvalue` owns nothing, so both arguments are kept as named objects until the call is over.
    const Argument idText = C2JString(id);
    const Argument keyText = C2JString(key);
    const std::initializer_list<jvalue> texts{idText.value, keyText.value};
    env->CallVoidMethodA(service.get(), connect->id, texts.begin());
    java::clearException(env);
}

}  // namespace

void PartyAndroidHelper::setContext(jobject context) {
    JNIEnv* env = java::environment();
    // The new reference is taken before the old one is deleted, so passing the kept context again
    // works. On the first call `previous` is null and nothing is deleted.
    if (jobject previous = std::exchange(context_, env->NewGlobalRef(context)))
        env->DeleteGlobalRef(previous);
}

void PartyAndroidHelper::trackStart(int applicationID, const std::string& key) {
    callStaticVoid(javaClass::kInstallTracking, "start", "(Landroid/content/Context;ILjava/lang/String;)V",
                   C2JObject(context_), C2JInt(applicationID), C2JString(key));
}

void PartyAndroidHelper::trackEvent(int eventID) {
    callStaticVoid(javaClass::kInstallTracking, "event", "(I)V", C2JInt(eventID));
}

void PartyAndroidHelper::trackPayment(const std::string& item, float price, const std::string& currency,
                                      int count) {
    // The values must follow the signature in order and type: text, float, text, int. The call
    // reads them by it, and nothing here would notice a swap.
    callStaticVoid(javaClass::kInstallTracking, "payment", "(Ljava/lang/String;FLjava/lang/String;I)V",
                   C2JString(item), C2JFloat(price), C2JString(currency), C2JInt(count));
}

bool PartyTracer::init(int applicationID, const std::string& key) {
    const auto context =
        callStaticGetter(javaClass::kEngineActivity, "getContext", "()Landroid/content/Context;");
    if (!context) return false;
    // `context` is a local reference that ends with this method; `setContext` makes a global one
    // of its own, which `trackStart` then passes on.
    PartyAndroidHelper::setContext(context.get());
    helper_.trackStart(applicationID, key);
    return true;
}

void Tap_Tool_Android::init(const std::string& applicationID, const std::string& secretKey) {
    connect(javaClass::kOfferWall, applicationID, secretKey);
}

void Hasoffers_Android::init(const std::string& advertiserID, const std::string& key) {
    connect(javaClass::kConversionTracking, advertiserID, key);
}

void Inmobi_Android::init(const std::string& key) {
    callStaticVoid(javaClass::kAdvertising, "init", "(Ljava/lang/String;)V", C2JString(key));
}

// Shares the kept context with `PartyTracer::init`, so the later of the two replaces the earlier.
void Java_com_wexmoor_quillfen_Quillfen_passAppContext(JNIEnv*, jobject, jobject context) {
    PartyAndroidHelper::setContext(context);
}

// The offer wall insists on reporting, but nothing in the game depends on whether it connected.
void Java_com_tapjoy_TapjoyAndroid_onConnectSuccess(JNIEnv*, jobject) {}
void Java_com_tapjoy_TapjoyAndroid_onConnectFail(JNIEnv*, jobject) {}
