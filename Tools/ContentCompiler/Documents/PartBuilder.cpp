/*
 * Turns a map of keys into a part, and lists of such maps into the parts of a symbol. build() runs
 * content(), place() and animate() in that order on the same Fields, each taking the keys it
 * handles. content() can lead back to build(): a group goes through append(), which builds a part
 * for each copy of an item, and a component is built from the fields of its definition. A
 * component is thus placed and animated first by its own keys, then by those of the item that uses
 * it. depth_ counts the components still being built, and emitters_ gathers particle sources until
 * they are taken.
 */
#include "Tools/ContentCompiler/Documents/PartBuilder.h"

#include <cmath>
#include <numbers>

#include "Tools/ContentCompiler/Documents/InstanceRecords.h"
#include "Tools/ContentCompiler/Documents/Motion.h"

namespace content {

namespace {

constexpr int kDeepestComponent = 32;
constexpr int kCornerSegments = 8;
constexpr double kFieldLineSpacing = 1.25;
constexpr double kDefaultFieldWidth = 200;
constexpr int kDefaultFieldFont = 24;
constexpr int kButtonFrames = 4;
constexpr int kPressedFrame = 2;
constexpr double kPressedScale = 0.94;
constexpr Vec kPressedDrop{0, -3};

int frameOf(const Value& frame) {
    return frame.integer(0, kLongestTimeline - 1);
}

Shape roundedRectangle(Vec size, double radius) {
    // The radius is cut to half the shorter side: 100 by 20 with radius 30 gets radius 10 and
    // round ends. Zero or less gives a plain rectangle.
    radius = std::min({radius, size.x / 2, size.y / 2});
    if (radius <= 0) return Shape::rectangle(Box::around({}, size));
    Shape shape;
    const Vec inner = size * 0.5 - Vec{radius, radius};
    int quarter = 0;
    for (const Vec side : {Vec{1, 1}, Vec{-1, 1}, Vec{-1, -1}, Vec{1, -1}}) {
        for (int step = 0; step <= kCornerSegments; ++step) {
            // A corner sweeps a quarter turn in 8 steps with both ends included, which makes 36
            // points in all. Quarter 1, step 4 gives 1.5 * 90 = 135 degrees, the middle of the
            // second corner.
            const double angle =
                (quarter + static_cast<double>(step) / kCornerSegments) * std::numbers::pi / 2;
            shape.points.push_back(inner * side + Vec{std::cos(angle), std::sin(angle)} * radius);
        }
        ++quarter;
    }
    return shape;
}

/// A radius, [width, height], [width, height, corner radius] or a list of points.
Shape shapeOf(const Value& source) {
    const std::vector<Value> values = source.list();
    if (source.isScalar()) return roundedRectangle(source.vec() * 2, source.number());
    // The first value alone tells a polygon from [w, h, r], as both can have three values: a list
    // there is a point.
    if (values.size() >= 3 && values.front().isList()) {
        Shape polygon;
        for (const Value& point : values)
            polygon.points.push_back(point.vec());
        return polygon;
    }
    if (values.size() != 2 && values.size() != 3)
        source.fail("a radius, [w, h], [w, h, r] or three points are expected");
    return roundedRectangle({values[0].number(), values[1].number()},
                            values.size() == 3 ? values[2].number() : 0);
}

std::map<int, Cue> cuesOf(const Value& source) {
    std::map<int, Cue> cues;
    // The key is wrapped as a scalar with the location of its value, so that frameOf() can check
    // its range and report a mistake there.
    for (const auto& [frame, name] : source.entries())
        cues[frameOf(Value::scalar(frame, name.where(), name.scope()))] = {name.text(), name.where()};
    return cues;
}

/// Each part sinks by a tween of its own, which keeps named parts direct children of the button.
void makeButton(Part& part, double pressedScale) {
    part.makeSymbol();
    Symbol& button = *part.symbol();
    if (button.length > kButtonFrames)
        throw SourceError(part.where, "a button has four frames: animate its parts with \"motion\"");
    button.isButton = true;
    button.length = kButtonFrames;
    for (Part& child : button.parts) {
        // A child with frames of its own is skipped, since the press would overwrite its tween. A
        // press scale of 1 turns off the drop as well as the shrinking.
        const bool hasOwnFrames = !child.tween.empty() || child.firstFrame > 0 || child.lastFrame;
        if (hasOwnFrames || pressedScale == 1 || std::holds_alternative<TextField>(child.content)) continue;
        // Frames 0 and 1 get default poses and frame 2 the pressed one. The shift draws the child
        // towards the button's origin as it shrinks: at 0.94 a child at (100, 0) moves by (-6,
        // -3).
        child.tween.resize(kPressedFrame + 1);
        child.tween.back() = {child.pose.at * (pressedScale - 1) + kPressedDrop,
                              {pressedScale, pressedScale}};
    }
}

/// Moves the origin from the middle to the lower left corner, where table views expect it.
void moveOriginToCorner(Part& part) {
    if (!part.instance.size) throw SourceError(part.where, "\"corner\" needs a \"size\"");
    part.makeSymbol();
    const Vec half = *part.instance.size * 0.5;
    for (Part& child : part.symbol()->parts)
        child.pose.at = child.pose.at + half;
    if (auto& hit = part.symbol()->hit) {
        for (Vec& point : hit->points)
            point = point + half;
    }
    // Balances the shift of the content, which the part's scale enlarges. With size [100, 40] and
    // scale 2 the children move by (50, 20) and the part by (-100, -40).
    part.pose.at = part.pose.at - half * part.pose.scale;
}

/// Has the frames of a loop start `turn` (0 to 1) of the way into it.
void startAt(std::vector<Pose>& frames, double turn) {
    // Only the fraction of the turn counts: of 40 frames, 1.25 starts at frame 10 and -0.25 at
    // frame 30. The remainder below catches a fraction that rounds up to a whole turn; it also
    // means that the list must not be empty.
    const auto start =
        static_cast<std::ptrdiff_t>((turn - std::floor(turn)) * static_cast<double>(frames.size()));
    std::rotate(frames.begin(), frames.begin() + start % std::ssize(frames), frames.end());
}

/// Whether a component's items can join the enclosing timeline with nothing lost.
bool dissolves(const Part& part) {
    const Symbol* symbol = part.symbol();
    if (symbol == nullptr || symbol->isButton || symbol->hit || symbol->length > 1) return false;
    // append() carries over only the component's position, so its other settings have to be at
    // their defaults. Sounds need no test here: group() gives a symbol with a sound at least two
    // frames, which the length test above turns away.
    return part.instance == Instance{} && part.pose.isShiftOnly() && part.tween.empty() &&
           part.firstFrame == 0 && !part.lastFrame && part.layer.empty() && part.masking == Masking::None &&
           symbol->labels.empty() && std::ranges::all_of(symbol->parts, [](const Part& child) {
               return child.masking == Masking::None;
           });
}

}  // namespace

std::optional<Part> PartBuilder::build(Fields& item) {
    std::optional<Part> part = content(item);
    if (!part) return part;
    // This has to precede animate(): a button or a moved origin works on the part's own symbol,
    // and a motion would already have wrapped that in another one.
    place(item, *part);
    animate(item, *part);
    item.finish();
    return part;
}

Part PartBuilder::buildRoot(Fields& item) {
    std::optional<Part> part = build(item);
    if (!part) item.map().fail("there is nothing to show");
    // Read before any wrapping and then set on the wrapper, because flatten() looks for the size
    // on the root. A pose, a tween or a name moves inside, which leaves the root at rest.
    const std::optional<Vec> size = part->instance.size;
    const bool isPlainGroup = part->symbol() != nullptr && !part->symbol()->isButton &&
                              part->pose == Pose{} && part->tween.empty() &&
                              part->instance == Instance{"", size};
    if (!isPlainGroup) {
        part->wrap();
        part->instance.size = size;
    }
    return std::move(*part);
}

void PartBuilder::append(const Value& items, std::vector<Part>& parts) {
    for (const Value& source : items.list()) {
        if (!source.isMap()) {
            if (source.isScalar()) source.fail("an item is a map, such as {art: star}");
            append(source, parts);
            continue;
        }
        // The repeat keys are taken once, for all copies. Each copy then starts from the remaining
        // keys with a scope of its own, because build() takes keys out of the fields it is given.
        Fields repeats(source);
        for (const Copy& copy : takeCopies(repeats)) {
            Fields item = repeats;
            item.setScope(copy.scope);
            std::optional<Part> part = build(item);
            if (!part) continue;
            part->pose.at = part->pose.at + copy.offset;
            // Only components dissolve; a group written in place stays a symbol of its own.
            if (!source.has("use") || !dissolves(*part)) {
                parts.push_back(std::move(*part));
                continue;
            }
            for (Part& child : part->symbol()->parts) {
                // The component's position, copy offset included, passes to the child: (10, 0)
                // with an offset of (5, 0) takes a child from (1, 2) to (16, 2).
                child.pose.at = child.pose.at + part->pose.at;
                parts.push_back(std::move(child));
            }
        }
    }
}

std::optional<Part> PartBuilder::content(Fields& item) {
    const SourceLocation where = item.map().where();
    for (const std::string kind : {"use", "art", "svg", "letters", "field", "shape"}) {
        // The first kind present in this order decides. An item with none of them becomes a group,
        // even an empty one.
        if (!item.has(kind)) continue;
        const Value source = item.take(kind);
        if (!source) return std::nullopt;
        if (kind == "use") return component(source, item);
        if (kind == "field") return Part{textField(source, item), where};
        if (kind != "shape") return Part{drawing(kind, source, item), where};
        Shape shape = shapeOf(source);
        if (const Value colour = item.take("color")) shape.colour = colourOf(library_, colour);
        return Part{shape, where};
    }
    return Part{group(item), where};
}

std::optional<Part> PartBuilder::component(const Value& name, Fields& item) {
    const Value definition = library_.find("components", name.text());
    if (!definition) name.fail("unknown component \"" + name.text() + "\"");
    // The depth counts nested components, not uses: a hundred side by side stay at one level,
    // while one that contains itself is stopped at the 33rd.
    if (++depth_ > kDeepestComponent) name.fail("the component \"" + name.text() + "\" contains itself");
    Fields body(definition);
    const Scope scope = bindParameters(library_, body.take("params"), item);
    // The "let" values are worked out in the scope of the bound parameters, so they can refer to
    // them, and are then added to that scope for the body.
    body.setScope(scope.withAll(body.take("let").in(scope)));
    std::optional<Part> part = build(body);
    --depth_;
    // From here on errors point to the item that uses the component, not to its definition.
    if (part) part->where = item.map().where();
    return part;
}

Symbol PartBuilder::group(Fields& item) {
    Symbol symbol;
    append(item.take("items"), symbol.parts);
    int frame = 0;
    for (const Value& state : item.take("states").list()) {
        const std::size_t first = symbol.parts.size();
        append(state, symbol.parts);
        // A state's parts show on its frame alone, replacing any range they were given. Three
        // states take frames 0, 1 and 2, and an empty state still uses up its frame.
        for (std::size_t i = first; i < symbol.parts.size(); ++i)
            symbol.parts[i].lastFrame = symbol.parts[i].firstFrame = frame;
        symbol.length = ++frame;
    }
    if (const Value points = item.take("path")) {
        Shape track = shapeOf(points);
        track.isTrack = true;
        symbol.parts.push_back({.content = track, .where = points.where(), .layer = "path"});
    }
    symbol.labels = cuesOf(item.take("labels"));
    symbol.sounds = cuesOf(item.take("sounds"));

    // On a key frame of one frame a sound would start again with every update.
    const int cueFrames = std::max(symbol.labels.empty() ? 0 : symbol.labels.rbegin()->first + 1,
                                   symbol.sounds.empty() ? 0 : symbol.sounds.rbegin()->first + 2);
    // The maps are sorted by frame, so their last key is the latest cue. A label on frame 9 needs
    // 10 frames, a sound there 11.
    symbol.length = std::max(symbol.length, cueFrames);
    for (const Part& part : symbol.parts)
        symbol.length = std::max(symbol.length, part.framesNeeded());
    if (const Value length = item.take("length")) {
        // A given length replaces the computed one and may be less than the parts need; only the
        // cues are held against it.
        symbol.length = length.integer(1, kLongestTimeline);
        if (symbol.length < cueFrames)
            length.fail("the labels and sounds need " + std::to_string(cueFrames) + " frames");
    }
    return symbol;
}

Drawing PartBuilder::drawing(const std::string& kind, const Value& source, Fields& item) {
    Drawing result;
    if (kind == "art") {
        result.markup = svg_.picture(source, item);
    } else if (kind == "svg") {
        result.markup = svg_.inlined(source);
    } else {
        // The lettering is wrapped as a value at the source's location, so it takes the same way
        // as written "svg".
        result.markup =
            svg_.inlined(Value::scalar(letteringMarkup(library_.localised(source), item), source.where()));
    }
    if (const Value crop = item.take("crop")) result.crop = crop.vec();
    // Zero leaves the choice to spriteOf(), which then derives the density from the size and zoom
    // of the drawing.
    result.density = item.take("density").numberOr(0);
    return result;
}

TextField PartBuilder::textField(const Value& name, Fields& item) const {
    constexpr int kLargestFont = 400;
    TextField field{name.text(), library_.localised(item.take("text")), item.take("bitmap_font").textOr("")};
    const Value font = item.take("font");
    field.fontSize = font ? font.integer(1, kLargestFont) : kDefaultFieldFont;
    // The height is rounded up to whole units: one line of the default font takes 24 * 1.25 = 30,
    // and one of size 25 takes 32 instead of 31.25.
    field.size = {item.take("width").numberOr(kDefaultFieldWidth),
                  std::ceil(item.take("lines").numberOr(1) * field.fontSize * kFieldLineSpacing)};
    field.colour = paintNamed(library_, item.take("color").textOr("ink"), name.where()).bottom;
    field.alignment = alignmentOf(item.take("align"));
    return field;
}

void PartBuilder::place(Fields& item, Part& part) {
    // A component may come posed already; a second pose then has to act on the outside.
    Pose pose;
    takePose(library_, item, pose);
    if (!pose.isShiftOnly() && part.pose != Pose{}) part.wrap();
    part.pose = part.pose.changedBy(pose);

    // Name and size given by the using item win over those the component brought along; otherwise
    // the component's stay.
    part.instance.name = item.take("name").textOr(part.instance.name);
    if (const Value size = item.take("size")) part.instance.size = size.vec();
    // The value is read from the map and not taken, so the key is still there for the calls that
    // follow.
    if (item.has("particles") && item.map()["particles"]) emitters_.push_back(item.map()["particles"]);
    takeInstanceRecords(item, part.instance);
    // The order of these three matters. The hit shape must exist before the origin moves, to move
    // with it, and makeButton() computes its shifts from the children's final positions.
    if (const Value hit = item.take("hit")) {
        part.makeSymbol();
        part.symbol()->hit = shapeOf(hit);
    }
    if (item.take("corner").flag()) moveOriginToCorner(part);
    if (item.take("button").flag()) makeButton(part, item.take("press").numberOr(kPressedScale));
}

void PartBuilder::animate(Fields& item, Part& part) const {
    if (const Value motion = item.take("motion")) {
        std::vector<Pose> frames = bakeMotion(library_, motion);
        const bool once = item.take("once").flag();
        if (!once && frames.size() > 1) frames.pop_back();  // a loop's last key is its first again
        startAt(frames, item.take("phase").numberOr(0));

        // The loop runs in a symbol of its own, whatever the enclosing timeline does.
        if (!part.tween.empty()) part.wrap();
        // The position goes to the wrapper, so the loop plays around the part's own origin and
        // later shifts act outside it. A name starting with "ap_" moves out too; other names stay
        // on the inner part.
        const Vec at = std::exchange(part.pose.at, {});
        const std::string name =
            part.instance.name.starts_with("ap_") ? std::exchange(part.instance.name, "") : "";
        part.tween = std::move(frames);
        part.wrap();
        part.pose.at = at;
        part.instance.name = name;
        // The symbol gets the longest timeline, so the motion does not start over as soon as its
        // keys end.
        if (once) part.symbol()->length = kLongestTimeline;
    }
    if (const Value keys = item.take("keys")) {
        if (!part.tween.empty()) part.wrap();
        part.tween = bakeMotion(library_, keys);
        // Keys with a phase are one pass of the enclosing loop. Loops of one length that start together run
        // in step, so they can share one timeline, each from its own point in it.
        if (const Value phase = item.take("phase")) {
            // Keys from 0 to 40 bake to 41 poses. Without the last, which stands for the first
            // again, the pass has 40, and a phase of 0.25 starts it at pose 10.
            if (part.tween.size() > 1) part.tween.pop_back();
            startAt(part.tween, phase.number());
        }
    }
    if (const Value delay = item.take("delay")) {
        if (part.tween.empty()) delay.fail("\"delay\" needs \"keys\"");
        // Holds the first pose for the length of the delay and moves the others back. The explicit
        // copy is needed because insert() must not be given a reference into the vector it
        // changes.
        part.tween.insert(part.tween.begin(), frameOf(delay), Pose(part.tween.front()));
    }
    // "from" and "to" come after "frame" and override its ends. "to" comes last because its lower
    // limit is the first frame just set: from 10 to 5 is an error.
    if (const Value frame = item.take("frame")) part.lastFrame = part.firstFrame = frameOf(frame);
    if (const Value from = item.take("from")) part.firstFrame = frameOf(from);
    if (const Value to = item.take("to")) part.lastFrame = to.integer(part.firstFrame, kLongestTimeline - 1);
    part.layer = item.take("layer").textOr(part.layer);
    if (item.take("mask").flag()) part.masking = Masking::Mask;
    if (item.take("masked").flag()) part.masking = Masking::Masked;
}

}  // namespace content
