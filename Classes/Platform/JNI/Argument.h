#pragma once

#include <string>

#include "Engine/Java/Java.h"

namespace JNILib {

/// One value on its way to Java. A string or array that was made for the call ends with it.
struct Argument {
    jvalue value{};
    engine::java::LocalRef<jobject> reference;
};

/// From UTF-8.
Argument C2JString(const std::string& text);
Argument C2JByteArray(const unsigned char* data, int length);

inline Argument C2JInt(int value) {
    return {{.i = value}};
}
inline Argument C2JBoolean(bool value) {
    return {{.z = static_cast<jboolean>(value)}};
}
inline Argument C2JByte(signed char value) {
    return {{.b = value}};
}
inline Argument C2JChar(char value) {
    return {{.c = static_cast<unsigned char>(value)}};
}
inline Argument C2JShort(short value) {
    return {{.s = value}};
}
inline Argument C2JLong(long long value) {
    return {{.j = value}};
}
inline Argument C2JFloat(float value) {
    return {{.f = value}};
}
inline Argument C2JDouble(double value) {
    return {{.d = value}};
}
/// The reference stays the caller's.
inline Argument C2JObject(jobject value) {
    return {{.l = value}};
}

}  // namespace JNILib
