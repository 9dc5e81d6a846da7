#pragma once

#include <jni.h>

#include <memory>
#include <string>

#include "Engine/Base/Object.h"
#include "Platform/JNI/CByteArray.h"

namespace JNILib {

/// A value that came from Java, or the prototype of its type. The base class stands for a plain Java object.
class JNIObject : public engine::Object {
public:
    enum class Type { Void, String, Byte, Char, Boolean, Int, Long, Float, Double, Short, ByteArray, Object };

    /// A copy of a result as Java returned it, with the operation that frees it.
    using RawValue = std::unique_ptr<void, void (*)(void*)>;

    /// Takes over a global reference.
    explicit JNIObject(jobject reference = nullptr) : reference_(reference) {}
    JNIObject(const JNIObject&) = delete;
    JNIObject& operator=(const JNIObject&) = delete;
    ~JNIObject() override;

    /// The type's descriptor, as it stands in a signature.
    virtual std::string getCode() const;
    virtual Type getType() const { return Type::Object; }

    jobject reference() const { return reference_; }
    void keepRawValue(RawValue raw) { raw_ = std::move(raw); }

private:
    jobject reference_;
    RawValue raw_{nullptr, nullptr};
};

/// Adds the native form of the value.
template <class T>
class JNITemplateClass : public JNIObject {
public:
    T value{};
};

/// Gives a value class its type and its factory.
template <JNIObject::Type kType, class Base>
class JNITypedClass final : public Base {
public:
    static JNITypedClass* create() { return engine::make<JNITypedClass>(); }
    JNIObject::Type getType() const override { return kType; }
};

using JNIVoidClass = JNITypedClass<JNIObject::Type::Void, JNIObject>;
using JNIStringClass = JNITypedClass<JNIObject::Type::String, JNITemplateClass<std::string>>;
using JNIByteClass = JNITypedClass<JNIObject::Type::Byte, JNITemplateClass<signed char>>;
using JNICharClass = JNITypedClass<JNIObject::Type::Char, JNITemplateClass<char>>;
using JNIBoolClass = JNITypedClass<JNIObject::Type::Boolean, JNITemplateClass<bool>>;
using JNIIntClass = JNITypedClass<JNIObject::Type::Int, JNITemplateClass<int>>;
using JNILongClass = JNITypedClass<JNIObject::Type::Long, JNITemplateClass<long long>>;
using JNIFloatClass = JNITypedClass<JNIObject::Type::Float, JNITemplateClass<float>>;
using JNIDoubleClass = JNITypedClass<JNIObject::Type::Double, JNITemplateClass<double>>;
using JNIShortClass = JNITypedClass<JNIObject::Type::Short, JNITemplateClass<short>>;
/// Move the buffer out to keep it.
using JNIByteArrayClass =
    JNITypedClass<JNIObject::Type::ByteArray, JNITemplateClass<std::unique_ptr<CByteArray>>>;

// The prototypes that signatures are built from.
extern const JNIObject* const JVoid;
extern const JNIObject* const JString;
extern const JNIObject* const JByte;
extern const JNIObject* const JChar;
extern const JNIObject* const JBoolean;
extern const JNIObject* const JInt;
extern const JNIObject* const JLong;
extern const JNIObject* const JFloat;
extern const JNIObject* const JDouble;
extern const JNIObject* const JShort;
extern const JNIObject* const JByteArray;

}  // namespace JNILib
