/*
 * Encodes the elements of a key frame, and the tween tracks that move them, as bytes for the game.
 * Fields follow each other without names, so the order of the writer calls is the format: a
 * dropped or swapped call shifts all that comes after it. Placement, names and colours go through
 * shared helpers, which keeps the element kinds alike. The table kTracks drives tweenRecord, which
 * samples every pose for each track, thins the samples with keyFramesOf and writes the frames that
 * are left.
 */
#include "Tools/ContentCompiler/Documents/ElementRecords.h"

#include <cmath>

#include "Tools/ContentCompiler/Documents/Motion.h"

namespace content::records {

namespace {

// The values are written as bytes, here 0, 1 and 2, so the order of the enumerators is part of the
// format.
enum ElementKind { kShapeElement, kTextElement, kLibraryElement };
constexpr int kNoFigure = 3;  // any kind past the polygon ends a shape's record
enum TextKind { kDynamicText = 1, kBitmapText };
constexpr int kPolygon = 2;
constexpr int kSolidFill = 1;
constexpr int kNoStroke = 0;
constexpr int kOpaque = 255;
constexpr int kFullColourTransform = 3;
constexpr const char* kFieldFont = "Quicksand";

using Sample = std::vector<double>;

int whole(double number) {
    return static_cast<int>(std::lround(number));
}

void writeVec(BinaryWriter& out, Vec vec) {
    out.float32(vec.x).float32(vec.y);
}

/// Outlines and moves are stored with y growing downwards.
void writeFlipped(BinaryWriter& out, Vec point) {
    writeVec(out, {point.x, -point.y});
}

void writeColour(BinaryWriter& out, const Rgb& colour, int alpha) {
    out.int8(whole(colour[0])).int8(whole(colour[1])).int8(whole(colour[2])).int8(alpha);
}

void writePlacement(BinaryWriter& out, Vec size, Vec anchor, const Pose& pose) {
    writeVec(out, size);
    writeVec(out, pose.at);
    writeVec(out, anchor);
    // The flag tells the reader whether one angle or two follow. With any skew at all, the skew is
    // written in place of the rotation.
    const bool rotates = pose.skew == Vec{};
    out.boolean(rotates);
    if (rotates) {
        out.float32(pose.rotation);
    } else {
        writeVec(out, pose.skew);
    }
    writeVec(out, pose.scale);
}

/// Multiplier and offset of alpha, red, green and blue.
Sample colourTransform(const Pose& pose) {
    // The result is four pairs of a percentage and an offset. An alpha of 0.5 with the tint 255,
    // 0, 0 at a share of 0.4 gives 50 and 0, then 60 and 102 for red, then 60 and 0 twice. Alpha
    // and share are clamped, so eased values that overshoot stay in range.
    const double share = std::clamp(pose.tintShare, 0.0, 1.0);
    Sample values{std::clamp(pose.alpha, 0.0, 1.0) * 100, 0};
    for (const double channel : pose.tint)
        values.insert(values.end(), {(1 - share) * 100, channel * share});
    return values;
}

void writeColourTransform(BinaryWriter& out, const Sample& values) {
    // Values are read in pairs, so the sample must have an even length.
    for (std::size_t i = 0; i < values.size(); i += 2)
        out.int8(whole(values[i])).int16(whole(values[i + 1]));
}

void writeBothAxes(BinaryWriter& out, const Sample& values) {
    out.boolean(true).float32(values[0]).boolean(true).float32(values[1]);
}

// One row of the tween format. The sample function gets the first pose as well, for tracks that
// store a difference. The tolerance is in the track's own unit, which is why scale needs a far
// finer one than position or colour.
struct Track {
    Sample (*sample)(const Pose& pose, const Pose& first);
    void (*write)(BinaryWriter&, const Sample&);
    double tolerance;
    double longestStep = Box::kFar;
};

// In the order of the file. The game turns the short way round, hence the limit on a step of rotation.
const std::array<Track, 5> kTracks = {{
    {[](const Pose& pose, const Pose& first) {
         // Moves are relative to the first pose, so the first sample is 0, 0 wherever the part
         // stands.
         return Sample{pose.at.x - first.at.x, pose.at.y - first.at.y};
     },
     [](BinaryWriter& out, const Sample& values) {
         writeFlipped(out.boolean(true), {values[0], values[1]});
     },
     0.1},
    {[](const Pose& pose, const Pose&) { return Sample{pose.rotation}; },
     [](BinaryWriter& out, const Sample& values) { out.float32(std::remainder(values[0], 360)); }, 0.1, 120},
    {[](const Pose& pose, const Pose&) {
         // The vertical skew changes sign here, in the sample, while a move is flipped only when
         // it is written.
         return Sample{pose.skew.x, -pose.skew.y};
     },
     writeBothAxes, 0.1},
    {[](const Pose& pose, const Pose&) {
         return Sample{pose.scale.x, pose.scale.y};
     },
     writeBothAxes, 0.001},
    {[](const Pose& pose, const Pose&) { return colourTransform(pose); }, writeColourTransform, 0.5},
}};
// These indices have to follow the rows of kTracks if the order there changes.
constexpr std::size_t kSkewTrack = 2;
constexpr std::size_t kScaleTrack = 3;
constexpr std::size_t kColourTrack = 4;

}  // namespace

void writeName(BinaryWriter& out, const std::string& name) {
    out.string(name.empty() ? "*" : name);
}

void writeShape(BinaryWriter& out, const Shape& shape, Vec at) {
    writeVec(out.int8(kShapeElement), at);
    writeVec(out, {});  // a size would count towards the document's, which is set apart
    out.int8(kPolygon).count(1).boolean(!shape.isTrack).count(shape.points.size());
    for (std::size_t i = 0; i < shape.points.size(); ++i) {
        // The flag means "straight" on an edge and "curved" on a contour.
        writeFlipped(out.boolean(shape.isTrack), shape.points[i]);
        if (!shape.isTrack) continue;
        // A track stores both ends of each edge. The modulo closes the outline: with four points,
        // the edge from point 3 ends at point 0.
        writeFlipped(out, shape.points[(i + 1) % shape.points.size()]);
        out.int32(1).int8(kNoStroke);
    }
    // Only a contour has a fill. For a track the stroke byte of the last edge ends the record.
    if (!shape.isTrack) writeColour(out.int8(kSolidFill), shape.colour, kOpaque);
}

void writeBox(BinaryWriter& out, Vec at, Vec size) {
    writeVec(out.int8(kShapeElement), at);
    writeVec(out, size);
    out.int8(kNoFigure);
}

void writeTextField(BinaryWriter& out, const TextField& field, const Pose& pose) {
    writePlacement(out.int8(kTextElement), field.size, {}, pose);
    // The kind byte and the font string below test the same field, so a bitmap kind comes with a
    // .fnt name and a dynamic one with the built-in font.
    writeName(out.int8(field.bitmapFont.empty() ? kDynamicText : kBitmapText), field.name);
    writeName(out.string(field.bitmapFont.empty() ? kFieldFont : field.bitmapFont + ".fnt"), field.text);
    writeColour(out.int32(field.fontSize), field.colour, kOpaque);
    out.int8(static_cast<int>(field.alignment));
}

void writeBitmap(BinaryWriter& out, std::size_t libraryIndex, Vec pixels, const Box& box, const Pose& pose) {
    const Vec size = box.size();
    Pose stretched = pose;
    // The bitmap keeps its size in pixels and is scaled to fill the box. With 80 by 80 pixels and
    // a box of 40 by 40 whose low corner is -10, -20, the scale is 0.5 and the anchor 0.25, 0.5,
    // which puts the part's origin back at its position. Box and bitmap must both have a width and
    // a height, as each is divided by.
    stretched.scale = pose.scale * Vec{size.x / pixels.x, size.y / pixels.y};
    writePlacement(out.int8(kLibraryElement).count(libraryIndex), pixels,
                   {-box.low.x / size.x, -box.low.y / size.y}, stretched);
}

void writeInstance(BinaryWriter& out, std::size_t libraryIndex, const Instance& instance, Vec size,
                   const Pose& pose, bool isColoured) {
    // With the anchor at zero, whatever a screen adds to the symbol lands on the symbol's position.
    writePlacement(out.int8(kLibraryElement).count(libraryIndex), size, {}, pose);
    // The stored record begins with its own class byte, so the zero is written only when there is
    // none. The data record below works the same way with its count.
    instance.classRecord.empty() ? out.int8(0) : out.raw(instance.classRecord);
    writeName(out, instance.name);
    // The byte announces whether the instance is coloured, but the eight values follow in either
    // case.
    writeColourTransform(out.int8(instance.blend).int8(isColoured ? kFullColourTransform : 0),
                         colourTransform(pose));
    instance.dataRecord.empty() ? out.int16(0) : out.raw(instance.dataRecord);
}

std::string tweenRecord(const std::vector<Pose>& poses) {
    std::array<std::vector<Sample>, kTracks.size()> samples;
    std::array<bool, kTracks.size()> used{};
    for (std::size_t track = 0; track < kTracks.size(); ++track) {
        for (const Pose& pose : poses) {
            samples[track].push_back(kTracks[track].sample(pose, poses.front()));
            // A track is used as soon as one sample differs from the first, compared exactly and
            // without the tolerance. With no poses at all nothing is sampled, no track is used and
            // the record is empty.
            used[track] = used[track] || samples[track].back() != samples[track].front();
        }
    }
    const auto tracks = std::ranges::count(used, true);
    if (tracks == 0) return "";
    // The game wants two tracks at least. A steady skew is the one that no screen minds being overwritten.
    if (tracks == 1) used[used[kSkewTrack] ? kScaleTrack : kSkewTrack] = true;

    BinaryWriter out;
    for (std::size_t track = 0; track < kTracks.size(); ++track) {
        // The colour track has a mode byte ahead of its frames. When it is unused, that zero
        // stands alone, while the other tracks write a frame count of 0.
        if (track == kColourTrack) out.int8(used[track] ? kFullColourTransform : 0);
        if (!used[track]) {
            if (track != kColourTrack) out.count(0);
            continue;
        }
        // Angles are thinned before they are wrapped, so a turn through 180 degrees still looks
        // straight to keyFramesOf. Only the written value is brought into -180 to 180, as when 270
        // becomes -90.
        const auto frames = keyFramesOf(samples[track], kTracks[track].tolerance, kTracks[track].longestStep);
        out.count(frames.size());
        std::size_t previous = 0;
        for (const std::size_t frame : frames) {
            // Each key stores the seconds since the key before it, not since the start. Keys at
            // frames 0, 12 and 24 are written with 0, 0.5 and 0.5.
            kTracks[track].write(out.float32(static_cast<double>(frame - previous) / kFrameRate),
                                 samples[track][frame]);
            previous = frame;
        }
    }
    return out.bytes();
}

}  // namespace content::records
