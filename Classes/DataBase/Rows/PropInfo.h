#pragma once

#include <string>

namespace zqLib {
class ZQDataInputStream;
}

/// A tool that is rented by the day. No table holds these.
struct ToolInfo {
    explicit ToolInfo(zqLib::ZQDataInputStream* stream);

    int uid = 0;
    std::string name;
    int moneyUnit = 0;
    int money = 0;
    int useDay = 0;
    std::string text;
    float limitTime = 0;
    int limitCount = 0;
    int openPlayCount = 0;
};

/// A prop in the same columns as a tool, which logs itself once it is read.
struct DountPropInfo : ToolInfo {
    explicit DountPropInfo(zqLib::ZQDataInputStream* stream);
};
