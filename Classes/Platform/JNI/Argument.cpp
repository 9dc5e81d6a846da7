/*
 * Wraps new Java strings and arrays as call arguments that free them.
 */
#include "Platform/JNI/Argument.h"

#include "Platform/JNI/WrapJNIEnv.h"

namespace JNILib {
namespace {

Argument owning(jobject reference) {
    // The same reference goes in twice: as the value to pass and as the owner that frees it.
    return {{.l = reference}, {engine::java::environment(), reference}};
}

}  // namespace

Argument C2JString(const std::string& text) {
    return owning(WrapJNIEnv::CToJString(text).release());
}

Argument C2JByteArray(const unsigned char* data, int length) {
    return owning(WrapJNIEnv::CToJByteArray(data, length).release());
}

}  // namespace JNILib
