/*
 * Does the arithmetic for curves, diamond grids, scaling and touch tests, and keeps points, sizes
 * and rectangles in the settings. The calculations stand alone and hold no state. Saving and
 * loading meet only in the key suffixes X, Y, W and H, so a suffix changed on one side must change
 * on the other, and stored values are lost if either changes.
 */
#include "ZQLib/OtherUtil/GeometryUtil.h"

#include "Engine/App/Director.h"
#include "Engine/Files/Settings.h"
#include "Engine/Scene/Node.h"

#include <algorithm>
#include <cmath>

namespace zqLib {

using engine::Point;
using engine::Settings;
using engine::Size;

Point getPointByBezier(Point from, Point control, Point to, int count, int index) {
    if (count == 0) return from;
    const double done = index;
    const double left = count - done;
    const auto blend = [&](float Point::*axis) {
        // The weights are whole steps rather than fractions, hence the two divisions by `count`
        // afterwards. With 0, 10 and 20 on an axis, step 1 of 4 gives (0 + 60 + 20) / 16 = 5.
        const double sum =
            left * left * from.*axis + 2 * done * left * control.*axis + done * done * to.*axis;
        return static_cast<float>(std::trunc(sum / count / count));
    };
    return {blend(&Point::x), blend(&Point::y)};
}

Point get45TilePoByPoint(float x, float y, float tileWidth, float tileHeight) {
    // Truncation alone would put -0.5 and 0.5 both in cell 0; shifting negatives first makes -0.5
    // into -1.5 and so cell -1.
    const auto cell = [](float value) { return std::trunc(value < 0 ? value - 1 : value); };
    return {cell(x / tileWidth - y / tileHeight), cell(x / tileWidth + y / tileHeight)};
}

void zoomNodeToSpecifyContentSize(int width, int height, engine::Node* node) {
    const Size content = node->getContentSize();
    const float scale =
        std::min(static_cast<float>(width) / content.width, static_cast<float>(height) / content.height);
    // Content of no width and height gives no finite ratio, and the node keeps its scale. It also
    // does at a ratio of exactly 1, whatever that scale is.
    if (std::isfinite(scale) && scale != 1) node->setScale(scale);
}

float convertDistanceFromPointToInch(float distance) {
    constexpr float kPixelsPerInch = 96;
    return distance * engine::Director::shared().pixelsPerUnit() / kPixelsPerInch;
}

bool bTouchInNode(const engine::Node* node, Point point) {
    // The bounding box is in the parent's coordinates, so the world point is brought there first;
    // without a parent it is used as it is.
    return node->boundingBox().contains(node->getParent() ? node->getParent()->toLocal(point) : point);
}

void save_Point(Settings& settings, Point point, const std::string& key) {
    // The cast drops the fraction towards zero, so 3.7 is stored as 3 and -3.7 as -3.
    settings.setInt(key + "X", static_cast<int>(point.x));
    settings.setInt(key + "Y", static_cast<int>(point.y));
}

void save_Size(Settings& settings, Size size, const std::string& key) {
    settings.setInt(key + "W", static_cast<int>(size.width));
    settings.setInt(key + "H", static_cast<int>(size.height));
}

void save_Rect(Settings& settings, const engine::Rect& rect, const std::string& key) {
    save_Point(settings, rect.origin, key);
    save_Size(settings, rect.size, key);
}

Point load_Point(Settings& settings, const std::string& key) {
    return {static_cast<float>(settings.getInt(key + "X")), static_cast<float>(settings.getInt(key + "Y"))};
}

Size load_Size(Settings& settings, const std::string& key) {
    return {static_cast<float>(settings.getInt(key + "W")), static_cast<float>(settings.getInt(key + "H"))};
}

engine::Rect load_Rect(Settings& settings, const std::string& key) {
    return {load_Point(settings, key), load_Size(settings, key)};
}

}  // namespace zqLib
