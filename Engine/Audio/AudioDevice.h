#pragma once

#include <future>
#include <memory>
#include <string>
#include <thread>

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

/// The system's sound output, opened on a thread of its own for a caller with other work meanwhile.
///
/// SDL starts and stops one subsystem at a time, so the caller starts no other until it has taken the device.
/// Where there is none, stopping SDL's sound again waits for SDL's search for sound cards, about a tenth of a
/// second; the thread does that only once the caller allows it, and keeps the terminal quiet meanwhile. So
/// the caller stops no subsystem, and tells nothing on the terminal, until the opening has finished.
class AudioDeviceOpening {
public:
    AudioDeviceOpening();
    AudioDeviceOpening(const AudioDeviceOpening&) = delete;
    AudioDeviceOpening& operator=(const AudioDeviceOpening&) = delete;
    /// Finishes.
    ~AudioDeviceOpening();

    /// Waits for the device, or null when there is none. Only once.
    std::unique_ptr<AudioDevice> take();
    /// Lets the thread put SDL's sound away, once the caller has started the other subsystems.
    void allowTidyUp();
    /// Allows that and waits for it.
    void finish();

private:
    std::future<std::unique_ptr<AudioDevice>> device_;
    std::promise<void> tidyUp_;
    bool isTidyUpAllowed_ = false;
    std::thread thread_;
};

}  // namespace engine
