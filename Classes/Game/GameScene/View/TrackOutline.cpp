/*
 * Joins loose edges into a closed ring of vertices, turns it to begin at the one nearest the start
 * line, and answers where a share of the lap lies. The vertices stay in the drawing's units while
 * the segment lengths carry the scale, so placeAt divides by it on the way back.
 */
#include "Game/GameScene/View/TrackOutline.h"

#include <algorithm>
#include <array>
#include <cmath>

using engine::Point;

namespace {

bool coincide(Point a, Point b) {
    constexpr float kTolerance = 1e-4F;
    return std::abs(a.x - b.x) <= kTolerance && std::abs(a.y - b.y) <= kTolerance;
}

}  // namespace

TrackOutline::TrackOutline(const std::vector<Edge>& edges, std::optional<Point> startLine, float scale)
    : scale_(scale) {
    if (edges.empty()) return;
    vertices_ = {edges.front().start, edges.front().end};
    std::for_each(edges.begin() + 1, edges.end(), [this](const Edge& edge) { join(edge); });

    const Point start = startLine.value_or(edges.front().start);
    const auto first =
        std::ranges::min_element(vertices_, {}, [start](Point at) { return at.distanceTo(start); });
    std::rotate(vertices_.begin(), first, vertices_.end());

    // The last segment closes the ring, since vertex(count()) wraps to vertex 0.
    for (int i = 0; i < count(); ++i) {
        segmentLengths_.push_back(vertex(i).distanceTo(vertex(i + 1)) * scale);
        length_ += segmentLengths_.back();
    }
}

bool TrackOutline::contains(const std::vector<Point>& points, Point point) {
    return std::ranges::any_of(points, [point](Point other) { return coincide(point, other); });
}

/// An edge adds whichever of its ends is new, beside the one that is known.
void TrackOutline::join(const Edge& edge) {
    const int known = count();
    // Going backwards keeps the indices still to come valid when a vertex is inserted. An edge
    // with both ends known, such as the closing one, adds nothing. Nor does one with neither, so
    // an edge must come after one that it touches.
    for (int i = known - 1; i >= 0; --i) {
        const auto here = vertices_.begin() + i;
        if (coincide(*here, edge.start) && !contains(vertices_, edge.end))
            vertices_.insert(i >= known - 2 ? vertices_.end() : here + 1, edge.end);
        else if (coincide(*here, edge.end) && !contains(vertices_, edge.start))
            vertices_.insert(here, edge.start);
    }
}

int TrackOutline::wrap(int index) const {
    // With 5 vertices, -1 gives 4 and 5 gives 0.
    return vertices_.empty() ? 0 : (index % count() + count()) % count();
}

Point TrackOutline::vertex(int index) const {
    return vertices_.empty() ? Point() : vertices_[wrap(index)];
}

TrackOutline::Place TrackOutline::placeAt(float share) const {
    // With scaled lengths of 6, 8 and 10 at scale 2, a share of 0.5 is 12: segment 0 uses up 6,
    // and the other 6 lie 3 units along segment 1.
    float rest = share * length_;
    for (int i = 0; i < count(); ++i) {
        if (rest <= segmentLengths_[i])
            return {i, vertex(i) + (vertex(i + 1) - vertex(i)).normalized() * (rest / scale_)};
        rest -= segmentLengths_[i];
    }
    // Rounding can leave a little over at the very end of the lap.
    return {0, vertex(0)};
}

int TrackOutline::nearestVertex(const Place& place) const {
    // A neighbour may be -1 or the count, so the winner is wrapped.
    const std::array candidates{place.segment - 1, place.segment, place.segment + 1};
    return wrap(*std::ranges::min_element(candidates, {},
                                          [&](int index) { return vertex(index).distanceTo(place.point); }));
}

float TrackOutline::cornerAngle(int previous, int corner) const {
    const Point back = vertex(previous) - vertex(corner);
    const Point onward = vertex(corner + 1) - vertex(corner);
    const float lengths = back.length() * onward.length();
    // A straight run gives 180 and a full reversal 0. Rounding can push the cosine past 1, where
    // acos gives NaN, hence the clamp.
    return lengths > 0 ? engine::toDegrees(std::acos(std::clamp(back.dot(onward) / lengths, -1.0F, 1.0F)))
                       : 0;
}
