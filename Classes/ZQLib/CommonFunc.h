#pragma once

#include "Engine/Base/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Node;
}

/// Helpers for number and time texts, paths and folders, and the placing of nodes.
class CommonFunc {
public:
    /// The fields of a duration that `getTimeWithType` can give.
    enum TimeType { Hours = 0, Minutes = 1, Seconds = 2, Hundredths = 3 };

    static std::string getIntToStr(int number);
    /// At most six significant digits, without trailing zeros.
    static std::string getFloatToStr(float number);
    static std::string getStrWithInt(const std::string& prefix, int number, const std::string& suffix);
    /// With a leading "0" below 10.
    static std::string getTimeFormatStr(int number);
    /// One `TimeType` field of a duration, as a clock shows it; 0 for any other type.
    static int getTimeWithType(int type, std::int64_t milliseconds);
    /// 0 when the divisor is not positive.
    static float floatMod(float dividend, float divisor);

    /// The wall clock in milliseconds. It wraps around in 32 bits, so do not subtract or compare two
    /// readings: use `millisecondsSince`.
    static int getSystemTime();
    /// The time from an earlier `getSystemTime` to now; right for up to 24 days either way.
    static int millisecondsSince(int systemTime);
    static int beginSystemTime();
    /// Logs the seconds since `beginSystemTime`.
    static void endSystemTime(const std::string& label);

    /// Removes every character that is one of `characters`.
    static void strRemove(std::string& text, const std::string& characters);
    /// Cuts at runs of delimiters. A leading run gives an empty first piece, a trailing one gives none.
    /// A piece that a delimiter ends loses its line feeds.
    static void strSplit(const std::string& text, const std::string& delimiters,
                         std::vector<std::string>& pieces);
    static bool isNicknameValid(const std::string& name);

    /// Appends the name to the path, with one "/" between them unless either is empty.
    static void fileNameCat(std::string& path, const std::string& name);
    /// Makes one folder. True when it is there afterwards; otherwise errno tells why.
    static bool createDirectory(const std::string& path);
    /// Makes every missing folder along the path. Gives 0, or -1 when one could not be made.
    static int createMutiDirectory(const std::string& path);

    /// Moves the child from wherever it is; its actions and timers go on.
    static void safeAddChild(engine::Node* parent, engine::Node* child, int z);
    /// Puts the node above all children of the parent, at the centre of the screen. Without a parent the
    /// node is only detached.
    static void addToParentTop(engine::Node* node, engine::Node* parent);
    static engine::Point getWorldPosition(const engine::Node* node);
    static void setWorldPosition(engine::Node* node, engine::Point position);
};
