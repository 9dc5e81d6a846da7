/*
 * Simulates and draws a cloud of textured quads for a scene node. An update first moves and ages
 * the living particles and drops the expired ones, then emits new ones or, after the emission has
 * ended and the last particle has gone, may take the node off its parent. Drawing changes none of
 * this state: it derives size, spin and colour from the share of its life that a particle has
 * used. Positions are relative to the node's world origin at birth, which lets particles stay
 * behind when the node moves.
 */
#include "Engine/Effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "Engine/Base/Clock.h"
#include "Engine/Files/Files.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/TextureCache.h"

namespace engine {
namespace {

/// After the usual updates, which may move the emitter.
constexpr int kUpdatePriority = 1;

ColorFloat between(ColorFloat from, ColorFloat to, float share) {
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
            std::lerp(from.a, to.a, share)};
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& propertyListFile) {
    const auto list = PropertyList::load(propertyListFile);
    if (!list) return nullptr;
    ParticleSettings settings = ParticleSettings::read(*list);
    Texture* texture = TextureCache::shared().load(files::beside(propertyListFile, settings.textureFile));
    return texture ? make<ParticleSystem>(std::move(settings), texture) : nullptr;
}

ParticleSystem::ParticleSystem(ParticleSettings settings, Texture* texture)
    : settings_(std::move(settings)), texture_(texture), random_(Clock::shared().nextSeed()) {}

ParticleSystem::~ParticleSystem() = default;

Texture* ParticleSystem::getTexture() const {
    return texture_;
}

// The settings and the random sequence carry on, so a second run has the same character but
// different particles.
void ParticleSystem::restart() {
    particles_.clear();
    elapsed_ = due_ = 0;
    emitting_ = true;
}

void ParticleSystem::setTotalParticles(int total) {
    settings_.maxParticles = std::clamp(total, 0, ParticleSettings::kMostParticles);
    // Lowering the total drops the youngest particles, which stand at the end. It also keeps the
    // number of free places in emit() from going below zero.
    particles_.resize(std::min(getParticleCount(), settings_.maxParticles));
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate(kUpdatePriority);
}

void ParticleSystem::update(float dt) {
    for (Particle& particle : particles_)
        advance(particle, dt);
    // What remains has an age below its life, so the share in draw() stays under 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting_) {
        emit(dt);
    } else if (particles_.empty() && removesWhenDone_) {
        removeFromParent();
    }
}

void ParticleSystem::emit(float dt) {
    constexpr float kShortestLife = 0.001f;
    const int total = settings_.maxParticles;
    // The rate is the total divided by the mean life: 100 particles of 2 seconds make 50 a second.
    // A frame of 0.016 s then earns 0.8, so the first bears none, and the second reaches 1.6,
    // bears one and carries 0.6 over. The cap at the free places keeps a full emitter from saving
    // up a burst.
    due_ = std::min(due_ + dt * total / std::max(settings_.life.mean, kShortestLife),
                    static_cast<float>(total - getParticleCount()));
    for (const Point birthplace = toWorld({}); due_ >= 1; --due_) {
        const Particle particle = bear(birthplace);
        // A wide spread can draw a life of zero or less. Such a particle uses up its turn but is
        // not kept, because draw() divides by the life.
        if (particle.life > 0) particles_.push_back(particle);
    }
    elapsed_ += dt;
    // The endless mark is -1, which any elapsed time exceeds, so it has to be ruled out before the
    // comparison.
    if (settings_.duration != ParticleSettings::kEndless && elapsed_ >= settings_.duration) stop();
}

float ParticleSystem::pick(ParticleSettings::Range range) {
    return range.mean + range.spread * std::uniform_real_distribution<float>(-1, 1)(random_);
}

// Channels are drawn independently, and clamped because mean plus spread may leave 0 to 1.
ColorFloat ParticleSystem::pick(const ParticleSettings::ColorRange& range) {
    const auto channel = [this](ParticleSettings::Range values) {
        return std::clamp(pick(values), 0.0f, 1.0f);
    };
    return {channel(range.r), channel(range.g), channel(range.b), channel(range.a)};
}

ParticleSystem::Particle ParticleSystem::bear(Point birthplace) {
    const float angle = toRadians(pick(settings_.angle));
    const float startSize = std::max(pick(settings_.startSize), 0.0f);
    // The mark is looked for in the mean, before any spread. The end size then copies the start
    // size already drawn, as a second draw would differ from it.
    const bool keepsSize = settings_.endSize.mean == ParticleSettings::kSameAsStart;
    return {
        .birthplace = birthplace,
        .position = {pick(settings_.x), pick(settings_.y)},
        .velocity = Point(std::cos(angle), std::sin(angle)) * pick(settings_.speed),
        .radialAcceleration = pick(settings_.radialAcceleration),
        .tangentialAcceleration = pick(settings_.tangentialAcceleration),
        .age = 0,
        .life = pick(settings_.life),
        .startSize = startSize,
        .endSize = keepsSize ? startSize : std::max(pick(settings_.endSize), 0.0f),
        .startSpin = pick(settings_.startSpin),
        .endSpin = pick(settings_.endSpin),
        .startColor = pick(settings_.startColor),
        .endColor = pick(settings_.endColor),
    };
}

void ParticleSystem::advance(Particle& particle, float dt) const {
    // A particle exactly at its birthplace has no outward direction, so both of these
    // accelerations are left out there.
    const Point outward = particle.position == Point() ? Point() : particle.position.normalized();
    const Point around(-outward.y, outward.x);
    particle.velocity += (settings_.gravity + outward * particle.radialAcceleration +
                          around * particle.tangentialAcceleration) *
                         dt;
    // Uses the velocity just changed, so the acceleration of this step already counts in its
    // movement.
    particle.position += particle.velocity * dt;
    particle.age += dt;
}

void ParticleSystem::draw(Renderer& renderer) {
    const Point origin = drawTransform().apply(Point());
    for (const Particle& particle : particles_) {
        const float share = particle.age / particle.life;
        const float size = std::lerp(particle.startSize, particle.endSize, share);
        const float spin = toRadians(std::lerp(particle.startSpin, particle.endSpin, share));
        ColorFloat color = between(particle.startColor, particle.endColor, share);
        color.a *= static_cast<float>(getDisplayedOpacity()) / kOpaque;

        const float cosine = std::cos(spin), sine = std::sin(spin);
        // How far the node has moved since the birth, reversed. Born at (100, 50) with the node
        // now at (130, 50), the particle is shifted by (-30, 0). Only the shift is undone: turning
        // or scaling the node still affects living particles.
        const Point leftBehind = particle.birthplace - origin;
        const Transform toWorld =
            Transform{cosine, -sine, sine, cosine, particle.position.x, particle.position.y}
                .then(drawTransform())
                .then({.tx = leftBehind.x, .ty = leftBehind.y});
        renderer.drawQuad(Quad::of({-size / 2, -size / 2, size, size}, premultiplied(color)), toWorld,
                          {texture_, settings_.blend});
    }
}

}  // namespace engine
