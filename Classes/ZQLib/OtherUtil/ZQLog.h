#pragma once

#include "Engine/Base/Object.h"

#include <map>
#include <source_location>
#include <string>

namespace zqLib {

/// Logs the message and, when the condition is false, where it failed. Execution always continues.
void Assert(bool condition, const std::string& message,
            std::source_location where = std::source_location::current());
/// Like `Assert`, and a failure also logs "Assert failed: " with the message.
void ZQassert(bool condition, const std::string& message,
              std::source_location where = std::source_location::current());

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
