#pragma once

#include <functional>
#include <string>

#include "Engine/Base/Geometry.h"

class NumberLabel;
class PanelGameInfo;

namespace engine {
class Node;
}

namespace flash {
class FlashItem;
}

/// The announcements of a race. Each is loaded at the start, and hidden but for the moment in which it plays.
class RaceBanners {
public:
    /// The banners become children of the scene, which must outlast this object's use.
    RaceBanners(engine::Node& scene, const PanelGameInfo& hud, engine::Point boardCenter);

    void playReady(std::function<void()> atEnd);
    void playFinalLap();
    /// The verdict stays on screen afterwards.
    void playFinish(bool isWon, std::function<void()> atEnd);
    /// Answers how many seconds it takes.
    float playRoundRenew(float bonus);

private:
    flash::FlashItem* add(const std::string& folder, const std::string& file, int zOrder,
                          engine::Point place);

    engine::Node& scene_;
    flash::FlashItem* ready_;
    flash::FlashItem* finish_;
    flash::FlashItem* finalLap_;
    flash::FlashItem* roundRenew_;
    flash::FlashItem* verdict_;
    NumberLabel* roundBonus_;
};
