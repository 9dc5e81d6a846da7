/*
 * Turns a looked-up method into a JNI call and the raw result into a value object. The look-ups
 * fill a `WrapJNIEnv` with environment, class and method id; the call methods pack these into a
 * `Call`, whose `runFor` picks the JNI function by result type and wraps what comes back.
 * Constructors take a separate way through `NewObjectV`. A pending Java exception is cleared
 * before a result is used, because most JNI functions must not be called while one is pending.
 */
#include "Platform/JNI/WrapJNIEnv.h"

#include "Engine/Base/Log.h"

namespace JNILib {
namespace {

namespace java = engine::java;
using Type = JNIObject::Type;

/// A call that only lacks its result's type. It is static when there is no instance.
struct Call {
    JNIEnv* env;
    jclass owner;
    jobject instance;
    jmethodID method;
    const jvalue* arguments;

    template <class Raw>
    Raw run(Raw (JNIEnv::*onClass)(jclass, jmethodID, const jvalue*),
            Raw (JNIEnv::*onInstance)(jobject, jmethodID, const jvalue*)) const {
        if (instance != nullptr) return (env->*onInstance)(instance, method, arguments);
        return (env->*onClass)(owner, method, arguments);
    }

    // The Java call has already run on entry, as `raw` is its result, which means nothing after a
    // throw. If an int call gave 7, a `jint` of 7 is put on the heap, `convert` reads it into
    // `value` as an `int`, and the result then owns the copy. `free` has to match `Raw`, since it
    // deletes through a `void*`.
    template <class Value, class Raw, class Convert>
    JNIObject* wrap(Raw raw, Convert convert, void (*free)(void*)) const {
        if (java::clearException(env)) return nullptr;
        JNIObject::RawValue copy(new Raw(raw), free);
        Value* result = Value::create();
        // Read before the copy is moved away on the next line, which leaves `copy` null.
        result->value = convert(copy.get());
        result->keepRawValue(std::move(copy));
        return result;
    }

    JNIObject* wrapObject(Type type) const {
        const java::LocalRef<jobject> object(
            env, run(&JNIEnv::CallStaticObjectMethodA, &JNIEnv::CallObjectMethodA));
        if (java::clearException(env)) return nullptr;
        // The bytes are copied out, so no reference has to be kept. A null array leaves `value`
        // null inside a result that is itself not null.
        if (type == Type::ByteArray) {
            auto* result = JNIByteArrayClass::create();
            result->value = WrapJNIEnv::JToCByteArray(static_cast<jbyteArray>(object.get()));
            return result;
        }
        auto* result = JNIStringClass::create();
        result->value = WrapJNIEnv::JToCString(static_cast<jstring>(object.get()));
        // A local reference would not outlast an entry point that makes this call.
        result->keepRawValue({env->NewGlobalRef(object.get()), WrapJNIEnv::safeDeleteJavaObject});
        return result;
    }

    JNIObject* runFor(Type type) const;
};

JNIObject* Call::runFor(Type type) const {
    if (env == nullptr) return nullptr;

// `RUN_PRIMITIVE(Int, JNIIntClass)` runs `CallStaticIntMethodA` or `CallIntMethodA` and wraps the
// result with `convertJavaInt` and `safeDeleteJavaInt`. A new primitive type needs members named
// to this pattern.
#define RUN_PRIMITIVE(Name, Value)                                                     \
    wrap<Value>(run(&JNIEnv::CallStatic##Name##MethodA, &JNIEnv::Call##Name##MethodA), \
                WrapJNIEnv::convertJava##Name, WrapJNIEnv::safeDeleteJava##Name)

    switch (type) {
        case Type::Void:
            run(&JNIEnv::CallStaticVoidMethodA, &JNIEnv::CallVoidMethodA);
            // Cleared here because a void call does not pass through `wrap` or `wrapObject`, which
            // do it for the others.
            java::clearException(env);
            break;
        case Type::String:
        case Type::ByteArray: return wrapObject(type);
        case Type::Byte: return RUN_PRIMITIVE(Byte, JNIByteClass);
        case Type::Char: return RUN_PRIMITIVE(Char, JNICharClass);
        case Type::Boolean: return RUN_PRIMITIVE(Boolean, JNIBoolClass);
        case Type::Int: return RUN_PRIMITIVE(Int, JNIIntClass);
        case Type::Long: return RUN_PRIMITIVE(Long, JNILongClass);
        case Type::Float: return RUN_PRIMITIVE(Float, JNIFloatClass);
        case Type::Double: return RUN_PRIMITIVE(Double, JNIDoubleClass);
        case Type::Short: return RUN_PRIMITIVE(Short, JNIShortClass);
        case Type::Object: break;
    }
    return nullptr;

#undef RUN_PRIMITIVE
}

// Moves what was found into the `Method` part of the caller's object. On a miss `info` stays as it
// was.
bool fill(java::Method& info, std::optional<java::Method> found) {
    if (!found) return false;
    info = std::move(*found);
    return true;
}

}  // namespace

bool WrapJNIEnv::getStaticMethodInfo(WrapJNIEnv& info, const std::string& classPath, const std::string& name,
                                     const std::string& signature) {
    return fill(info, java::findStaticMethod(classPath.c_str(), name.c_str(), signature.c_str()));
}

bool WrapJNIEnv::getMethodInfo(WrapJNIEnv& info, const std::string& classPath, const std::string& name,
                               const std::string& signature) {
    return fill(info, java::findMethod(classPath.c_str(), name.c_str(), signature.c_str()));
}

JNIObject* WrapJNIEnv::NewObjectV(jclass type, jmethodID method, const jvalue* arguments) const {
    if (env == nullptr) return nullptr;
    jobject object = env->NewObjectA(type, method, arguments);
    if (java::clearException(env)) return nullptr;
    // The local reference ends with the native frame, so the wrapper gets a global one, which its
    // destructor gives up.
    auto* wrapped = new JNIObject(env->NewGlobalRef(object));
    DeleteLocalRef(object);
    return wrapped;
}

JNIObject* WrapJNIEnv::CallStaticMethodV(jclass type, jmethodID method, Type result,
                                         const jvalue* arguments) const {
    return Call{env, type, nullptr, method, arguments}.runFor(result);
}

JNIObject* WrapJNIEnv::CallMethodV(const JNIObject* target, jmethodID method, Type result,
                                   const jvalue* arguments) const {
    // `Call` takes a null instance to mean a static call, and the class passed below is null, so a
    // missing target has to be stopped here.
    if (target == nullptr || target->reference() == nullptr) return nullptr;
    return Call{env, nullptr, target->reference(), method, arguments}.runFor(result);
}

void WrapJNIEnv::DeleteLocalRef(jobject reference) const {
    if (env != nullptr) env->DeleteLocalRef(reference);
}

void WrapJNIEnv::deleteJOjbect(jobject reference) {
    if (reference == nullptr) return;
    // A `JNIEnv` belongs to one thread, while a global reference may be deleted on any, so the
    // environment is asked for at this point and not stored.
    if (JNIEnv* env = java::environment()) env->DeleteGlobalRef(reference);
}

java::LocalRef<jbyteArray> WrapJNIEnv::CToJByteArray(const unsigned char* data, int length) {
    JNIEnv* env = java::environment();
    if (env == nullptr) return {};
    java::LocalRef<jbyteArray> array(env, env->NewByteArray(length));
    // `NewByteArray` throws when memory runs out and gives null, which must not reach the copy
    // below.
    if (java::clearException(env)) return {};
    env->SetByteArrayRegion(array.get(), 0, length, reinterpret_cast<const jbyte*>(data));
    return array;
}

// A null array gives null, but an array of length 0 gives an empty `CByteArray`, so callers can
// tell the two apart.
std::unique_ptr<CByteArray> WrapJNIEnv::JToCByteArray(jbyteArray array) {
    JNIEnv* env = java::environment();
    if (env == nullptr || array == nullptr) return nullptr;
    const jsize length = env->GetArrayLength(array);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
    env->GetByteArrayRegion(array, 0, length, reinterpret_cast<jbyte*>(bytes.data()));
    engine::logInfo("JToCByteArray end");
    return std::make_unique<CByteArray>(std::move(bytes));
}

}  // namespace JNILib
