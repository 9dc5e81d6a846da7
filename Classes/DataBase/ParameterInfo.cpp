/*
 * Fills a map of named numbers from a file, or from built-in defaults when reading fails, and then
 * copies the known keys into public members. Code can read a member directly or ask getValue for
 * any key, including keys that have no member. The members are copied once, in the constructor, so
 * new file contents arrive only through clearShared and a new shared.
 */
#include "DataBase/ParameterInfo.h"

#include <memory>
#include <optional>

#include "DataBase/Tables/Cells.h"
#include "Engine/Base/Log.h"

namespace {

// Ties a key to its member and its default. Without a default, the key stays out of the map when
// defaults are used, and its member becomes 0.
struct KnownKey {
    const char* key;
    float ParameterInfo::*member;
    std::optional<float> builtIn;
};

constexpr KnownKey kKnownKeys[] = {
    {"EnergyRecoverByMin", &ParameterInfo::EnergyRecoverByMin, 15},
    {"EnergyRecoverValue", &ParameterInfo::EnergyRecoverValue, 1},
    {"ChoiceGame_stage", &ParameterInfo::ChoiceGame_stage, 10},
    {"Game_stage", &ParameterInfo::Game_stage, 3},
    {"Car_Modeling1", &ParameterInfo::Car_Modeling1, 8},
    {"Modeling_Reward1", &ParameterInfo::Modeling_Reward1, 5},
    {"Modeling_Reward2", &ParameterInfo::Modeling_Reward2, 5},
    {"equiprepeat", &ParameterInfo::equiprepeat, 0.5F},
    {"speed_addition", &ParameterInfo::speed_addition, 1},
    {"speed_parameter", &ParameterInfo::speed_parameter, 0.5F},
    {"tubo_addition", &ParameterInfo::tubo_addition, 3},
    {"tubo_parameter", &ParameterInfo::tubo_parameter, 0.4F},
    {"turn1_addition", &ParameterInfo::turn1_addition, 1},
    {"turn1_parameter", &ParameterInfo::turn1_parameter, 0.5F},
    {"turn2_addition", &ParameterInfo::turn2_addition, 2},
    {"turn2_parameter", &ParameterInfo::turn2_parameter, 0.6F},
    {"gasoline_parameter", &ParameterInfo::gasoline_parameter, 0.6F},
    {"fuel_parameter", &ParameterInfo::fuel_parameter, std::nullopt},
    {"basic_fuel_parameter", &ParameterInfo::basic_fuel_parameter, std::nullopt},
    {"tubo_fuel_parameter", &ParameterInfo::tubo_fuel_parameter, std::nullopt},
    {"pgold_fee1", &ParameterInfo::pgold_fee1, std::nullopt},
    {"pgold_fee2", &ParameterInfo::pgold_fee2, std::nullopt},
    {"halved_parameter", &ParameterInfo::halved_parameter, std::nullopt},
};

std::unique_ptr<ParameterInfo> instance;

}  // namespace

ParameterInfo* ParameterInfo::shared() {
    if (!instance) instance.reset(new ParameterInfo);
    return instance.get();
}

void ParameterInfo::clearShared() {
    // Pointers obtained from shared earlier dangle after this, so callers must fetch the instance
    // again.
    instance.reset();
}

ParameterInfo::ParameterInfo() {
    // The map must be complete before setDataToValue, which reads each member's value from it.
    if (!readData()) setDefaultData();
    setDataToValue();
}

bool ParameterInfo::readData() {
    return cells::readRecords("data/Parameter", [this](zqLib::ZQDataInputStream& stream) {
        std::string key;
        float value = 0;
        cells::readAll(&stream, key, value);
        // After a failed read the key and value may be incomplete, so the record is not stored.
        if (stream.failed()) return;

        // try_emplace does not overwrite, so a repeated key keeps its first value; its log line
        // shows the key alone.
        const bool isNew = values_.try_emplace(key, value).second;
        if (isNew)
            engine::logInfo("type:%s,%f", key.c_str(), value);
        else
            engine::logInfo("type:%s", key.c_str());
        ENGINE_ASSERT(isNew, "Parameter有誤，Type重覆");
    });
}

void ParameterInfo::setDefaultData() {
    // Drops records stored before the reading failed, so that they do not mix with the defaults.
    values_.clear();
    for (const KnownKey& known : kKnownKeys) {
        if (known.builtIn) values_[known.key] = *known.builtIn;
    }
}

void ParameterInfo::setDataToValue() {
    for (const KnownKey& known : kKnownKeys)
        this->*known.member = getValue(known.key);
}

float ParameterInfo::getValue(const std::string& key, bool& found) const {
    const auto entry = values_.find(key);
    // Lets a caller tell a stored 0 from a key that is absent, as both return 0.
    found = entry != values_.end();
    return found ? entry->second : 0;
}

float ParameterInfo::getValue(const std::string& key) const {
    bool found = false;
    return getValue(key, found);
}

void ParameterInfo::print() const {
    for (const auto& [key, value] : values_)
        engine::logInfo("Param[%s]=%f", key.c_str(), value);
}
