#pragma once

#include "Engine/Scene/Layer.h"

/// The busy indicator that stands above every scene and outlasts scene switches. It takes no touches.
///
/// Starting or stopping twice does no harm. A `ConfirmBox` that opens above every scene stops it.
class GlobalLoading : public engine::Layer {
public:
    static void start();
    static void stop();
    static bool isShown();

    bool init() override;
};
