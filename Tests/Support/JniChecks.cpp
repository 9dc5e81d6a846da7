#include "Tests/Support/JniChecks.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "BuildSettings.h"

namespace support {

std::string prepareJniChecks() {
    // The option also starts a thread that inspects the signal handlers, and that crashes now and then on a
    // table which the ending process has freed. The JVM leaves it out when its signal library is loaded.
    const std::string machine = settings::kJvmLibrary;
    const std::string signalLibrary = machine.substr(0, machine.rfind('/')) + "/libjsig.so";
    if (!dlopen(signalLibrary.c_str(), RTLD_NOW | RTLD_GLOBAL)) ADD_FAILURE() << dlerror();
    return "-Xcheck:jni";
}

}  // namespace support
