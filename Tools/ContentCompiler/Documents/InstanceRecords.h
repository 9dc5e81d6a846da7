#pragma once

#include "Tools/ContentCompiler/Documents/Model.h"

namespace content {

/// Reads the keys that give a symbol a class (particles, drift, parallax, slots, body, fixture, joint), a
/// blend mode or custom data.
void takeInstanceRecords(Fields& fields, Instance& instance);

}  // namespace content
