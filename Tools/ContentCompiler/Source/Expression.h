#pragma once

#include <string>
#include <string_view>

#include "Tools/ContentCompiler/Source/Value.h"

namespace content {

/// Works out arithmetic such as "i * 90 - size[0] / 2". docs/content.md lists the operators and functions.
double evaluate(std::string_view expression, const Scope& scope, const SourceLocation& where);

/// Fills in "$name" and "$(expression)"; "$$" is a dollar sign.
std::string interpolate(std::string_view text, const Scope& scope, const SourceLocation& where);

/// How many of the leading characters form a variable's name.
std::size_t nameLength(std::string_view text);

}  // namespace content
