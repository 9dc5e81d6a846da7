#pragma once

#include <optional>

#include "Engine/Effects/RadialProgress.h"

/// A radial bar that can be given a colour of its own, in place of its sprite's.
class GameProgressTimer : public engine::RadialProgress {
public:
    using RadialProgress::RadialProgress;

    void forceColor(engine::ColorAlpha color) { forcedColor_ = color; }
    engine::ColorAlpha barColor() const override { return forcedColor_.value_or(RadialProgress::barColor()); }

private:
    std::optional<engine::ColorAlpha> forcedColor_;
};
