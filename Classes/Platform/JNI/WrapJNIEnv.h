#pragma once

#include "Engine/Java/Java.h"
#include "Platform/JNI/JNIObject.h"

namespace JNILib {

/// One method look-up (environment, class and method id), and the typed calls and conversions around it.
///
/// Results are autoreleased. A call gives null when it has no result, cannot be made, or throws; the
/// exception is logged and cleared.
class WrapJNIEnv : public engine::java::Method {
public:
    using Type = JNIObject::Type;

    static JavaVM* getJavaVM() { return engine::java::virtualMachine(); }
    static bool getStaticMethodInfo(WrapJNIEnv& info, const std::string& classPath, const std::string& name,
                                    const std::string& signature);
    static bool getMethodInfo(WrapJNIEnv& info, const std::string& classPath, const std::string& name,
                              const std::string& signature);

    /// The new object is not autoreleased: its one reference is the caller's.
    JNIObject* NewObjectV(jclass type, jmethodID method, const jvalue* arguments) const;
    JNIObject* NewObject(jclass type, jmethodID method) const { return NewObjectV(type, method, nullptr); }

    JNIObject* CallStaticMethodV(jclass type, jmethodID method, Type result, const jvalue* arguments) const;
    JNIObject* CallStaticMethod(jclass type, jmethodID method, Type result) const {
        return CallStaticMethodV(type, method, result, nullptr);
    }
    JNIObject* CallMethodV(const JNIObject* target, jmethodID method, Type result,
                           const jvalue* arguments) const;
    JNIObject* CallMethod(const JNIObject* target, jmethodID method, Type result) const {
        return CallMethodV(target, method, result, nullptr);
    }

    void DeleteLocalRef(jobject reference) const;
    /// Gives up the global reference of a value object.
    static void deleteJOjbect(jobject reference);

    // Conversions, for any thread. Texts are UTF-8.
    static engine::java::LocalRef<jstring> CToJString(const std::string& text) {
        return engine::java::newString(text);
    }
    static std::string JToCString(jstring text) { return engine::java::toUtf8(text); }
    static engine::java::LocalRef<jbyteArray> CToJByteArray(const unsigned char* data, int length);
    static std::unique_ptr<CByteArray> JToCByteArray(jbyteArray array);

private:
    template <class Native, class Raw>
    static Native convert(const void* raw) {
        return static_cast<Native>(*static_cast<const Raw*>(raw));
    }
    template <class Raw>
    static void safeDelete(void* raw) {
        delete static_cast<Raw*>(raw);
    }

public:
    // Reading and freeing the raw copy of a result.
    static constexpr auto convertJavaInt = &convert<int, jint>;
    static constexpr auto convertJavaFloat = &convert<float, jfloat>;
    static constexpr auto convertJavaDouble = &convert<double, jdouble>;
    static constexpr auto convertJavaShort = &convert<short, jshort>;
    static constexpr auto convertJavaChar = &convert<char, jchar>;
    static constexpr auto convertJavaByte = &convert<signed char, jbyte>;
    static constexpr auto convertJavaLong = &convert<long long, jlong>;
    static constexpr auto convertJavaBoolean = &convert<bool, jboolean>;

    static constexpr auto safeDeleteJavaInt = &safeDelete<jint>;
    static constexpr auto safeDeleteJavaFloat = &safeDelete<jfloat>;
    static constexpr auto safeDeleteJavaDouble = &safeDelete<jdouble>;
    static constexpr auto safeDeleteJavaShort = &safeDelete<jshort>;
    static constexpr auto safeDeleteJavaChar = &safeDelete<jchar>;
    static constexpr auto safeDeleteJavaByte = &safeDelete<jbyte>;
    static constexpr auto safeDeleteJavaLong = &safeDelete<jlong>;
    static constexpr auto safeDeleteJavaBoolean = &safeDelete<jboolean>;
    /// The raw copy of an object is a global reference to it.
    static void safeDeleteJavaObject(void* raw) { deleteJOjbect(static_cast<jobject>(raw)); }
};

}  // namespace JNILib
