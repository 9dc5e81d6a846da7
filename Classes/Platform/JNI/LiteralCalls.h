#pragma once

#include <initializer_list>

#include "Platform/JNI/Argument.h"

/// Calls by literal signature, for the bridges that do without `JNIMethod` and its message boxes. A method
/// that is missing or throws is only logged.
namespace JNILib {

/// Runs a static method without a result. False when it is missing.
template <class... Arguments>
bool callStaticVoid(const char* classPath, const char* name, const char* signature,
                    const Arguments&... arguments) {
    const auto method = engine::java::findStaticMethod(classPath, name, signature);
    if (!method) return false;
    const std::initializer_list<jvalue> values{arguments.value...};
    method->env->CallStaticVoidMethodA(method->owner.get(), method->id, values.begin());
    engine::java::clearException(method->env);
    return true;
}

/// The same for a method of the target.
template <class... Arguments>
bool callVoid(jobject target, const char* classPath, const char* name, const char* signature,
              const Arguments&... arguments) {
    const auto method = engine::java::findMethod(classPath, name, signature);
    if (!method) return false;
    const std::initializer_list<jvalue> values{arguments.value...};
    method->env->CallVoidMethodA(target, method->id, values.begin());
    engine::java::clearException(method->env);
    return true;
}

/// Runs a static method without arguments that returns an object.
inline engine::java::LocalRef<jobject> callStaticGetter(const char* classPath, const char* name,
                                                        const char* signature) {
    const auto method = engine::java::findStaticMethod(classPath, name, signature);
    if (!method) return {};
    jobject result = method->env->CallStaticObjectMethod(method->owner.get(), method->id);
    engine::java::clearException(method->env);
    return {method->env, result};
}

}  // namespace JNILib
