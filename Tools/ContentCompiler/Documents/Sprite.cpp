#include "Tools/ContentCompiler/Documents/Sprite.h"

#include <cmath>

#include "Tools/ContentCompiler/Art/Atlas.h"

namespace content {

namespace {

/// The largest window that the game opens by itself, a full-height one on a screen of 1080 lines, shows the
/// world at about 1.05 pixels a unit, and the default window at less. Finer art only costs memory and loading
/// time, and is softened again when it is drawn smaller. Large art is soft scenery.
double densityFor(Vec size) {
    constexpr double kScreenArea = 700 * 1000;
    constexpr double kLargestWindowDensity = 1.1;
    constexpr double kSceneryDensity = 1;
    return size.x * size.y > kScreenArea ? kSceneryDensity : kLargestWindowDensity;
}

int pixelsFor(double units, double density) {
    return static_cast<int>(std::ceil(units * density));
}

std::string pair(Vec vec) {
    return format(vec.x) + ' ' + format(vec.y);
}

std::string markupOf(const Part& part) {
    if (part.firstFrame > 0) return "";
    if (part.masking != Masking::None || part.pose.tintShare != 0 ||
        std::holds_alternative<TextField>(part.content) || std::holds_alternative<Shape>(part.content))
        throw SourceError(part.where, "a picture is made of art and letters only, without masks or tints");
    std::string body;
    if (const auto* drawing = std::get_if<Drawing>(&part.content)) {
        body = drawing->markup;
    } else {
        for (const Part& child : part.symbol()->parts)
            body += markupOf(child);
    }
    const Pose& pose = part.pose;
    return "<g opacity='" + format(pose.alpha) + "' transform='translate(" + pair({pose.at.x, -pose.at.y}) +
           ") rotate(" + format(pose.rotation) + ") skewX(" + format(-pose.skew.x) + ") skewY(" +
           format(-pose.skew.y) + ") scale(" + pair(pose.scale) + ")'>" + body + "</g>";
}

Box measure(const std::string& markup, const SourceLocation& where) {
    const Box box = measureSvg(markup);
    if (box.empty()) throw SourceError(where, "the art draws nothing");
    return box;
}

}  // namespace

Sprite spriteOf(const Drawing& drawing, double zoom, const SourceLocation& where) {
    Box view = drawing.crop ? Box::around({}, *drawing.crop) : measure(drawing.markup, where);
    constexpr int kRoundingRoom = 8;
    const double finest = (Atlas::kLargestImage - kRoundingRoom) / std::max(view.size().x, view.size().y);
    const double density =
        std::min(finest, drawing.density > 0 ? drawing.density : zoom * densityFor(view.size() * zoom));
    if (drawing.crop)
        return {renderSvg(drawing.markup, view, pixelsFor(view.size().x, density),
                          pixelsFor(view.size().y, density)),
                view};

    const double unit = 1 / density;
    view.low = Vec{std::floor(view.low.x * density), std::floor(view.low.y * density)} * unit;
    const int width = pixelsFor(view.size().x, density);
    const int height = pixelsFor(view.size().y, density);
    view.high = view.low + Vec{width * unit, height * unit};
    const Image whole = renderSvg(drawing.markup, view, width, height);
    const PixelRect ink = whole.inked();
    if (ink.width == 0) throw SourceError(where, "the art draws nothing");

    // A clear pixel all round smooths the edges of turned art. The game samples from the middle of that
    // pixel.
    const Vec topLeft = view.low + Vec{ink.x - 0.5, ink.y - 0.5} * unit;
    const Vec size = Vec{ink.width + 1.0, ink.height + 1.0} * unit;
    return {whole.cut({ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2}),
            {{topLeft.x, -topLeft.y - size.y}, {topLeft.x + size.x, -topLeft.y}}};
}

Image flatten(const Part& root) {
    const std::string markup = markupOf(root);
    Vec size = root.instance.size.value_or(Vec{});
    if (!root.instance.size) {
        const Box box = measure(markup, root.where);
        size =
            Vec{std::ceil(std::max(-box.low.x, box.high.x)), std::ceil(std::max(-box.low.y, box.high.y))} * 2;
    }
    return renderSvg(markup, Box::around({}, size), pixelsFor(size.x, 1), pixelsFor(size.y, 1));
}

}  // namespace content
