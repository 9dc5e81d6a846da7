#include "Desktop/JavaSide.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"
#include "Platform/EntryPoints.h"
#include "Platform/JNI/LiteralCalls.h"
#include "Platform/JavaClasses.h"

namespace desktop {
namespace {

namespace java = engine::java;
using JNILib::callStaticVoid;

constexpr const char* kOneText = "(Ljava/lang/String;)V";

template <engine::LogLevel level>
void logFromJava(JNIEnv*, jclass, jstring line) {
    engine::log(level, java::toUtf8(line));
}

bool registerLog() {
    using enum engine::LogLevel;
    return java::registerNative(javaClass::kLog, "info", kOneText,
                                reinterpret_cast<void*>(&logFromJava<Info>)) &&
           java::registerNative(javaClass::kLog, "warning", kOneText,
                                reinterpret_cast<void*>(&logFromJava<Warning>));
}

bool startJava(const JavaSide::Options& options, void (*onFatalFailure)()) {
    // Straight from the package: a download in the writable directory must never stand in for code.
    std::string classPath = engine::files::packageDirectory() + "java/quillfen.jar";
    if (!options.extraClassPath.empty()) classPath += ":" + options.extraClassPath;
    // The Java library's classes that this side loads, archived at build time: the JDK's own archive holds
    // twice as many, and would take twice the memory.
    std::vector<std::string> machineOptions = options.machineOptions;
    const std::string classArchive = engine::files::packageDirectory() + "java/classes.jsa";
    if (engine::files::exists(classArchive))
        machineOptions.insert(machineOptions.begin(), "-XX:SharedArchiveFile=" + classArchive);
    return java::start(classPath, machineOptions, onFatalFailure) && registerLog() && registerEntryPoints() &&
           callStaticVoid(javaClass::kMainActivity, "onCreate", kOneText,
                          JNILib::C2JString(engine::files::writableDirectory()));
}

}  // namespace

/// What the Java side has posted for the main thread. Java raises a flag as it posts, and a frame reads the
/// flag without entering Java, which runs only its interpreter; most frames find nothing posted.
class JavaSide::PostedTasks {
public:
    /// Null when the Java side lacks the flag or the method, which is logged.
    static std::unique_ptr<PostedTasks> find() {
        JNIEnv* env = java::environment();
        const auto runPending = java::findStaticMethod(javaClass::kMainThread, "runPending", "()V");
        if (!env || !runPending) return nullptr;
        const jfieldID posted = env->GetStaticFieldID(runPending->owner.get(), "posted", "Z");
        if (!posted) {
            java::clearException(env);
            engine::logError("Java field not found: %s.posted", javaClass::kMainThread);
            return nullptr;
        }
        auto* owner = static_cast<jclass>(env->NewGlobalRef(runPending->owner.get()));
        return std::unique_ptr<PostedTasks>(new PostedTasks(owner, posted, runPending->id));
    }

    PostedTasks(const PostedTasks&) = delete;
    PostedTasks& operator=(const PostedTasks&) = delete;
    ~PostedTasks() {
        if (JNIEnv* env = java::environment()) env->DeleteGlobalRef(owner_);
    }

    void runIfAny() const {
        JNIEnv* env = java::environment();
        if (!env || !env->GetStaticBooleanField(owner_, posted_)) return;
        env->CallStaticVoidMethod(owner_, runPending_);
        java::clearException(env);
    }

private:
    PostedTasks(jclass owner, jfieldID posted, jmethodID runPending)
        : owner_(owner), posted_(posted), runPending_(runPending) {}

    jclass owner_;  // a global reference
    jfieldID posted_;
    jmethodID runPending_;
};

/// A start under way on its own thread.
///
/// A virtual machine that fails fatally while it starts ends the process as soon as its failure handler
/// returns, from the starting thread. The handler therefore waits until the main thread has stopped to await
/// the start: by then the main thread touches nothing that the process's end takes away, and the terminal,
/// which opening the window keeps quiet for a while, hears the failure.
struct JavaSide::Starting {
    enum class Stage { Running, Failing, Finished };
    enum class Verdict { Undecided, Tell, KeepQuiet };

    explicit Starting(void (*onFatalFailure)()) : onFatalFailure(onFatalFailure) {}

    /// The machine takes a plain function, and a process has only one machine.
    static inline std::atomic<Starting*> current = nullptr;

    static void onMachineFailure() {
        Starting* const self = current.load();
        if (self == nullptr) return;
        std::unique_lock lock(self->mutex);
        self->stage = Stage::Failing;
        self->changed.notify_all();
        self->changed.wait(lock, [self] { return self->verdict != Verdict::Undecided; });
        if (self->verdict == Verdict::Tell && self->onFatalFailure != nullptr) self->onFatalFailure();
    }

    void run(const Options& options) {
        const bool succeeded = startJava(options, &onMachineFailure);
        const std::scoped_lock lock(mutex);
        hasSucceeded = succeeded;
        stage = Stage::Finished;
        changed.notify_all();
    }

    /// Returns only once the start has finished: after a fatal failure the machine ends the process.
    bool finish(Verdict onFailure) {
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [this] { return stage != Stage::Running; });
            if (stage == Stage::Failing) {
                verdict = onFailure;
                changed.notify_all();
                changed.wait(lock, [] { return false; });
            }
        }
        thread.join();
        current = nullptr;
        return hasSucceeded;
    }

    void (*const onFatalFailure)();
    std::mutex mutex;
    std::condition_variable changed;
    Stage stage = Stage::Running;
    Verdict verdict = Verdict::Undecided;
    bool hasSucceeded = false;
    std::thread thread;
};

JavaSide::JavaSide() = default;

void JavaSide::startAside(Options options) {
    starting_ = std::make_unique<Starting>(options.onFatalFailure);
    Starting::current = starting_.get();
    starting_->thread =
        std::thread([starting = starting_.get(), options = std::move(options)] { starting->run(options); });
}

bool JavaSide::awaitStart() {
    if (!starting_ || !starting_->thread.joinable()) return started_;
    started_ = starting_->finish(Starting::Verdict::Tell);
    if (started_) posted_ = PostedTasks::find();
    if (posted_)
        frames_.start(zqLib::Ticker::kEveryFrame, [posted = posted_.get()](float) { posted->runIfAny(); });
    return started_;
}

bool JavaSide::start(Options options) {
    startAside(std::move(options));
    return awaitStart();
}

JavaSide::~JavaSide() {
    // Not awaited: the game is telling another failure, and the machine's would be a second.
    if (starting_ && starting_->thread.joinable()) started_ = starting_->finish(Starting::Verdict::KeepQuiet);
    if (started_) callStaticVoid(javaClass::kMainActivity, "onDestroy", "()V");
}

}  // namespace desktop
