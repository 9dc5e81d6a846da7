/*
 * Turns a property list into a complete `ParticleSettings` value. The helpers build the keys that
 * follow a pattern and pair each base value with its variance; `read` spells out the keys that do
 * not, and supplies the fallbacks and limits.
 */
#include "Engine/Effects/ParticleSettings.h"

#include <algorithm>

#include "Engine/Files/PropertyList.h"

namespace engine {
namespace {

using Range = ParticleSettings::Range;

Range readRange(const PropertyList& list, const std::string& key) {
    return {list.getFloat(key), list.getFloat(key + "Variance")};
}

ParticleSettings::ColorRange readColor(const PropertyList& list, const std::string& key) {
    const auto channel = [&](const std::string& name) {
        // Here "Variance" stands before the channel, as in "startColorVarianceRed", while
        // `readRange` puts it last, as in "speedVariance". A channel that is not given counts as
        // 1, so a missing colour is opaque white at its base.
        return Range{list.getFloat(key + name, 1), list.getFloat(key + "Variance" + name)};
    };
    return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
}

BlendFunc readBlend(const PropertyList& list) {
    const auto factor = [&](const std::string& key, BlendFactor fallback) {
        // A number that names no blend factor gives the fallback, and so does a missing key, by
        // way of the -1. Source and destination fall back separately.
        return blendFactorFromNumber(list.getInt(key, -1)).value_or(fallback);
    };
    BlendFunc blend{factor("blendFuncSource", kBlendNormal.source),
                    factor("blendFuncDestination", kBlendNormal.destination)};
    // The files are written for straight alpha; our colours have been multiplied by it already.
    if (blend.source == BlendFactor::SourceAlpha) blend.source = BlendFactor::One;
    return blend;
}

}  // namespace

ParticleSettings ParticleSettings::read(const PropertyList& list) {
    // A negative particle count becomes 0, and a huge one stops at `kMostParticles`. Of the source
    // position only the spread is read, around 0. The variances of both accelerations shorten the
    // name to "Accel", so `readRange` would miss them.
    return {
        .textureFile = list.getString("textureFileName"),
        .blend = readBlend(list),
        .maxParticles = std::clamp(list.getInt("maxParticles"), 0, kMostParticles),
        .duration = list.getFloat("duration", kEndless),
        .life = readRange(list, "particleLifespan"),
        .x = {0, list.getFloat("sourcePositionVariancex")},
        .y = {0, list.getFloat("sourcePositionVariancey")},
        .angle = readRange(list, "angle"),
        .speed = readRange(list, "speed"),
        .gravity = {list.getFloat("gravityx"), list.getFloat("gravityy")},
        .radialAcceleration = {list.getFloat("radialAcceleration"), list.getFloat("radialAccelVariance")},
        .tangentialAcceleration = {list.getFloat("tangentialAcceleration"),
                                   list.getFloat("tangentialAccelVariance")},
        .startSize = readRange(list, "startParticleSize"),
        .endSize = {list.getFloat("finishParticleSize", kSameAsStart),
                    list.getFloat("finishParticleSizeVariance")},
        .startSpin = readRange(list, "rotationStart"),
        .endSpin = readRange(list, "rotationEnd"),
        .startColor = readColor(list, "startColor"),
        .endColor = readColor(list, "finishColor"),
    };
}

}  // namespace engine
