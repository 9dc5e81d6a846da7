#pragma once

#include "Engine/App/Application.h"

/// The game's life cycle: it opens the title, falls silent in the background, and has a player who was
/// away for long log in again.
class GameApplication : public engine::Application {
public:
    static constexpr double kLongAbsenceSeconds = 300;

    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;

private:
    double backgroundTime_ = 0;  // calendar time, in whole seconds
};
