#pragma once

#include "Engine/Base/Geometry.h"

#include <string>

namespace engine {
class Node;
class Settings;
}  // namespace engine

/// Small geometry, and points, sizes and rectangles in the stored settings.
namespace zqLib {

/// Point `index` of `count` on the quadratic curve, in whole units.
engine::Point getPointByBezier(engine::Point from, engine::Point control, engine::Point to, int count,
                               int index);
/// The cell of a point in a grid of diamonds of the given size.
engine::Point get45TilePoByPoint(float x, float y, float tileWidth, float tileHeight);

/// Scales the node so that its content just fits the size.
void zoomNodeToSpecifyContentSize(int width, int height, engine::Node* node);
/// The length on screen of a distance in design units, at the desktop's nominal 96 pixels to the inch.
float convertDistanceFromPointToInch(float distance);
/// Whether a point of the world lies in the node's bounding box.
bool bTouchInNode(const engine::Node* node, engine::Point point);

/// These store whole numbers. A missing key reads as 0.
void save_Point(engine::Settings& settings, engine::Point point, const std::string& key);
void save_Size(engine::Settings& settings, engine::Size size, const std::string& key);
void save_Rect(engine::Settings& settings, const engine::Rect& rect, const std::string& key);
engine::Point load_Point(engine::Settings& settings, const std::string& key);
engine::Size load_Size(engine::Settings& settings, const std::string& key);
engine::Rect load_Rect(engine::Settings& settings, const std::string& key);

}  // namespace zqLib
