/*
 * Plays music and effects through SDL2_mixer and opens the sound device, either at once or on a
 * thread of its own. Loaded effects are kept by path and shared with the channels that play them.
 * AudioDeviceOpening starts its thread when made, and take() waits for the device, which is null
 * if there is none. After a failure the thread holds back the stopping of SDL's sound until
 * allowTidyUp() or finish() lets it go on.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Backend/QuietTerminal.h"
#include "Engine/Base/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kChannelCount = 32;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

// Maps 0 to 1 onto the mixer's 0 to 128, rounded: 0.5 gives 64.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

/// Plays through SDL2_mixer, which must be open when this is made.
class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice() { Mix_AllocateChannels(kChannelCount); }

    // Music and samples must be freed while the mixer is still open, but the members' own
    // destructors would run only after this body. A sample goes once both `channels_` and
    // `effects_` have let go of it.
    ~SdlAudioDevice() override {
        music_.reset();
        channels_ = {};
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool playMusic(const std::string& path, bool loop) override {
        // The music before is freed, and so stopped, even when the new file cannot be loaded.
        music_.reset(Mix_LoadMUS(path.c_str()));
        if (music_ && Mix_PlayMusic(music_.get(), loop ? kForever : 0) == 0) return true;
        logError("Cannot play %s: %s", path.c_str(), Mix_GetError());
        return false;
    }

    void stopMusic() override { music_.reset(); }
    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

    void preloadEffect(const std::string& path) override { load(path); }
    // This also forgets a failed load, so the next use tries the file again.
    void unloadEffect(const std::string& path) override { effects_.erase(path); }

    bool playEffect(EffectId id, const std::string& path, bool loop) override {
        auto samples = load(path);
        if (!samples) return false;
        const int channel = mostDispensableChannel();
        // Starting on a busy channel halts what it played. The old samples stay owned by
        // `channels_` until the next line replaces them, and on failure the entry is left as it
        // was.
        if (Mix_PlayChannel(channel, samples.get(), loop ? kForever : 0) < 0) return false;
        channels_[channel] = {id, loop, std::move(samples)};
        return true;
    }

    // A paused effect counts as not playing.
    bool isEffectPlaying(EffectId id) const override {
        const auto channel = channelOf(id);
        return channel && Mix_Playing(*channel) != 0 && Mix_Paused(*channel) == 0;
    }

    void stopEffect(EffectId id) override {
        if (const auto channel = channelOf(id)) Mix_HaltChannel(*channel);
    }

    void stopAllEffects() override { Mix_HaltChannel(kAllChannels); }
    void setEffectsPaused(bool paused) override {
        paused ? Mix_Pause(kAllChannels) : Mix_Resume(kAllChannels);
    }
    void setEffectsVolume(float volume) override { Mix_Volume(kAllChannels, mixerVolume(volume)); }

private:
    using Samples = std::shared_ptr<Mix_Chunk>;

    struct Channel {
        EffectId id = kNoEffect;
        bool loops = false;
        Samples samples;  // shared with effects_, so that unloading cuts nothing short
    };

    /// A file that cannot be decoded is remembered as null, and so is logged only once.
    Samples load(const std::string& path) {
        // The new entry starts as null and stays so if loading fails, which is how a failure is
        // remembered.
        const auto [entry, isNew] = effects_.try_emplace(path);
        if (!isNew) return entry->second;
        if (Mix_Chunk* chunk = Mix_LoadWAV(path.c_str()))
            entry->second.reset(chunk, Mix_FreeChunk);
        else
            logError("Cannot play %s: %s", path.c_str(), Mix_GetError());
        return entry->second;
    }

    // An effect that has ended keeps its entry until the channel is used again, so a result does
    // not mean that it still sounds.
    std::optional<int> channelOf(EffectId id) const {
        const auto channel = std::ranges::find(channels_, id, &Channel::id);
        if (channel == channels_.end()) return std::nullopt;
        return static_cast<int>(channel - channels_.begin());
    }

    /// A free channel, else a paused one, else the oldest; a loop goes last.
    int mostDispensableChannel() const {
        // Tuples compare from the left and false comes before true. If all channels are busy and
        // unpaused, a single sound with id 9 is given up before a loop with id 7; between two
        // single sounds, the lower id goes.
        const auto worth = [this](int channel) {
            return std::tuple(Mix_Playing(channel) != 0, Mix_Paused(channel) == 0, channels_[channel].loops,
                              channels_[channel].id);
        };
        int choice = 0;
        for (int channel = 1; channel < kChannelCount; ++channel)
            if (worth(channel) < worth(choice)) choice = channel;
        return choice;
    }

    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
    std::unordered_map<std::string, Samples> effects_;
    // The index is the mixer's channel number, so the size must match what Mix_AllocateChannels
    // was asked for.
    std::array<Channel, kChannelCount> channels_;
};

}  // namespace

namespace {

/// The device, or null; `leftOpen` then tells whether SDL's sound has yet to be stopped.
std::unique_ptr<AudioDevice> tryToOpen(bool& leftOpen) {
    const QuietTerminal quiet;
    const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // On success this stays false, because the device's destructor stops SDL's sound itself.
    leftOpen = false;
    if (initialised && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) == 0)
        return std::make_unique<SdlAudioDevice>();

    logWarning("No sound device, so the game is silent: %s", SDL_GetError());
    leftOpen = initialised;
    return nullptr;
}

void stopSound() {
    const QuietTerminal quiet;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::openDefault() {
    bool leftOpen = false;
    std::unique_ptr<AudioDevice> device = tryToOpen(leftOpen);
    if (leftOpen) stopSound();
    return device;
}

AudioDeviceOpening::AudioDeviceOpening() {
    std::promise<std::unique_ptr<AudioDevice>> device;
    // The future must be taken before the promise moves into the thread.
    device_ = device.get_future();
    thread_ = std::thread([device = std::move(device), tidyUp = tidyUp_.get_future()]() mutable {
        bool leftOpen = false;
        // The result is handed over before any tidying up, so that take() does not wait for that.
        device.set_value(tryToOpen(leftOpen));
        if (leftOpen) {
            tidyUp.wait();
            stopSound();
        }
        // SDL frees what it keeps for each thread, such as its error text, only for threads of its own.
        SDL_TLSCleanup();
    });
}

AudioDeviceOpening::~AudioDeviceOpening() {
    finish();
}

// Blocks until the attempt to open is over. It works only once, since get() uses up the future.
std::unique_ptr<AudioDevice> AudioDeviceOpening::take() {
    return device_.get();
}

void AudioDeviceOpening::allowTidyUp() {
    // Setting a promise twice would throw, so only the first call does it.
    if (!std::exchange(isTidyUpAllowed_, true)) tidyUp_.set_value();
}

void AudioDeviceOpening::finish() {
    // Leave must be given before joining: after a failed opening the thread waits for it, and the
    // join would never return. A second call finds nothing to join, so the destructor may follow
    // an explicit finish().
    allowTidyUp();
    if (thread_.joinable()) thread_.join();
}

}  // namespace engine
