#pragma once

#include <initializer_list>

#include "Platform/JNI/Argument.h"
#include "Platform/JNI/JNIObject.h"

namespace JNILib {

/// A prepared call of a Java method, whose signature is built from type prototypes. For the main thread.
///
///     JNIMethod::createStaticMethod(JInt, "java/lang/Integer", "parseInt", JString, JVoid)
///         ->run(nullptr, C2JString("42"));
///
/// The list of argument prototypes ends at the first `JVoid`. The call and its result are autoreleased.
class JNIMethod : public engine::Object {
public:
    using Prototypes = std::initializer_list<const JNIObject*>;

    template <class... Prototype>
    static JNIMethod* createStaticMethod(const JNIObject* result, const std::string& classPath,
                                         const std::string& name, const Prototype*... arguments) {
        return _create(true, classPath, name, result, {arguments...});
    }
    template <class... Prototype>
    static JNIMethod* createMethod(const JNIObject* result, const std::string& classPath,
                                   const std::string& name, const Prototype*... arguments) {
        return _create(false, classPath, name, result, {arguments...});
    }
    template <class... Prototype>
    static JNIMethod* createConstruct(const std::string& classPath, const Prototype*... arguments) {
        return _create(false, classPath, kConstructorName, JVoid, {arguments...});
    }
    static JNIMethod* _create(bool isStatic, const std::string& classPath, const std::string& name,
                              const JNIObject* result, Prototypes arguments);

    /// The target is null but for an instance method. Null for no result and on any failure. What a
    /// constructor makes is not autoreleased: its one reference is the caller's.
    template <class... Arguments>
    JNIObject* run(const JNIObject* target, const Arguments&... arguments) const {
        return runWith(target, {arguments.value...});
    }

    const std::string& signature() const { return signature_; }

private:
    static constexpr const char* kConstructorName = "<init>";

    JNIObject* runWith(const JNIObject* target, std::initializer_list<jvalue> arguments) const;

    std::string classPath_;
    std::string name_;
    std::string signature_;
    JNIObject::Type resultType_ = JNIObject::Type::Void;
    bool isStatic_ = false;
    std::size_t argumentCount_ = 0;
};

/// The native value of a result; 0, false or empty when there is none.
template <class T>
T valueOf(JNIObject* result) {
    auto* typed = dynamic_cast<JNITemplateClass<T>*>(result);
    return typed != nullptr ? std::move(typed->value) : T{};
}

/// Runs a static method without a result, all of whose arguments are texts.
template <class... Texts>
void callWithTexts(const std::string& classPath, const std::string& name, const Texts&... texts) {
    JNIMethod::createStaticMethod(JVoid, classPath, name, (static_cast<void>(texts), JString)..., JVoid)
        ->run(nullptr, C2JString(texts)...);
}

}  // namespace JNILib
