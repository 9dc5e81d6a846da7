#pragma once

#include <string_view>

namespace content {

/// How long a standard MIDI file with one tempo plays, to the nearest beat: the length of its loop.
double midiSeconds(std::string_view file);

}  // namespace content
