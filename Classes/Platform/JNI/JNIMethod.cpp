/*
 * Builds a Java method's signature from type prototypes, then looks the method up and calls it.
 * `_create` stores the class path, name, result type and signature; `runWith` does a fresh look-up
 * on each run and takes the constructor, static or instance path. A failed look-up shows a message
 * box and gives null.
 */
#include "Platform/JNI/JNIMethod.h"

#include <cstdio>

#include "Engine/App/MessageBox.h"
#include "Engine/Base/Log.h"
#include "Platform/JNI/WrapJNIEnv.h"

namespace JNILib {
namespace {

JNIObject* failWithBox(const char* message, const char* title) {
    engine::showMessageBox(message, title);
    return nullptr;
}

JNIObject* failAloud(const char* message, const char* title) {
    std::puts(message);
    return failWithBox(message, title);
}

}  // namespace

JNIMethod* JNIMethod::_create(bool isStatic, const std::string& classPath, const std::string& name,
                              const JNIObject* result, Prototypes arguments) {
    auto* method = engine::make<JNIMethod>();
    method->classPath_ = classPath;
    method->name_ = name;
    method->isStatic_ = isStatic;
    method->resultType_ = result->getType();

    std::string codes;
    for (const JNIObject* argument : arguments) {
        // With `JInt, JString, JVoid` the codes become "ILjava/lang/String;" and the count 2;
        // anything after the void is ignored.
        if (argument->getType() == JNIObject::Type::Void) break;
        codes += argument->getCode();
        ++method->argumentCount_;
    }
    method->signature_ = "(" + codes + ")" + result->getCode();
    return method;
}

JNIObject* JNIMethod::runWith(const JNIObject* target, std::initializer_list<jvalue> arguments) const {
    if (WrapJNIEnv::getJavaVM() == nullptr) return failAloud("JVM null", "");
    // Extra arguments do no harm, since the call reads only as many as the signature names. Too
    // few would have it read past the end of the array.
    if (!ENGINE_ASSERT(arguments.size() >= argumentCount_, "too few arguments for " + name_)) return nullptr;

    const bool hasArguments = argumentCount_ > 0;
    WrapJNIEnv info;
    // Tested before `isStatic_`, because a constructor is stored as a non-static method and would
    // otherwise be run on the target, which is null here.
    if (name_ == kConstructorName) {
        if (!WrapJNIEnv::getMethodInfo(info, classPath_, name_, signature_))
            return failAloud("Constructor Error", "Error");
        return hasArguments ? info.NewObjectV(info.owner.get(), info.id, arguments.begin())
                            : info.NewObject(info.owner.get(), info.id);
    }
    if (isStatic_) {
        if (!WrapJNIEnv::getStaticMethodInfo(info, classPath_, name_, signature_))
            return failWithBox("getStaticMethodInf err", "output");
        return hasArguments
                   ? info.CallStaticMethodV(info.owner.get(), info.id, resultType_, arguments.begin())
                   : info.CallStaticMethod(info.owner.get(), info.id, resultType_);
    }
    if (!WrapJNIEnv::getMethodInfo(info, classPath_, name_, signature_))
        return failWithBox("非靜態函式錯誤", "error");
    return hasArguments ? info.CallMethodV(target, info.id, resultType_, arguments.begin())
                        : info.CallMethod(target, info.id, resultType_);
}

}  // namespace JNILib
