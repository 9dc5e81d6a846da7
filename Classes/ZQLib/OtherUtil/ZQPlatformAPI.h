#pragma once

#include <string>

namespace zqLib {

/// Questions about the device. The game has one layout, so the answers are the same everywhere.
class ZQPlatformAPI {
public:
    static float getViewContentScale() { return 1.0F; }
    static bool hasRetinaDisplay() { return false; }
    static bool isPad() { return false; }
    static bool isIPhone5() { return false; }
    static bool iOS_ystem_version_greater_thFSN_or_equal_to(const std::string& /*version*/) { return false; }
    static std::string getLocalLanguage() { return "en"; }
};

}  // namespace zqLib
