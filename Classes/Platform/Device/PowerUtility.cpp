/*
 * Passes the sleep switch and the query for free storage to static methods of one Java class, and
 * converts the answer to an `int`.
 */
#include "Platform/Device/PowerUtility.h"

#include "Platform/JNI/JNIMethod.h"
#include "Platform/JavaClasses.h"

using namespace JNILib;

void PowerUtility_Android::setAvoidSleep(bool avoid) {
    JNIMethod::createStaticMethod(JVoid, javaClass::kPower, "setAvoidSleep", JBoolean, JVoid)
        ->run(nullptr, C2JBoolean(avoid));
}

int PowerUtility_Android::getDeviceAvailableSize() {
    return valueOf<int>(
        JNIMethod::createStaticMethod(JInt, javaClass::kPower, "getDeviceAvailableSize", JVoid)
            ->run(nullptr));
}
