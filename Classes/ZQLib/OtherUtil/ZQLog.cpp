/*
 * Writes to the engine log in two ways: checks that report a failure and carry on, and tagged
 * lines that can be switched off. A tagged line asks for its switch first, so a hidden one is
 * never formatted. Number and text tags have separate maps; hiding 7 leaves "7" shown.
 */
#include "ZQLib/OtherUtil/ZQLog.h"

#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"
#include "ZQLib/OtherUtil/Singleton.h"

namespace zqLib {
namespace {

constexpr std::size_t kMaxTextLength = 16383;

template <class Tag>
bool isShown(const std::map<Tag, bool>& flags, const Tag& tag) {
    // A lookup with `[]` would add the missing tag as false and thereby hide it.
    const auto found = flags.find(tag);
    return found == flags.end() || found->second;
}

// The 0 says that the values come as a `va_list`, so the compiler checks the format string alone.
[[gnu::format(printf, 2, 0)]] void logUnder(const std::string& tag, const char* format, va_list values) {
    engine::logInfo("[%s] %s", tag.c_str(),
                    engine::formatList(format, values).substr(0, kMaxTextLength).c_str());
}

}  // namespace

void Assert(bool condition, const std::string& message, CallSite where) {
    // Passed as a value rather than as the format, so a percent sign in the message is printed as
    // it stands.
    engine::logInfo("%s", message.c_str());
    if (!condition) engine::logError("%s function:%s line:%d", where.file, where.function, where.line);
}

void ZQassert(bool condition, const std::string& message, CallSite where) {
    engine::logInfo("%s", message.c_str());
    if (!condition && !message.empty())
        engine::logFailedAssertion(message, where.file, where.function, where.line);
}

ZQLogSystemClass* ZQLogSystemClass::singleton(bool destroy) {
    static ZQLogSystemClass* instance = nullptr;
    return findOrDestroy(instance, destroy);
}

void ZQLogSystemClass::showLog(int tag, const char* format, ...) const {
    if (!isShowLogByTag(tag)) return;
    va_list values;
    // Each overload opens and closes its own list, since `logUnder` uses it up; the early return
    // above comes before there is one to close.
    va_start(values, format);
    logUnder(std::to_string(tag), format, values);
    va_end(values);
}

void ZQLogSystemClass::showLog(const std::string& tag, const char* format, ...) const {
    if (!isShowLogByTag(tag)) return;
    va_list values;
    va_start(values, format);
    logUnder(tag, format, values);
    va_end(values);
}

bool ZQLogSystemClass::isShowLogByTag(int tag) const {
    return isShown(numberTags_, tag);
}

bool ZQLogSystemClass::isShowLogByTag(const std::string& tag) const {
    return isShown(textTags_, tag);
}

}  // namespace zqLib
