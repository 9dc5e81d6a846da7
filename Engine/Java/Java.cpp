/*
 * Starts a Java virtual machine inside the process and wraps the JNI calls needed to find methods,
 * register native ones and convert strings. Once the start has succeeded, the machine's pointer is
 * published, and any thread can get its JNI environment, being attached on first use. The lookups
 * return nothing while no machine runs. Java exceptions are cleared and mostly logged here,
 * because most JNI calls must not be made while one is pending.
 */
#include "Engine/Java/Java.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "BuildSettings.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"

namespace engine::java {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_8;

// Null until a start has succeeded. Atomic, since other threads read it without the lock that
// start holds.
std::atomic<JavaVM*> machine = nullptr;

/// Detaches, when it ends, a thread that was attached here. Java's own threads are not ours to detach.
struct Attachment {
    bool attached = false;

    ~Attachment() {
        if (attached) machine.load()->DetachCurrentThread();
    }
};
// One for each thread, so its destructor runs as that thread ends. A native thread must be
// detached before it exits.
thread_local Attachment attachment;

LocalRef<jclass> findClass(JNIEnv* env, const char* classPath) {
    if (env == nullptr) return {};
    // An exception left by an earlier call would make FindClass illegal. The second clearing takes
    // the one that a missing class raises.
    clearException(env);
    LocalRef<jclass> found(env, env->FindClass(classPath));
    clearException(env);
    return found;
}

using MethodLookup = jmethodID (JNIEnv::*)(jclass, const char*, const char*);

std::optional<Method> find(MethodLookup lookup, const char* classPath, const char* name,
                           const char* signature) {
    // The environment belongs to the current thread and is stored in the result, so a Method must
    // be used on the thread that looked it up.
    JNIEnv* env = environment();
    if (env == nullptr) {
        logWarning("Java does not run, so %s.%s is not called", classPath, name);
        return std::nullopt;
    }
    if (auto owner = findClass(env, classPath)) {
        if (jmethodID id = (env->*lookup)(owner.get(), name, signature))
            return Method{env, std::move(owner), id};
        // A failed lookup leaves an exception pending. It is dropped without a description, as the
        // line logged below names the method.
        env->ExceptionClear();
    }
    logError("Java method not found: %s.%s%s", classPath, name, signature);
    return std::nullopt;
}

/// Stands in for the machine's `vfprintf`.
jint logOutput(FILE*, const char* pattern, va_list values) {
    std::string text = formatList(pattern, values);
    // Counted before the line ends are cut, since vfprintf returns how many characters it was
    // given to write: "Error\n" returns 6 though 5 are logged.
    const auto length = static_cast<jint>(text.size());
    // For a text of nothing but line ends the search gives npos, and npos + 1 is 0, so all of it
    // is erased.
    text.erase(text.find_last_not_of('\n') + 1);
    if (!text.empty()) logWarning("JVM: %s", text.c_str());
    return length;
}

std::atomic<void (*)()> fatalStartHandler = nullptr;

// The machine calls this when it aborts. The handler runs only as long as no start has succeeded;
// later aborts pass it by.
void onAbort() {
    if (const auto handler = fatalStartHandler.load(); handler != nullptr && machine == nullptr) handler();
}

}  // namespace

bool start(const std::string& classPath, const std::vector<std::string>& moreOptions,
           void (*onFatalFailure)()) {
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    // Later calls succeed at once, and their options and handler are ignored.
    if (machine != nullptr) return true;

    // Loaded only now, so that programs which never call Java do not pay for it.
    void* library = dlopen(settings::kJvmLibrary, RTLD_NOW | RTLD_GLOBAL);
    void* entry = library != nullptr ? dlsym(library, "JNI_CreateJavaVM") : nullptr;
    if (entry == nullptr) {
        logError("Cannot load Java: %s", dlerror());
        return false;
    }

    // The Java side does little: keep the machine small, and leave the signals and /tmp alone. Without the
    // signals the machine would open its attach socket in /tmp as it starts, which a killed game leaves
    // behind; nothing attaches to this one.
    std::vector<std::string> texts = {"-Djava.class.path=" + classPath,
                                      "-Djava.awt.headless=true",
                                      "-Xrs",
                                      "-Xint",
                                      "-Xmx32m",
                                      "-XX:+UseSerialGC",
                                      "-XX:-UsePerfData",
                                      "-XX:+DisableAttachMechanism"};
    // Placed after the defaults, so that a repeated option such as -Xmx64m overrides the one
    // above.
    texts.insert(texts.end(), moreOptions.begin(), moreOptions.end());
    // Set before the machine is created, because the abort hook can run inside that call.
    fatalStartHandler = onFatalFailure;
    std::vector<JavaVMOption> options{{const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&logOutput)},
                                      {const_cast<char*>("abort"), reinterpret_cast<void*>(&onAbort)}};
    // The options point into these strings, so the list of texts must not change until the machine
    // has been created.
    for (auto& text : texts)
        options.push_back({text.data(), nullptr});
    // JNI_FALSE makes an unrecognized option fail the start instead of being passed over.
    JavaVMInitArgs arguments{kJniVersion, static_cast<jint>(options.size()), options.data(), JNI_FALSE};

    JavaVM* created = nullptr;
    void* env = nullptr;
    if (const jint error = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(entry)(&created, &env, &arguments)) {
        logError("Cannot start Java: error %d", error);
        return false;
    }
    machine = created;
    // Creating the machine also attaches the calling thread, which therefore has to be detached at
    // its end like the others.
    attachment.attached = true;
    return true;
}

JavaVM* virtualMachine() {
    return machine;
}

JNIEnv* environment() {
    JavaVM* vm = machine;
    if (vm == nullptr) return nullptr;
    void* env = nullptr;
    // Threads that Java already knows get their environment from GetEnv and stay unmarked.
    // Attaching as a daemon keeps a thread from holding up the machine's shutdown. If attaching
    // fails, the next call tries again.
    if (vm->GetEnv(&env, kJniVersion) == JNI_EDETACHED)
        attachment.attached = vm->AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK;
    return static_cast<JNIEnv*>(env);
}

std::optional<Method> findStaticMethod(const char* classPath, const char* name, const char* signature) {
    return find(&JNIEnv::GetStaticMethodID, classPath, name, signature);
}

std::optional<Method> findMethod(const char* classPath, const char* name, const char* signature) {
    return find(&JNIEnv::GetMethodID, classPath, name, signature);
}

bool registerNative(const char* classPath, const char* name, const char* signature, void* function) {
    JNIEnv* env = environment();
    // Without a running machine the environment is null, which findClass answers with an empty
    // reference.
    const auto owner = findClass(env, classPath);
    if (!owner) return false;
    const JNINativeMethod method{const_cast<char*>(name), const_cast<char*>(signature), function};
    const bool registered = env->RegisterNatives(owner.get(), &method, 1) == JNI_OK;
    // RegisterNatives raises an exception when the class has no such native method; this logs it
    // and leaves the thread fit for further calls.
    clearException(env);
    return registered;
}

bool clearException(JNIEnv* env) {
    const LocalRef<jthrowable> exception(env, env->ExceptionOccurred());
    if (!exception) return false;
    // Must come before the description is made: toUtf8 leads back here through findMethod and
    // findClass, and finds nothing pending.
    env->ExceptionClear();

    const LocalRef<jclass> type(env, env->GetObjectClass(exception.get()));
    jmethodID describe = env->GetMethodID(type.get(), "toString", "()Ljava/lang/String;");
    const LocalRef<jstring> description(
        env, static_cast<jstring>(env->CallObjectMethod(exception.get(), describe)));
    // The exception's own toString may throw. The description is then null and is logged as an
    // empty text.
    env->ExceptionClear();
    logError("Java threw %s", toUtf8(description.get()).c_str());
    return true;
}

// Java's own UTF-8 codec does both conversions: JNI's would split characters beyond U+FFFF and trust its
// input.

std::string toUtf8(jstring text) {
    if (text == nullptr) return {};
    const auto encode = findMethod("java/lang/String", "getBytes", "(Ljava/lang/String;)[B");
    if (!encode) return {};
    JNIEnv* env = encode->env;
    const LocalRef<jstring> charset(env, env->NewStringUTF("UTF-8"));
    const LocalRef<jbyteArray> bytes(
        env, static_cast<jbyteArray>(env->CallObjectMethod(text, encode->id, charset.get())));
    // Not clearException, which uses this function for its message and could come round again.
    env->ExceptionClear();
    if (!bytes) return {};

    const jsize size = env->GetArrayLength(bytes.get());
    std::string utf8(static_cast<std::size_t>(size), '\0');
    env->GetByteArrayRegion(bytes.get(), 0, size, reinterpret_cast<jbyte*>(utf8.data()));
    return utf8;
}

// An emoji such as U+1F600 is four bytes in UTF-8 and becomes one surrogate pair, whereas
// NewStringUTF would expect six bytes for it. Malformed bytes turn into replacement characters.
LocalRef<jstring> newString(std::string_view utf8) {
    const auto decode = findMethod("java/lang/String", "<init>", "([BLjava/lang/String;)V");
    if (!decode) return {};
    JNIEnv* env = decode->env;
    const LocalRef<jstring> charset(env, env->NewStringUTF("UTF-8"));
    const auto size = static_cast<jsize>(utf8.size());
    const LocalRef<jbyteArray> bytes(env, env->NewByteArray(size));
    // Allocating the array may run out of memory; an empty reference is returned then, before the
    // null array is used.
    if (clearException(env)) return {};

    env->SetByteArrayRegion(bytes.get(), 0, size, reinterpret_cast<const jbyte*>(utf8.data()));
    LocalRef<jstring> text(env, static_cast<jstring>(env->NewObject(decode->owner.get(), decode->id,
                                                                    bytes.get(), charset.get())));
    clearException(env);
    return text;
}

}  // namespace engine::java
