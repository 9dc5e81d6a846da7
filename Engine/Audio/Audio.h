#pragma once

#include <memory>
#include <string>

#include "Engine/Audio/AudioDevice.h"

namespace engine {

/// One tune and any number of overlapping effects, named like any other file ("sound/title.mp3").
///
/// Without a device everything works, silently. A missing or corrupt file is logged and not played. Main
/// thread only.
class Audio {
public:
    static Audio& shared();

    /// Stops all sound and goes on with another device, or with none. The volumes are kept.
    void setDevice(std::unique_ptr<AudioDevice> device);

    /// Replaces the current tune and starts from the beginning.
    void playMusic(const std::string& name, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();

    /// The name of the tune last started; empty when it failed or was stopped.
    const std::string& currentMusic() const { return currentMusic_; }

    /// kNoEffect when nothing was started.
    EffectId playEffect(const std::string& name, bool loop = false);
    bool isEffectPlaying(EffectId id) const;
    void stopEffect(EffectId id);
    void stopAllEffects();

    /// Holds the effects that are playing now. Effects started afterwards play as usual.
    void pauseAllEffects();
    void resumeAllEffects();

    void preloadEffect(const std::string& name);

    /// Frees the effect's memory, once it has finished if it is playing.
    void unloadEffect(const std::string& name);

    /// Volumes are clamped to the range 0 to 1, and start at 1.
    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);

private:
    std::unique_ptr<AudioDevice> device_;
    std::string currentMusic_;
    EffectId lastEffect_ = kNoEffect;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

}  // namespace engine
