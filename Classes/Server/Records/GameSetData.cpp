/*
 * Carries one row of a setting list over the wire and logs its values.
 */
#include "Server/Records/GameSetData.h"

#include "Engine/Base/Log.h"
#include "Server/Records/Wire.h"

void GameSetData::layout(Wire& wire) {
    wire(type, info_value, info_value2, info_value3, info_value4, info_value5, info_str);
    // Logs a row as soon as it has been read, so a long list gives seven log lines for each row.
    if (wire.hasRead()) print();
}

void GameSetData::print() const {
    engine::logInfo("type = %d", type);
    engine::logInfo("info_value = %lld", static_cast<long long>(info_value));
    engine::logInfo("info_value2 = %lld", static_cast<long long>(info_value2));
    engine::logInfo("info_value3 = %lld", static_cast<long long>(info_value3));
    engine::logInfo("info_value4 = %lld", static_cast<long long>(info_value4));
    engine::logInfo("info_value5 = %lld", static_cast<long long>(info_value5));
    engine::logInfo("info_str = %s", info_str.c_str());
}
