#include "Desktop/JavaSide.h"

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

}  // namespace

bool JavaSide::start(const Options& options) {
    // Straight from the package: a download in the writable directory must never stand in for code.
    std::string classPath = engine::files::packageDirectory() + "java/quillfen.jar";
    if (!options.extraClassPath.empty()) classPath += ":" + options.extraClassPath;
    if (!java::start(classPath, options.machineOptions, options.onFatalFailure)) return false;

    started_ = registerLog() && registerEntryPoints() &&
               callStaticVoid(javaClass::kMainActivity, "onCreate", kOneText,
                              JNILib::C2JString(engine::files::writableDirectory()));
    if (started_) {
        frames_.start(zqLib::Ticker::kEveryFrame,
                      [](float) { callStaticVoid(javaClass::kMainThread, "runPending", "()V"); });
    }
    return started_;
}

JavaSide::~JavaSide() {
    if (started_) callStaticVoid(javaClass::kMainActivity, "onDestroy", "()V");
}

}  // namespace desktop
