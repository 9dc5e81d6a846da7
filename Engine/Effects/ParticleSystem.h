#pragma once

#include <random>
#include <string>
#include <vector>

#include "Engine/Effects/ParticleSettings.h"
#include "Engine/Scene/Node.h"

namespace engine {

class Texture;

/// An emitter of small pictures that fly, fall, turn and fade, as a property list describes them.
///
/// It emits from the moment it is on the scene, at the rate that keeps its total number alive. Particles
/// stay behind in the world when the emitter moves.
class ParticleSystem : public Node {
public:
    /// Null, and logged, when the list or its picture (beside the list) cannot be read.
    static ParticleSystem* create(const std::string& propertyListFile);

    ParticleSystem(ParticleSettings settings, Texture* texture);
    ~ParticleSystem() override;

    /// Removes the particles and emits from the beginning.
    void restart();
    /// Ends the emission; the particles live out their time.
    void stop() { emitting_ = false; }
    bool isEmitting() const { return emitting_; }
    /// Seconds of emission, or `ParticleSettings::kEndless`.
    float getDuration() const { return settings_.duration; }
    /// Whether it removes itself once the emission has ended and the last particle is gone.
    void setRemovesWhenDone(bool removes) { removesWhenDone_ = removes; }

    int getTotalParticles() const { return settings_.maxParticles; }
    void setTotalParticles(int total);
    int getParticleCount() const { return static_cast<int>(particles_.size()); }
    Texture* getTexture() const;

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer) override;

private:
    struct Particle {
        Point birthplace;  // the node's origin in the world, when the particle was born
        Point position;    // from there, in the node's units
        Point velocity;
        float radialAcceleration, tangentialAcceleration;
        float age, life;
        float startSize, endSize;
        float startSpin, endSpin;
        ColorFloat startColor, endColor;
    };

    float pick(ParticleSettings::Range range);
    ColorFloat pick(const ParticleSettings::ColorRange& range);
    void emit(float dt);
    Particle bear(Point birthplace);
    void advance(Particle& particle, float dt) const;

    ParticleSettings settings_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    std::minstd_rand random_;
    float elapsed_ = 0;
    float due_ = 0;  // particles that the time so far has earned but not yet got
    bool emitting_ = true;
    bool removesWhenDone_ = false;
};

}  // namespace engine
