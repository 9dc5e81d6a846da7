/*
 * Defines the shared type prototypes, the code that each type adds to a signature, and the release
 * of what a value object holds.
 */
#include "Platform/JNI/JNIObject.h"

#include <array>

#include "Engine/Base/Log.h"
#include "Platform/JNI/WrapJNIEnv.h"

namespace JNILib {

const JNIObject* const JVoid = new JNIVoidClass;
const JNIObject* const JString = new JNIStringClass;
const JNIObject* const JByte = new JNIByteClass;
const JNIObject* const JChar = new JNICharClass;
const JNIObject* const JBoolean = new JNIBoolClass;
const JNIObject* const JInt = new JNIIntClass;
const JNIObject* const JLong = new JNILongClass;
const JNIObject* const JFloat = new JNIFloatClass;
const JNIObject* const JDouble = new JNIDoubleClass;
const JNIObject* const JShort = new JNIShortClass;
const JNIObject* const JByteArray = new JNIByteArrayClass;

JNIObject::~JNIObject() {
    engine::logInfo("JNIObject delete start");
    // For a text result the raw copy is a global reference of its own, while `reference_` stays
    // null, so nothing is released twice.
    raw_.reset();
    WrapJNIEnv::deleteJOjbect(reference_);
    engine::logInfo("JNIObject delete end");
}

std::string JNIObject::getCode() const {
    // Indexed by the enumerator, so the order must follow `Type`: `Int` is 5 and gives "I". A type
    // past the end makes `at` throw.
    static constexpr std::array kCodeOfType{
        "V", "Ljava/lang/String;", "B", "C", "Z", "I", "J", "F", "D", "S", "[B", "Ljava/lang/Object;"};
    return kCodeOfType.at(static_cast<std::size_t>(getType()));
}

}  // namespace JNILib
