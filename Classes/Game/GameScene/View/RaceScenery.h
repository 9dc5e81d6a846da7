#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Base/Object.h"

namespace engine {
class Node;
}
namespace flash {
class FlashItem;
}

class AnimateManager;
class AnimationInfo;
class RaceBgInfo;

/// What lies behind the road: a ring of tiles, each with a sky and roadside decorations picked at random.
///
/// Only the tiles in sight have documents, which come from pools and go back in every frame.
class RaceScenery {
public:
    static constexpr float kTileWidth = 256;

    /// A stretch of the view's x axis.
    struct Span {
        float left = 0;
        float right = 0;

        bool overlaps(float centre, float width) const {
            return left < right && centre + width / 2 > left && centre - width / 2 < right;
        }
    };

    /// Without a `background` the ring is as long, but bare.
    RaceScenery(engine::Node& view, const RaceBgInfo* background, float length);
    RaceScenery(const RaceScenery&) = delete;
    RaceScenery& operator=(const RaceScenery&) = delete;
    ~RaceScenery();

    /// The places, of `slots` in a row, that a decoration with that fill takes. 100 percent takes none.
    static std::vector<int> pickSlots(int slots, int percent);

    float length() const { return static_cast<float>(tiles_.size()) * kTileWidth; }
    /// Shows what lies in `sight` when the ring's point `scroll` is in the middle of the view, but for
    /// decorations that reach into `clearing`.
    void draw(float scroll, Span sight, Span clearing);

private:
    struct Decoration {
        int id;
        float offset;  // from the middle of its tile
        float width;
    };
    struct BGRoadData {
        int skyID = 0;
        std::vector<Decoration> decorations;
    };
    using Pools = std::map<int, engine::Ref<AnimateManager>>;  // by document id

    void addPool(Pools& pools, const std::string& prefix, int id, int zOrder);
    void scatter(int id, int percent);
    flash::FlashItem* show(AnimateManager& pool, float x);

    engine::Node& view_;
    Pools skies_;
    Pools decorations_;
    std::vector<BGRoadData> tiles_;
    std::vector<AnimationInfo*> shown_;
    float widestDecoration_ = 0;
};
