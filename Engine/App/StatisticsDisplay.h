#pragma once

#include "Engine/Nodes/ColorLayer.h"

namespace engine {

class Label;

/// A strip that shows the frame rate and the draw calls of a frame, refreshed twice a second.
class StatisticsDisplay : public ColorLayer {
public:
    StatisticsDisplay();

    void countFrame(int drawCalls);

private:
    Label* text_;
    double countingSince_;
    int frames_ = 0;
};

}  // namespace engine
