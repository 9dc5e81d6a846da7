#pragma once

namespace content {

class Plan;

/// Adds the jobs that make "sound/": a looping MP3 of each score in sound/tunes, and the WAV effects of each
/// file of recipes in sound/effects.
void planSounds(Plan& plan);

}  // namespace content
