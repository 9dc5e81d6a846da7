#pragma once

#include <array>
#include <string>

#include "Tools/ContentCompiler/Source/Library.h"

namespace content {

/// Red, green and blue, each from 0 to 255.
using Rgb = std::array<double, 3>;

/// A two-stop vertical gradient; a flat colour has equal stops.
struct Paint {
    Rgb top{};
    Rgb bottom{};
};

/// A palette name or "#rrggbb", optionally followed by one of the flat shades .light, .base, .dark and .pale.
/// A bare "#rrggbb" is given a lighter top, so that any colour can stand where a palette gradient does.
Paint paintNamed(const Library& library, const std::string& name, const SourceLocation& where);

/// The flat colour of a paint: its lower stop.
Rgb colourOf(const Library& library, const Value& name);

std::string hex(const Rgb& colour);

}  // namespace content
