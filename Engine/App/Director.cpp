#include "Engine/App/Director.h"

#include <algorithm>

#include "Engine/App/StatisticsDisplay.h"
#include "Engine/Base/AutoreleasePool.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/FreedMemory.h"
#include "Engine/Render/PictureBands.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Scene/Stage.h"

namespace engine {

Director::Director() : lastFrameAt_(Clock::shared().seconds()) {
    notices_.onEnter();
}

Director::~Director() = default;

Director& Director::shared() {
    static auto* const director = new Director;  // outlives every node
    return *director;
}

Size Director::designSize() const {
    return Stage::shared().size();
}

void Director::setDesignSize(Size size) {
    Stage::shared().setSize(size);
}

Viewport Director::viewport() const {
    return Viewport::fit(designSize(), frameSize_.value_or(designSize()));
}

void Director::setOverlay(Node* node) {
    if (overlay_) {
        overlay_->retain();
        overlay_->autorelease();
    }
    overlay_ = node;
}

void Director::stopAnimation() {
    animating_ = false;
}

void Director::startAnimation() {
    if (!std::exchange(animating_, true)) lastFrameAt_ = Clock::shared().seconds();
}

void Director::setShowsStatistics(bool shows) {
    if (shows != showsStatistics()) statistics_ = shows ? make<StatisticsDisplay>() : nullptr;
}

void Director::runFrame(Renderer* renderer) {
    if (!animating_ || ended_) return;
    const double now = Clock::shared().seconds();
    const float dt =
        std::clamp(static_cast<float>(now - std::exchange(lastFrameAt_, now)), 0.f, kLongestFrameTime);

    // Before the switch, so that the frame which shows a new scene lets go of none of the old one.
    scenes_.releaseLeftovers(kLeftoverNodesPerFrame);
    Stage::shared().scheduler().tick(dt);
    scenes_.advance(dt);
    if (renderer) draw(*renderer);
    AutoreleasePool::current().drain();
    const std::size_t freedPixelBytes = Texture::takeFreedPixelBytes();
    if (scenes_.takeLeft()) {
        // Pictures that only the scene which left was showing; one that is shown again is read again. Their
        // copies in the driver go with them, and are large enough to be unmapped at once; the rest of what
        // the scene held is free by now.
        TextureCache::shared().removeUnused();
        returnFreedMemory();
    } else if (freedPixelBytes >= kFreedPixelBytesWorthReturning) {
        // glibc serves even a large block from a hole in the heap when it has one, and keeps the hole's
        // pages once the block is freed, unlike a block mapped on its own. Pictures that went to the card
        // leave such holes, mostly those of a scene that has just come, and they would otherwise stay
        // until the next switch: resident memory would then hang on which frame drew the pictures first.
        returnFreedMemory();
    }
}

void Director::draw(Renderer& renderer) {
    // The bands that wait for the card are what a frame sends of a picture in bands.
    static_assert(PictureBands::kBandsAhead * PictureBands::kBandBytes >= kUploadAheadBytes);
    TextureCache::shared().uploadDecoded(renderer, kUploadAheadBytes);
    const Rect area = viewport().area;
    const int lastDrawCalls = renderer.drawCallCount();
    renderer.beginFrame({static_cast<int>(area.origin.x), static_cast<int>(area.origin.y),
                         static_cast<int>(area.size.width), static_cast<int>(area.size.height)},
                        designSize());
    scenes_.draw(renderer);
    if (overlay_) overlay_->visit(renderer);
    notices_.visit(renderer);
    if (statistics_) {
        statistics_->countFrame(lastDrawCalls);
        statistics_->visit(renderer);
    }
    renderer.endFrame();
}

void Director::reset() {
    scenes_.clear();
    overlay_ = nullptr;
    notices_.removeAllChildren();
    statistics_ = nullptr;
    AutoreleasePool::current().drain();
    Stage::shared().reset();
    TextureCache::shared().clear();
    AutoreleasePool::current().drain();

    frameSize_.reset();
    frameInterval_ = kDefaultFrameInterval;
    lastFrameAt_ = Clock::shared().seconds();
    animating_ = true;
    ended_ = false;
}

}  // namespace engine
