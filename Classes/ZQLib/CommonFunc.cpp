/*
 * Static helpers that work on their arguments alone, apart from the clock, the file system, the
 * stage and one shared stopwatch start. Durations are split with the millisecond constants below.
 * Clock readings are 32-bit and wrap, so elapsed times go through millisecondsSince. The node
 * helpers convert through the parent's coordinates and hold a node while it changes parents.
 */
#include "ZQLib/CommonFunc.h"

#include "Engine/Base/Clock.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Stage.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace {

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kHundredth = kSecond / 100;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

// One start for the whole program: a second beginSystemTime replaces the first.
int stopwatchStart = 0;

bool isDirectory(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

std::string CommonFunc::getIntToStr(int number) {
    return std::to_string(number);
}

std::string CommonFunc::getFloatToStr(float number) {
    // 0.5 gives "0.5", while 1234567 gives "1.23457e+06".
    return engine::format("%g", number);
}

std::string CommonFunc::getStrWithInt(const std::string& prefix, int number, const std::string& suffix) {
    return prefix + getIntToStr(number) + suffix;
}

std::string CommonFunc::getTimeFormatStr(int number) {
    constexpr int kLargestDigit = 9;
    return getStrWithInt(number > kLargestDigit ? "" : "0", number, "");
}

// Each field is the remainder of the next larger unit, so whole days are dropped and 25 hours show
// as 1. 3725430 ms gives 1 hour, 2 minutes, 5 seconds and 43 hundredths.
int CommonFunc::getTimeWithType(int type, std::int64_t milliseconds) {
    switch (type) {
        case Hours: return static_cast<int>(milliseconds % kDay / kHour);
        case Minutes: return static_cast<int>(milliseconds % kHour / kMinute);
        case Seconds: return static_cast<int>(milliseconds % kMinute / kSecond);
        case Hundredths: return static_cast<int>(milliseconds % kSecond / kHundredth);
        default: return 0;
    }
}

float CommonFunc::floatMod(float dividend, float divisor) {
    constexpr float kSmallestDivisor = 0.00001F;
    // The result takes the sign of the dividend: -7 and 3 give -7 + 2 * 3 = -1. Divisors below the
    // limit also give 0, which avoids dividing by almost nothing.
    return divisor < kSmallestDivisor ? 0 : dividend - std::trunc(dividend / divisor) * divisor;
}

int CommonFunc::getSystemTime() {
    return static_cast<int>(engine::Clock::shared().epochMilliseconds());
}

int CommonFunc::millisecondsSince(int systemTime) {
    // Subtracting in 64 bits avoids signed overflow, and narrowing then undoes the wrap. From
    // 2147483647 to -2147483648 the difference is -4294967295, which narrows to 1 ms.
    return static_cast<int>(std::int64_t{getSystemTime()} - systemTime);
}

int CommonFunc::beginSystemTime() {
    stopwatchStart = getSystemTime();
    return stopwatchStart;
}

void CommonFunc::endSystemTime(const std::string& label) {
    engine::logInfo("endSystemTime(%s) , %f", label.c_str(),
                    millisecondsSince(stopwatchStart) / double{kSecond});
}

void CommonFunc::strRemove(std::string& text, const std::string& characters) {
    std::erase_if(text, [&](char character) { return characters.find(character) != std::string::npos; });
}

// With "," as delimiter, ",a,,b," gives "", "a" and "b". An empty text gives one empty piece. The
// last round has end at npos, which takes the rest of the text and ends the loop.
void CommonFunc::strSplit(const std::string& text, const std::string& delimiters,
                          std::vector<std::string>& pieces) {
    std::vector<std::string> found;
    for (std::size_t start = 0; start != std::string::npos;) {
        const std::size_t end = text.find_first_of(delimiters, start);
        found.push_back(text.substr(start, end - start));
        if (end != std::string::npos) strRemove(found.back(), "\n");
        start = text.find_first_not_of(delimiters, end);
    }
    pieces = std::move(found);  // only now, as the text may be one of the old pieces
}

bool CommonFunc::isNicknameValid(const std::string& name) {
    // Only the listed ASCII characters are refused; an empty name, blanks and UTF-8 letters pass.
    return name.find_first_of(R"(~!@#$%^&*()+[]{}\|/'"<>?`,.)") == std::string::npos;
}

void CommonFunc::fileNameCat(std::string& path, const std::string& name) {
    // Joined as they are when exactly one side brings the "/". Otherwise "a/" and "/b" lose one,
    // and "a" and "b" gain one.
    if (path.empty() || name.empty() || path.ends_with('/') != name.starts_with('/'))
        path += name;
    else
        path += path.ends_with('/') ? name.substr(1) : "/" + name;
}

bool CommonFunc::createDirectory(const std::string& path) {
    constexpr mode_t kAsTheUmaskAllows = 0777;
    if (mkdir(path.c_str(), kAsTheUmaskAllows) == 0) return true;
    // Kept at once, since the folder check and the logging may overwrite errno. An existing folder
    // makes mkdir fail too, but counts as success.
    const int error = errno;
    if (isDirectory(path)) return true;
    engine::logWarning("cannot create the folder %s: %s", path.c_str(), std::strerror(error));
    errno = error;  // for a caller that tells a full disk apart
    return false;
}

int CommonFunc::createMutiDirectory(const std::string& path) {
    for (std::size_t end = 0; end < path.size();) {
        // Searching from end + 1 skips a leading "/": "/a/b" makes "/a", then "/a/b". At the last
        // part find gives npos, so substr takes the whole path and the loop ends. An empty path
        // makes nothing and gives 0.
        end = path.find('/', end + 1);
        if (!createDirectory(path.substr(0, end))) return -1;
    }
    return 0;
}

void CommonFunc::safeAddChild(engine::Node* parent, engine::Node* child, int z) {
    if (!parent || !child) return;
    if (child->getParent() == parent) {
        child->setZOrder(z);
        return;
    }
    // Removal may drop the last reference to the child, so this one keeps it alive until the new
    // parent has it.
    const engine::Ref<engine::Node> held(child);
    child->removeFromParent(false);
    parent->addChild(child, z);
}

void CommonFunc::addToParentTop(engine::Node* node, engine::Node* parent) {
    if (!node) return;
    const engine::Ref<engine::Node> held(node);
    node->removeFromParent(false);
    if (!parent) return;

    // The node has been detached by now, so its own old order does not count. Starting from 0 puts
    // it at 1 or higher, even when all the children are below 0.
    int top = 0;
    for (const auto& child : parent->getChildren())
        top = std::max(top, child->getZOrder());
    // Placed already while it enters, so that what it puts on the screen as it enters lands where it will
    // stand; and again after, over any place that entering gave it.
    const engine::Point centre = parent->toLocal(engine::Stage::shared().size().center());
    node->setPosition(centre);
    parent->addChild(node, top + 1);
    node->setPosition(centre);
}

// A position is relative to the parent, so it is the parent that converts it. Without a parent it
// counts as a world position already; a null node gives a default point.
engine::Point CommonFunc::getWorldPosition(const engine::Node* node) {
    if (!node) return {};
    return node->getParent() ? node->getParent()->toWorld(node->getPosition()) : node->getPosition();
}

void CommonFunc::setWorldPosition(engine::Node* node, engine::Point position) {
    if (node) node->setPosition(node->getParent() ? node->getParent()->toLocal(position) : position);
}
