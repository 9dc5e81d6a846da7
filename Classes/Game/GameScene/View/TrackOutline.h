#pragma once

#include <optional>
#include <vector>

#include "Engine/Base/Geometry.h"

/// The closed line of a race track, as vertices in driving order. Indices wrap around.
class TrackOutline {
public:
    struct Edge {
        engine::Point start;
        engine::Point end;
    };
    /// A point of the line, on the segment that runs from the vertex of that index to the next.
    struct Place {
        int segment = 0;
        engine::Point point;
    };

    TrackOutline() = default;
    /// Joins the edges up. The line begins at the vertex nearest to `startLine`, else where the first edge
    /// does. `scale` multiplies lengths, but not positions.
    TrackOutline(const std::vector<Edge>& edges, std::optional<engine::Point> startLine, float scale);

    static bool contains(const std::vector<engine::Point>& points, engine::Point point);

    int count() const { return static_cast<int>(vertices_.size()); }
    float length() const { return length_; }
    int wrap(int index) const;
    engine::Point vertex(int index) const;

    /// `share` runs from 0 at the start line to 1 after a lap.
    Place placeAt(float share) const;
    /// Of the segment's two ends and the vertex before them.
    int nearestVertex(const Place& place) const;
    /// In degrees: 180 where the line runs straight on, and near 0 at a hairpin.
    float cornerAngle(int previous, int corner) const;

private:
    void join(const Edge& edge);

    std::vector<engine::Point> vertices_;
    std::vector<float> segmentLengths_;
    float length_ = 0;
    float scale_ = 1;
};
