/*
 * Loads a particle effect, keeps it stopped and hidden, and starts or ends it as the symbol is
 * shown or hidden. The wish to be shown is kept apart from the node's own flag, so a request made
 * off stage takes effect on entering. A copy builds an effect of its own from the same file.
 */
#include "flash/Symbols/ParticleSymbol.h"

#include <algorithm>

#include "Engine/Effects/ParticleSystem.h"
#include "flash/FlashItem.h"
#include "flash/Format/ComboImage.h"
#include "flash/Format/DocumentReader.h"

namespace flash {

namespace {

constexpr int kSystemZOrder = 5;

bool isEndless(const engine::ParticleSystem& system) {
    return system.getDuration() == engine::ParticleSettings::kEndless;
}

}  // namespace

ParticleSymbol::ParticleSymbol(const SymbolItem& librarySymbol, DocumentReader& reader)
    : SymbolItem(librarySymbol) {
    if (const std::string name = reader.readResourceName(); !name.empty())
        file_ = getFlashItem()->getResPath("particles", name);
    buildSystem();
}

// An effect that failed to load leaves the copy with no file, so loading is not tried again.
ParticleSymbol::ParticleSymbol(const ParticleSymbol& other)
    : SymbolItem(other),
      file_(other.system_ ? other.file_ : ""),
      startTime_(other.startTime_),
      wanted_(other.wanted_) {
    buildSystem();
}

ParticleSymbol::~ParticleSymbol() {
    if (system_) uncacheIfLastUser(system_->getTexture());
}

void ParticleSymbol::buildSystem() {
    if (!file_.empty()) system_ = engine::ParticleSystem::create(file_);
    if (!system_) return;
    addChild(system_, kSystemZOrder, 0);
    system_->setVisible(false);
    system_->stop();
    // Kept so that factors do not build up: from 100 particles, 0.5 gives 50 and a later 2 gives
    // 200.
    baseCount_ = system_->getTotalParticles();
}

void ParticleSymbol::setParticleCount(float factor) {
    if (system_) system_->setTotalParticles(static_cast<int>(static_cast<float>(baseCount_) * factor));
}

float ParticleSymbol::getTimeFromParent() const {
    const auto* parent = ancestorOf<MySpriteBatchNode>(*this);
    // With a timeline of 2 seconds, a start at 1.5 and an emission of 1, the result is 2.5.
    const float timeline = parent ? parent->getDuration() : 0;
    return system_ && !isEndless(*system_) ? std::max(timeline, startTime_ + system_->getDuration())
                                           : timeline;
}

void ParticleSymbol::setVisible(bool visible) {
    // The node's own flag stays as it is, so the key frame must hear of this.
    keyFrameOutdated();
    wanted_ = visible;
    if (!system_) return;
    const bool endless = isEndless(*system_);
    if (visible && isRunning()) {
        // A repeated request must not break off an endless effect that is already running.
        if (endless && system_->isEmitting()) return;
        system_->setVisible(true);
        system_->restart();
    } else if (endless) {
        system_->stop();
        system_->setVisible(false);
    }
}

void ParticleSymbol::onEnter() {
    SymbolItem::onEnter();
    if (system_) system_->setScheduler(getScheduler());
    setVisible(wanted_);
}

}  // namespace flash
