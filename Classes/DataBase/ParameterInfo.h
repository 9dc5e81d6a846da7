#pragma once

#include <map>
#include <string>

/// The balance of the race, from "data/Parameter"; Content/tables/parameters.csv explains each value.
///
/// Built-in defaults stand in only when the whole file is missing. A key that the file lacks is 0.
class ParameterInfo {
public:
    /// Reads the file on first use.
    static ParameterInfo* shared();
    /// Destroys the instance, so that the next `shared` reads the file again.
    static void clearShared();

    float getValue(const std::string& key, bool& found) const;
    float getValue(const std::string& key) const;

    /// The seconds within which the next link continues a combo.
    static constexpr float getComboTime() { return 2.5F; }
    static constexpr int getMaxCombo() { return 10; }
    /// The player level at which event races open.
    static constexpr int getOpenPVPLV() { return 4; }
    /// What is left of a speed gain while the car is above its top speed.
    static constexpr float getLimitMaxAddSpCoef() { return 0.1F; }

    void print() const;

    float EnergyRecoverByMin = 0;
    float EnergyRecoverValue = 0;
    float ChoiceGame_stage = 0;
    float Game_stage = 0;
    float Car_Modeling1 = 0;
    float Modeling_Reward1 = 0;
    float Modeling_Reward2 = 0;
    float equiprepeat = 0;
    float speed_addition = 0;
    float speed_parameter = 0;
    float tubo_addition = 0;
    float tubo_parameter = 0;
    float turn1_addition = 0;
    float turn1_parameter = 0;
    float turn2_addition = 0;
    float turn2_parameter = 0;
    float gasoline_parameter = 0;
    float fuel_parameter = 0;
    float basic_fuel_parameter = 0;
    float tubo_fuel_parameter = 0;
    float pgold_fee1 = 0;
    float pgold_fee2 = 0;
    float halved_parameter = 0;

private:
    ParameterInfo();

    bool readData();
    void setDefaultData();
    void setDataToValue();

    std::map<std::string, float> values_;
};
