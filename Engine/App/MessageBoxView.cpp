/*
 * Builds the whole box in the constructor: a dimmed layer and, around its middle, a panel, a
 * button and their captions, added from back to front. Afterwards only touches matter. The
 * button's node is kept because the end of a touch is tested against it, and a hit removes the
 * layer.
 */
#include "Engine/App/MessageBoxView.h"

#include <array>
#include <cmath>
#include <limits>

#include "Engine/Nodes/DrawNode.h"
#include "Engine/Text/Label.h"

namespace engine {
namespace {

constexpr ColorAlpha kDimming{0, 0, 0, 150};
constexpr ColorFloat kPaper{1, 0.98f, 0.94f, 1};
constexpr ColorFloat kAccent{0.18f, 0.64f, 0.93f, 1};
constexpr Color kInk{74, 42, 42};
// The same colour as `kInk`, in floats; change both together.
constexpr ColorFloat kOutline{74 / 255.F, 42 / 255.F, 42 / 255.F, 1};
constexpr float kCornerRadius = 24;
constexpr float kOutlineWidth = 4;  // the warm dark edge that every panel and button of the game has

// Measured from the middle of the screen.
constexpr Rect kPanel{-270, -170, 540, 340};
constexpr Rect kTitle{-240, 96, 480, 56};
// Its top is at -64 + 156 = 92, just under the title at 96; the button's top is at -144 + 68 =
// -76.
constexpr Rect kMessage{-240, -64, 480, 156};
constexpr Rect kButton{-100, -144, 200, 68};
constexpr float kHeadingSize = 30;
constexpr float kMessageSize = 24;

// The outline is in the box's own coordinates, from its lower left corner. Both sides of the area
// must be at least twice the radius, or the corner centres cross over.
Node* roundedBox(const Rect& area, ColorFloat color, float radius = kCornerRadius) {
    constexpr int kStepsPerCorner = 8;
    const float right = area.size.width - radius, top = area.size.height - radius;
    const std::array<Point, 4> centers{{{right, top}, {radius, top}, {radius, radius}, {right, radius}}};
    std::vector<Point> outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= kStepsPerCorner; ++step) {
            // Runs on from corner to corner, so the centres must go anticlockwise from the top
            // right. Step 8 of one corner and step 0 of the next have the same angle round
            // different centres, which makes the straight side between them.
            const float angle =
                kPi / 2 * static_cast<float>(corner * kStepsPerCorner + step) / kStepsPerCorner;
            outline.push_back(centers[corner] + Point(std::cos(angle), std::sin(angle)) * radius);
        }
    }

    auto* box = make<DrawNode>();
    box->addPolygon(outline, color);
    box->setContentSize(area.size);
    box->setPosition(area.origin);
    return box;
}

/// The edge that goes behind a rounded box of the same area.
Node* edgeOf(const Rect& area) {
    const Rect grown{area.origin - Point(kOutlineWidth, kOutlineWidth),
                     {area.size.width + 2 * kOutlineWidth, area.size.height + 2 * kOutlineWidth}};
    // The radius grows by the same width as the sides, 24 to 28, so both arcs share a centre and
    // the edge stays equally wide round the corners.
    return roundedBox(grown, kOutline, kCornerRadius + kOutlineWidth);
}

Node* caption(const std::string& text, const Rect& area, float fontSize, Color color) {
    Label* label =
        Label::create(text, {}, fontSize, area.size, TextAlignment::Center, VerticalAlignment::Center);
    label->setPosition(area.center());
    label->setColor(color);
    return label;
}

}  // namespace

MessageBoxView::MessageBoxView(const MessageBox& box)
    : ColorLayer(kDimming), button_(roundedBox(kButton, kAccent)) {
    auto* middle = make<Node>();
    middle->setPosition(getContentSize().center());
    for (Node* part :
         {edgeOf(kPanel), roundedBox(kPanel, kPaper), edgeOf(kButton), button_,
          caption(box.title, kTitle, kHeadingSize, kInk), caption(box.message, kMessage, kMessageSize, kInk),
          caption("OK", kButton, kHeadingSize, kWhite)})
        middle->addChild(part);
    addChild(middle);

    setTouchPriority(std::numeric_limits<int>::min());
    Layer::setTouchEnabled(true);
}

void MessageBoxView::onTouchEnded(const Touch& touch) {
    // Only the place where the touch ends counts, not where it began. Removal comes last, since it
    // may let go of this view.
    if (Rect({}, button_->getContentSize()).contains(button_->toLocal(touch.location))) removeFromParent();
}

}  // namespace engine
