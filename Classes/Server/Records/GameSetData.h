#pragma once

#include "Server/Records/ServerRecord.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// One row of a server setting list. What the values mean depends on the list.
class GameSetData : public ServerRecord {
public:
    void layout(Wire& wire) override;
    void print() const;

    int type = 0;
    std::int64_t info_value = 0;
    std::int64_t info_value2 = 0;
    std::int64_t info_value3 = 0;
    std::int64_t info_value4 = 0;
    std::int64_t info_value5 = 0;
    std::string info_str = "0";
};

/// The server's eleven setting lists, in the order in which they travel.
using GameSetLists = std::array<std::vector<GameSetData>, 11>;
