#pragma once

#include <string>

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Render/Blend.h"

namespace engine {

class PropertyList;

/// What a particle effect's property list says. Lengths are design units, times seconds, angles degrees.
struct ParticleSettings {
    static constexpr float kEndless = -1;
    static constexpr float kSameAsStart = -1;
    static constexpr int kMostParticles = 10000;

    /// Each particle draws its own value, from `mean - spread` to `mean + spread`.
    struct Range {
        float mean = 0;
        float spread = 0;
    };
    struct ColorRange {
        Range r, g, b, a;
    };

    static ParticleSettings read(const PropertyList& list);

    std::string textureFile;
    BlendFunc blend;
    int maxParticles = 0;
    float duration = kEndless;  ///< of the emission
    Range life;
    Range x, y;   ///< of the birth, about the node's origin
    Range angle;  ///< of the flight, counter-clockwise from the x axis
    Range speed;
    Point gravity;
    Range radialAcceleration, tangentialAcceleration;
    Range startSize, endSize;
    Range startSpin, endSpin;
    ColorRange startColor, endColor;
};

}  // namespace engine
