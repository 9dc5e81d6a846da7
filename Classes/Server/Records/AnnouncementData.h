#pragma once

#include "Server/Records/ServerRecord.h"

#include <cstdint>
#include <string>

/// One announcement of the server: a title, a text and three values that go with them.
class AnnouncementData : public ServerRecord {
public:
    void layout(Wire& wire) override;

    int announceID = -1;
    std::int64_t announceValue1 = -1;
    std::int64_t announceValue2 = -1;
    std::int64_t announceValue3 = -1;
    std::string announceText1;  ///< the title
    std::string announceText2;  ///< the content
};
