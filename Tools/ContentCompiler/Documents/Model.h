#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Tools/ContentCompiler/Art/Lettering.h"
#include "Tools/ContentCompiler/Art/Paint.h"

// A document once its components, repeats and motions have been worked out. As in the game, y grows upwards
// and angles run clockwise in degrees.
namespace content {

inline constexpr int kFrameRate = 24;
inline constexpr int kLongestTimeline = 32000;

struct Pose {
    Vec at;
    Vec scale{1, 1};
    double rotation = 0;
    Vec skew;
    double alpha = 1;
    Rgb tint{255, 255, 255};
    double tintShare = 0;

    bool operator==(const Pose&) const = default;

    bool isColoured() const { return alpha != 1 || tintShare != 0; }
    bool isShiftOnly() const { return *this == Pose{at}; }

    /// This pose as a tween changes it: shifts and angles add up, scales and alphas multiply.
    Pose changedBy(const Pose& change) const;

    /// Where something that is placed in this pose lies in its parent. Skew is left out.
    Box place(const Box& box) const;
};

/// Plain SVG markup, whose origin is the part's position.
struct Drawing {
    std::string markup;
    std::optional<Vec>
        crop;            ///< exactly this much around the origin, for pictures that must join without a seam
    double density = 0;  ///< pixels per unit; 0 chooses by size
};

struct Shape {
    std::vector<Vec> points;
    Rgb colour{255, 255, 255};
    bool isTrack = false;  ///< written as edges, which the race reads, and not as a filled contour

    static Shape rectangle(const Box& box);
    Box bounds() const;
};

struct TextField {
    std::string name;
    std::string text;
    std::string bitmapFont;
    Vec size;
    int fontSize = 0;
    Rgb colour{};
    Alignment alignment = Alignment::Centre;
};

/// A label or a sound of a frame.
struct Cue {
    std::string name;
    SourceLocation where;
};

struct Part;

/// A timeline: a symbol of the library, or the document itself.
struct Symbol {
    std::vector<Part> parts;  ///< from the back to the front
    int length = 1;
    bool isButton = false;
    std::optional<Shape> hit;
    std::map<int, Cue> labels;
    std::map<int, Cue> sounds;
};

/// What only the instance of a symbol can carry.
struct Instance {
    std::string name;
    std::optional<Vec> size;  ///< when not that of the art
    int blend = 0;
    std::string classRecord;  ///< the class byte and its data; empty for a plain symbol
    std::string dataRecord;   ///< the custom data with its count; empty for none

    bool operator==(const Instance&) const = default;
};

enum class Masking { None, Mask, Masked };

/// One thing on a timeline. It gets a layer and a key frame of its own, so its name has one instance.
struct Part {
    std::variant<Symbol, Drawing, Shape, TextField> content;
    SourceLocation where;
    Instance instance;
    Pose pose;
    std::vector<Pose> tween;  ///< the change to the pose in each frame from 0; the last one holds
    int firstFrame = 0;
    std::optional<int> lastFrame;
    std::string layer;
    Masking masking = Masking::None;

    Symbol* symbol() { return std::get_if<Symbol>(&content); }
    const Symbol* symbol() const { return std::get_if<Symbol>(&content); }

    Pose poseAt(int frame) const;

    /// How long the enclosing timeline has to be.
    int framesNeeded() const;

    /// Becomes an unnamed symbol that holds what the part was.
    void wrap();

    /// Moves art, a shape or a text into a symbol, which takes over the part's place on the timeline.
    void makeSymbol();
};

}  // namespace content
