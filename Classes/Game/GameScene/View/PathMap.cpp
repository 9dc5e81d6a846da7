/*
 * Turns a drawn outline into a measured lap and moves the racers' markers along it. Construction
 * loads the document, reads the first key frame of its path layer and hands the edges to
 * TrackOutline, which answers the questions about places, vertices and angles. Distances go
 * through placeAt, which reduces them to a share of the lap, while update carries the resulting
 * points from the shape's space into this node's. Without a shape the outline stays empty and the
 * markers stay hidden.
 */
#include "Game/GameScene/View/PathMap.h"

#include <algorithm>
#include <cmath>

#include "Engine/Base/Log.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Nodes/SpriteBatch.h"
#include "Game/GameScene/Racers/Player.h"
#include "Game/GameScene/Racers/PlayerManager.h"
#include "Game/GameScene/View/RaceScenery.h"
#include "flash/Elements/Shape.h"
#include "flash/FlashItem.h"
#include "flash/Lookup.h"
#include "flash/Timeline/Layer.h"

using engine::Point;

namespace {
// TrackOutline divides by the scale, so a scale of 0 or less is raised to this.
constexpr float kSmallestScale = 0.1F;
}

PathMap* PathMap::create(int trackID, const PlayerManager* manager, float scale, float trackValue) {
    return engine::make<PathMap>(trackID, manager, scale, trackValue);
}

PathMap::PathMap(int trackID, const PlayerManager* manager, float scale, float trackValue)
    : document_(
          flash::FlashItem::createItemFromApp("racepath", "racepath_" + std::to_string(trackID) + ".fl")),
      manager_(manager),
      trackValue_(trackValue) {
    addChild(document_);
    readPath(std::max(scale, kSmallestScale));
    createMarkers();
}

void PathMap::readPath(float scale) {
    const flash::Layer* layer = document_->findLayer("path");
    const flash::Frame* keyFrame = layer ? layer->getFirstKeyFrame() : nullptr;
    shape_ = keyFrame ? keyFrame->getShape() : nullptr;
    // initPath reads the first edge without a check, so an empty shape must not reach it.
    if (shape_ && !shape_->getEdges().empty()) initPath(scale);
}

void PathMap::initPath(float scale) {
    std::vector<TrackOutline::Edge> edges;
    for (const flash::Edge& edge : shape_->getEdges())
        edges.push_back({edge.getStart(), edge.getEnd()});
    const flash::OptionalLookup optional;
    const flash::SymbolItem* startLine = document_->findSymbol("startline");
    // The start line is brought into the shape's own space, where the edges are. Without that
    // symbol the lap begins at the start of the first edge.
    outline_ = {edges,
                startLine ? std::optional(shape_->toLocal(startLine->getWorldPosition())) : std::nullopt,
                scale};

    const auto& [start, end] = edges.front();
    const Point first = outline_.vertex(0);
    const Point second = outline_.vertex(1);
    engine::logInfo("(%f,%f-%f,%f)(%f,%f-%f,%f)", start.x, start.y, end.x, end.y, first.x, first.y, second.x,
                    second.y);
    engine::logInfo("path_length:%f", outline_.length());
}

void PathMap::createMarkers() {
    auto* batch = engine::SpriteBatch::create("image/racepath_role.png", markers_.size());
    addChild(batch);
    const engine::Size strip = engine::Sprite::create(batch->getTexture())->getContentSize();
    const int count = static_cast<int>(markers_.size());
    // The strip holds one picture for each marker, side by side: at 128 wide, marker 2 takes 32
    // from x 64.
    const float width = strip.width / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        markers_[i] = engine::Sprite::create(batch->getTexture(),
                                             {width * static_cast<float>(i), 0, width, strip.height});
        markers_[i]->setVisible(false);
        // Lower indices get the higher order, so marker 0 is drawn over the others where they
        // meet.
        batch->addChild(markers_[i], count - i);
    }
}

// The stage's path length, in tiles of the view, multiplies the outline's own length.
float PathMap::getRealPathLength() const {
    // The added 1 gives an exact fit one more tile too: a track value of 32 makes 2560, or 10
    // tiles, and counts as 11, while 100 makes 31.25 and counts as 32.
    const float tiles = std::trunc(converToRealPathLength(trackValue_) / RaceScenery::kTileWidth) + 1;
    return getPathLength() * tiles;
}

TrackOutline::Place PathMap::placeAt(float distance) const {
    const float lap = manager_ ? manager_->getLapLength() : 0;
    // Whole laps drop out: with a lap of 100, a distance of 250 gives 0.5. With no manager or no
    // lap length the place is vertex 0.
    return outline_.placeAt(lap > 0 ? std::fmod(distance, lap) / lap : 0);
}

void PathMap::getAtPath(float distance, int& segment, Point& point) const {
    const TrackOutline::Place place = placeAt(distance);
    segment = place.segment;
    point = place.point;
}

void PathMap::getNearAtPath(float distance, int& vertex, float& gap) const {
    const TrackOutline::Place place = placeAt(distance);
    vertex = outline_.nearestVertex(place);
    // Both points are in the outline's own units, so the gap is not multiplied by the scale as the
    // path length is.
    gap = outline_.vertex(vertex).distanceTo(place.point);
}

bool PathMap::isPointInVector(Point point, const std::vector<Point>& points) {
    return TrackOutline::contains(points, point);
}

float PathMap::caculatePathLength(const flash::Shape& shape, std::vector<float>* lengths) {
    if (!lengths) return 0;
    float sum = 0;
    for (const flash::Edge& edge : shape.getEdges()) {
        const Point start = edge.getStart();
        const Point end = edge.getEnd();
        engine::logInfo("Line(%f,%f),(%f,%f)", start.x, start.y, end.x, end.y);
        sum += lengths->emplace_back(start.distanceTo(end));
    }
    return sum;
}

int PathMap::getFrame() const {
    return document_->getCurrentFrame();
}

void PathMap::setFrame(int frame) {
    document_->setFrame(frame);
}

void PathMap::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void PathMap::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void PathMap::update(float) {
    if (!shape_ || !manager_) return;
    // The document draws the outline smaller than it is.
    const engine::Transform toMap = shape_->toWorldTransform().then(toWorldTransform().inverted());
    for (int i = 0; i < std::ssize(markers_); ++i) {
        const Player* racer = manager_->getPlayAtIndex(i);
        markers_[i]->setVisible(racer != nullptr);
        if (racer) markers_[i]->setPosition(toMap.apply(placeAt(racer->getMoveDistance()).point));
    }
}
