/*
 * Checks how a track's outline is joined, measured and searched, first on a bare square and then
 * on the stages' own tracks through PathMap. A TrackOutline turns loose edges into a closed loop
 * of vertices, on which a place is given as a share of the whole length. PathMap relates race
 * distances to a track, so the later tests also need a PlayerManager, which holds the lap length.
 */
#include "Game/GameScene/Racers/PlayerManager.h"
#include "Game/GameScene/View/PathMap.h"
#include "Tests/Support/Game/GameTest.h"

using engine::Point;

namespace {

constexpr Point kA{0, 0}, kB{100, 0}, kC{100, 100}, kD{0, 100};
const std::vector<TrackOutline::Edge> kSquare{{kA, kB}, {kB, kC}, {kC, kD}, {kD, kA}};

TEST(TrackOutlines, JoinEdgesIntoOneLoopFromTheStartLine) {
    // The second case gives its edges out of order. In the third, the start line at (90, 120) is
    // nearest to kC, so the loop begins there.
    const struct {
        std::vector<TrackOutline::Edge> edges;
        std::optional<Point> startLine;
        std::vector<Point> vertices;
    } cases[] = {
        {kSquare, {}, {kA, kB, kC, kD}},
        {{{kA, kB}, {kB, kC}, {kD, kA}, {kC, kD}}, {}, {kA, kB, kC, kD}},
        {kSquare, Point(90, 120), {kC, kD, kA, kB}},
    };
    for (const auto& [edges, startLine, vertices] : cases) {
        const TrackOutline outline(edges, startLine, 1);
        ASSERT_EQ(outline.count(), 4);
        EXPECT_EQ(outline.length(), 400);
        // Indices wrap round, so -4 to -1 stand for 0 to 3.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(outline.vertex(i - 4), vertices[i]);
    }
}

TEST(TrackOutlines, FindPlacesAndTheirNearestVertexAtAnyScale) {
    const TrackOutline outline(kSquare, {}, 2);
    EXPECT_EQ(outline.length(), 800);
    // The scale changes the length but not the points: 0.3125 of the unscaled 400 is 125, which is
    // 25 past kB. A share of 0.25 still counts as the end of segment 0.
    const struct {
        float share;
        int segment;
        Point point;
        int nearest;
    } cases[] = {{0, 0, kA, 0}, {0.25F, 0, kB, 1}, {0.3125F, 1, {100, 25}, 1}, {0.9375F, 3, {0, 25}, 0}};
    for (const auto& [share, segment, point, nearest] : cases) {
        const TrackOutline::Place place = outline.placeAt(share);
        EXPECT_EQ(place.segment, segment) << share;
        EXPECT_EQ(place.point, point) << share;
        EXPECT_EQ(outline.nearestVertex(place), nearest) << share;
    }
}

TEST(TrackOutlines, MeasureCorners) {
    const Point middle(30, 10);
    const Point end(90, 30);
    // The loop closes itself, so at `end` it turns straight back, which makes an angle of 0.
    const TrackOutline thereAndBack({{kA, middle}, {middle, end}}, {}, 1);
    EXPECT_NEAR(thereAndBack.cornerAngle(0, 1), 180, 0.1);
    EXPECT_NEAR(thereAndBack.cornerAngle(1, 2), 0, 0.1);
    EXPECT_NEAR(TrackOutline(kSquare, {}, 1).cornerAngle(-1, 0), 90, 0.1);
    EXPECT_EQ(TrackOutline().cornerAngle(0, 1), 0);
}

using Tracks = support::GameTest;

TEST_F(Tracks, EveryStageHasATrackOfTheLengthThatItsLapRestsOn) {
    for (const auto& [id, stage] : store().pointTable) {
        const PathMap* track = PathMap::create(stage.pathResID, nullptr, 1, stage.pathLength);
        EXPECT_NEAR(track->getPathLength(), 800, 0.5) << "stage " << id;
        EXPECT_GT(track->getCornerAngle(-1, 0), 175) << "stage " << id << " must start on a straight";
    }
}

TEST_F(Tracks, ALapIsAWholeNumberOfOutlinesAndEndsWhereItBegan) {
    PlayerManager racers;
    EXPECT_NEAR(PathMap::create(1, &racers, 1, 63.99F)->getRealPathLength(), 800 * 20, 0.1);
    const PathMap* track = PathMap::create(1, &racers, 1, 64);
    EXPECT_NEAR(track->getRealPathLength(), 800 * 21, 0.1);
    EXPECT_NEAR(track->getSpeedPathLength(), 210, 0.01);

    racers.setLapLength(200);
    int index = -1;
    Point point;
    track->getAtPath(200, index, point);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(point, track->getPointAtIndex(0));
    float gap = 0;
    // 399 is 1 short of two laps of 200, and 1/200 of the outline's 800 is 4.
    track->getNearAtPath(399, index, gap);
    EXPECT_EQ(index, 0);
    EXPECT_NEAR(gap, 4, 0.01);
}

TEST_F(Tracks, AMissingTrackHasNoLength) {
    allowError("");
    PlayerManager racers;
    const PathMap* track = show(PathMap::create(99, &racers, 1, 64));
    step();
    EXPECT_EQ(track->getSpeedPathLength(), 0);
    // Neither start value is an expected result, so the checks show that both are written.
    int vertex = -1;
    float gap = -1;
    track->getNearAtPath(10, vertex, gap);
    EXPECT_EQ(vertex, 0);
    EXPECT_EQ(gap, 0);
}

}  // namespace
