#pragma once

#include <array>
#include <string>

#include "Engine/Base/Object.h"

namespace engine {
class ParticleSystem;
}
namespace flash {
class FlashItem;
class SymbolItem;
}  // namespace flash

/// What plays on a car: flames, speed lines, the auras of special pieces, and ice.
///
/// Documents are loaded when first needed and hang on the car's root, so they play out even if this goes.
class CarEffects {
public:
    enum class Pace { Faster, Slower };

    /// Of the effects within the root, which is above every part of the car.
    static constexpr int kZOrder = 9;

    explicit CarEffects(flash::FlashItem& root) : root_(root) {}

    /// Loads the flashes of `boost` ahead of the race.
    void preload();
    /// Fire from the exhaust, and a lurch of the root's parent that ends where it began. Levels are 0 to 3.
    void boost(int level, bool withFlash);

    void showPace(Pace pace);
    /// The same for the small car in a rival's bubble.
    void showMarkerPace(Pace pace);
    void showLightning();
    void showShield();

    void freeze(bool large);
    /// Shows the finished block of ice at once.
    void skipFreezing();
    void thaw();
    bool isFrozen() const { return frozen_; }

private:
    flash::FlashItem* load(const std::string& file, int zOrder = kZOrder);
    flash::FlashItem* getSpeedUpFlash(int level);
    void fire(bool big);

    flash::FlashItem& root_;
    std::array<flash::FlashItem*, 3> flashes_{};
    std::array<flash::FlashItem*, 2> paces_{};         // by `Pace`
    std::array<flash::SymbolItem*, 2> markerPaces_{};  // by `Pace`
    flash::FlashItem* ice_ = nullptr;
    flash::SymbolItem* freezing_ = nullptr;
    std::array<engine::WeakRef<engine::ParticleSystem>, 2> fires_;  // small and big, on the root's parent
    bool frozen_ = false;
};
