#pragma once

#include "Engine/Base/Object.h"

#include <map>
#include <string>

namespace zqLib {

/// Where a call stands, when given as its default argument. The linter has no `std::source_location`.
struct CallSite {
    explicit CallSite(const char* inFile = __builtin_FILE(), const char* inFunction = __builtin_FUNCTION(),
                      int atLine = __builtin_LINE())
        : file(inFile), function(inFunction), line(atLine) {}

    const char* file;
    const char* function;
    int line;
};

/// Logs the message and, when the condition is false, where it failed. Execution always continues.
void Assert(bool condition, const std::string& message, CallSite where = CallSite());
/// Logs the message and, when the condition is false and the message says something, "Assert failed: "
/// with the message and where it failed. A failure without a message is let pass silently.
void ZQassert(bool condition, const std::string& message, CallSite where = CallSite());

/// Log lines under a tag that can be switched off. A tag is shown until it is.
class ZQLogSystemClass : public engine::Object {
public:
    static ZQLogSystemClass* singleton(bool destroy = false);

    [[gnu::format(printf, 3, 4)]] void showLog(int tag, const char* format, ...) const;
    [[gnu::format(printf, 3, 4)]] void showLog(const std::string& tag, const char* format, ...) const;

    bool isShowLogByTag(int tag) const;
    bool isShowLogByTag(const std::string& tag) const;
    void setTagToShow(int tag, bool show) { numberTags_[tag] = show; }
    void setTagToShow(const std::string& tag, bool show) { textTags_[tag] = show; }

private:
    std::map<int, bool> numberTags_;
    std::map<std::string, bool> textTags_;
};

}  // namespace zqLib
