#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Audio/AudioDevice.h"

namespace support {

/// What the game has played, by the names it used ("sound/title.mp3").
struct Sounds {
    std::vector<std::string> tunes;                          ///< every tune started, in order
    std::vector<std::string> effects;                        ///< every effect started, in order
    std::map<engine::EffectId, std::string> loopingEffects;  ///< the loops not stopped yet
    bool musicLoops = false;
    bool musicPaused = false;
    int effectPauses = 0;  ///< how often the playing effects were paused

    int timesPlayed(const std::string& effect) const;
};

/// Takes the place of the sound card while it lives. As in the game, only files that exist are played.
class SoundRecorder : public Sounds {
public:
    SoundRecorder();
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;
    ~SoundRecorder();
};

}  // namespace support
