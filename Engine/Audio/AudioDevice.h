#pragma once

#include <future>
#include <memory>
#include <string>

namespace engine {

/// Names one playing of an effect. Never reused, so stopping one that has ended does nothing.
using EffectId = unsigned;
inline constexpr EffectId kNoEffect = 0;

/// What makes the sound for Audio: the sound card, or a recorder in tests.
///
/// Paths are absolute and name files that exist; volumes lie between 0 and 1.
class AudioDevice {
public:
    /// The system's sound output, or null (with a log line) when there is none.
    static std::unique_ptr<AudioDevice> openDefault();
    /// The same on a thread of its own, for a caller with other work meanwhile. SDL opens one subsystem at a
    /// time, so the caller opens no other until it has the device.
    static std::future<std::unique_ptr<AudioDevice>> openDefaultAside();

    virtual ~AudioDevice() = default;

    /// False when the file cannot be decoded.
    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual void preloadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;

    /// False when the file cannot be decoded.
    virtual bool playEffect(EffectId id, const std::string& path, bool loop) = 0;
    virtual bool isEffectPlaying(EffectId id) const = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;

    /// Concerns the effects that have been started so far, not later ones.
    virtual void setEffectsPaused(bool paused) = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

}  // namespace engine
