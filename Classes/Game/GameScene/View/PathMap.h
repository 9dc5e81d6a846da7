#pragma once

#include <array>
#include <vector>

#include "Engine/Scene/Node.h"
#include "Game/GameScene/View/TrackOutline.h"

namespace flash {
class FlashItem;
class Shape;
}  // namespace flash

class PlayerManager;

/// The track of a race: it measures the lap, answers where a distance lies, and is the mini-map.
///
/// Distances are in the racers' units, in which a lap is the manager's lap length; points are in those of
/// the outline. The map is centred on the node, fits 170 x 120, and moves its markers by itself.
class PathMap : public engine::Node {
public:
    /// Units of the race view to one unit of a racer's distance.
    static constexpr float Data2BgRaceRate = 80;

    /// Loads "racepath/racepath_<trackID>.fl". `trackValue` is the stage's path length. A track that is
    /// missing has length 0.
    static PathMap* create(int trackID, const PlayerManager* manager, float scale, float trackValue);
    PathMap(int trackID, const PlayerManager* manager, float scale, float trackValue);

    void getAtPath(float distance, int& segment, engine::Point& point) const;
    void getNearAtPath(float distance, int& vertex, float& gap) const;
    float getCornerAngle(int previous, int vertex) const { return outline_.cornerAngle(previous, vertex); }
    engine::Point getPointAtIndex(int index) const { return outline_.vertex(index); }

    /// Of the outline.
    float getPathLength() const { return outline_.length(); }
    /// Of the race view.
    float getRealPathLength() const;
    /// Of a lap, for the racers.
    float getSpeedPathLength() const { return getRealPathLength() / Data2BgRaceRate; }
    static float converToRealPathLength(float distance) { return distance * Data2BgRaceRate; }

    static bool isPointInVector(engine::Point point, const std::vector<engine::Point>& points);
    /// Appends the length of each of the shape's edges, and gives their sum.
    static float caculatePathLength(const flash::Shape& shape, std::vector<float>* lengths);
    int getFrame() const;
    void setFrame(int frame);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    void readPath(float scale);
    void initPath(float scale);
    void createMarkers();
    TrackOutline::Place placeAt(float distance) const;

    flash::FlashItem* document_;
    const PlayerManager* manager_;
    float trackValue_;
    flash::Shape* shape_ = nullptr;
    TrackOutline outline_;
    std::array<engine::Node*, 4> markers_{};
};
