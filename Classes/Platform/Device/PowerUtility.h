#pragma once

/// The Java calls behind `PowerUtility`.
class PowerUtility_Android {
public:
    static void setAvoidSleep(bool avoid);
    static int getDeviceAvailableSize();
};

/// The screen's sleep and the free storage.
class PowerUtility {
public:
    static void setAvoidSleep(bool avoid) { PowerUtility_Android::setAvoidSleep(avoid); }
    /// Whole MiB that are free in the writable directory; 0 when the call fails.
    static int getDeviceAvailableSize() { return PowerUtility_Android::getDeviceAvailableSize(); }
};
