#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The way to the Java side: one virtual machine inside the process, usable from any thread.
///
/// Until `start` has succeeded there is no environment and every look-up fails.
namespace engine::java {

/// Starts the virtual machine with the given class path (folders or jars, separated by ":"). A process can
/// have only one, so later calls change nothing. A failure is logged, and so is all that the machine prints.
///
/// Some failures make the machine end the process on the spot; `onFatalFailure` runs just before that.
bool start(const std::string& classPath, const std::vector<std::string>& moreOptions = {},
           void (*onFatalFailure)() = nullptr);

/// Null before `start`.
JavaVM* virtualMachine();

/// The calling thread's environment, or null. A native thread is attached on first use and detached when it
/// ends.
JNIEnv* environment();

/// Owns a local reference. A native thread never returns to Java, so nothing else would free it.
template <class Reference>
class LocalRef {
public:
    LocalRef() = default;
    LocalRef(JNIEnv* env, Reference reference) : env_(env), reference_(reference) {}
    LocalRef(LocalRef&& other) noexcept : env_(other.env_), reference_(other.release()) {}
    LocalRef& operator=(LocalRef other) noexcept {
        std::swap(env_, other.env_);
        std::swap(reference_, other.reference_);
        return *this;
    }
    ~LocalRef() {
        if (reference_ != nullptr) env_->DeleteLocalRef(reference_);
    }

    Reference get() const { return reference_; }
    Reference release() { return std::exchange(reference_, nullptr); }
    explicit operator bool() const { return reference_ != nullptr; }

private:
    JNIEnv* env_ = nullptr;
    Reference reference_ = nullptr;
};

/// All that is needed to call a method, on the thread that looked it up. Follow the call with
/// `clearException`.
struct Method {
    JNIEnv* env = nullptr;
    LocalRef<jclass> owner;
    jmethodID id = nullptr;
};

/// Looks a method up by class path ("java/lang/String"), name and type signature. A missing class or method
/// is logged and gives nothing. A constructor is the instance method "<init>".
std::optional<Method> findStaticMethod(const char* classPath, const char* name, const char* signature);
std::optional<Method> findMethod(const char* classPath, const char* name, const char* signature);

/// Binds a method declared `native` to a function. The virtual machine does not search the program for it by
/// itself.
bool registerNative(const char* classPath, const char* name, const char* signature, void* function);

/// Logs and clears a pending Java exception, which would spoil every later call. True when there was one.
bool clearException(JNIEnv* env);

/// A Java string as real UTF-8, not JNI's modified form; "" for null.
std::string toUtf8(jstring text);

/// A Java string from UTF-8, in which malformed bytes become the replacement character. Null without an
/// environment.
LocalRef<jstring> newString(std::string_view utf8);

}  // namespace engine::java
