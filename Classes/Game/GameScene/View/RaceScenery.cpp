/*
 * Fills a ring of tiles at random once and then shows the part of it in sight. The constructor
 * makes the pools of documents and gives the tiles their skies and decorations. A call to draw
 * hands back what the last one showed, works out where the ring stands for the scroll, and takes
 * documents from the pools again. With no tiles or no skies, it shows nothing.
 */
#include "Game/GameScene/View/RaceScenery.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "DataBase/Rows/RaceBgInfo.h"
#include "Toolkit/Pools/AnimateManager.h"
#include "ZQLib/OtherUtil/ZQRand.h"
#include "flash/FlashItem.h"

using zqLib::randTool;

namespace {

constexpr float kHorizon = 290;
constexpr int kSkyZ = 0;
constexpr int kFirstDecorationZ = 2;

std::size_t tilesFor(float length) {
    // The slack keeps a rounding error from adding a tile: 2560.05 still gives 10, while 2561
    // gives 11.
    constexpr float kSlack = 0.1F;
    return static_cast<std::size_t>(std::max(0.0F, std::ceil((length - kSlack) / RaceScenery::kTileWidth)));
}

}  // namespace

RaceScenery::RaceScenery(engine::Node& view, const RaceBgInfo* background, float length)
    : view_(view), tiles_(tilesFor(length)) {
    if (!background) return;
    // Every document is loaded here, so that the first sight of one does not hold the race up.
    for (const int id : background->skyIDs)
        addPool(skies_, "racebg_up_", id, kSkyZ);
    for (BGRoadData& tile : tiles_)
        tile.skyID = background->skyIDs.at(randTool.nextInt(static_cast<int>(background->skyIDs.size())));

    int zOrder = kFirstDecorationZ;
    for (const RaceBgInfo::Object& row : background->objects) {
        // Later rows get a higher order. A repeated id keeps the pool and order of its first row,
        // but is scattered again.
        addPool(decorations_, "racebg_mid_", row.oid, zOrder++);
        scatter(row.oid, row.frequency);
    }
}

RaceScenery::~RaceScenery() = default;

void RaceScenery::addPool(Pools& pools, const std::string& prefix, int id, int zOrder) {
    if (pools.contains(id)) return;
    const std::string file = prefix + std::to_string(id) + ".fl";
    pools[id] = AnimateManager::newInstanceWithPreloadNum(&view_, zOrder, "racebg", file, {}, 1);
}

std::vector<int> RaceScenery::pickSlots(int slots, int percent) {
    const int count = percent * slots / 100;
    if (count <= 0 || count == slots) return {};
    std::vector<int> picked(slots);
    std::iota(picked.begin(), picked.end(), 0);
    // Shuffling the slot numbers and keeping the first ones gives places without repeats. The
    // count is rounded down, so 30 percent of 7 slots is 2.
    for (int& slot : picked)
        std::swap(slot, picked[randTool.nextInt(slots)]);
    picked.resize(std::min(count, slots));
    return picked;
}

void RaceScenery::scatter(int id, int percent) {
    AnimationInfo* sample = decorations_.at(id)->getNew();
    const float width = sample->getFlash()->getContentSize().width;
    sample->releaseInstace();
    // The width divides the ring below, so a document without one is left out.
    if (width < 1) return;

    widestDecoration_ = std::max(widestDecoration_, width);
    for (const int slot : pickSlots(static_cast<int>(length() / width), percent)) {
        const float left = width * static_cast<float>(slot);
        const float tile = std::trunc(left / kTileWidth);
        // A width of 300 puts slot 2 at 600, in tile 2, whose middle is 640; the decoration's
        // middle is 750, so the offset is 110.
        const float offset = left + width / 2 - (tile + 0.5F) * kTileWidth;
        tiles_.at(static_cast<std::size_t>(tile)).decorations.push_back({id, offset, width});
    }
}

flash::FlashItem* RaceScenery::show(AnimateManager& pool, float x) {
    flash::FlashItem* document = shown_.emplace_back(pool.getNew())->getFlash();
    document->setPosition(x, kHorizon);
    return document;
}

void RaceScenery::draw(float scroll, Span sight, Span clearing) {
    for (AnimationInfo* instance : shown_)
        instance->releaseInstace();
    shown_.clear();
    // An empty ring would make the remainders below divide by 0.
    if (tiles_.empty() || skies_.empty()) return;

    const int count = static_cast<int>(tiles_.size());
    const float origin = view_.getContentSize().width / 2 - std::fmod(scroll, length());  // of tile 0
    const auto tileAt = [origin](float x) {
        return static_cast<int>(std::lround((x - origin) / kTileWidth));
    };
    // A decoration belongs to the tile in which it begins, which may have passed already.
    for (int index = tileAt(sight.left - widestDecoration_); index <= tileAt(sight.right); ++index) {
        // The remainder of a negative index is not positive in C++, so the count is added: -1 in a
        // ring of 10 becomes 9.
        const BGRoadData& tile = tiles_[(index % count + count) % count];
        const float x = origin + static_cast<float>(index) * kTileWidth;
        if (sight.overlaps(x, kTileWidth)) show(*skies_.at(tile.skyID), x);
        for (const auto& [id, offset, width] : tile.decorations) {
            if (sight.overlaps(x + offset, width) && !clearing.overlaps(x + offset, width))
                show(*decorations_.at(id), x + offset)->playAll();
        }
    }
}
