#pragma once

#include <array>

#include "Engine/Scene/Node.h"

class PlayerManager;

namespace flash {
class SymbolItem;
}

/// The bar at the top of a race, along which the first two drivers move towards the flag.
class LapGauge : public engine::Node {
public:
    /// The racers must outlast the last call of `refresh`.
    explicit LapGauge(const PlayerManager& racers);

    void refresh();

private:
    const PlayerManager& racers_;
    std::array<flash::SymbolItem*, 2> markers_{};
};
