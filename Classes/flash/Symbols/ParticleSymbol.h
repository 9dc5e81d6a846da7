#pragma once

#include "flash/SymbolItem.h"

namespace engine {
class ParticleSystem;
}

namespace flash {

/// A symbol that plays a particle effect from the document's folder "particles".
///
/// The symbol itself always stays visible. Showing it starts the effect; hiding it ends an endless one, and
/// lets any other run out.
class ParticleSymbol : public SymbolItem {
public:
    ParticleSymbol(const SymbolItem& librarySymbol, DocumentReader& reader);
    ParticleSymbol(const ParticleSymbol& other);
    ~ParticleSymbol() override;

    ParticleSymbol* copy() const override { return copyOf(*this); }

    /// Null when the effect could not be read.
    engine::ParticleSystem* getParticleSystem() const { return system_; }
    /// Scales the number of particles that the effect's file gives.
    void setParticleCount(float factor);

    /// When the effect starts in its parent's timeline, in seconds.
    void setStartTime(float seconds) { startTime_ = seconds; }
    /// The parent's duration, or the end of the emission if that comes later.
    float getTimeFromParent() const;

    void setVisible(bool visible) override;
    void onEnter() override;

private:
    void buildSystem();

    std::string file_;
    engine::Ref<engine::ParticleSystem> system_;
    int baseCount_ = 0;
    float startTime_ = 0;
    bool wanted_ = false;
};

}  // namespace flash
