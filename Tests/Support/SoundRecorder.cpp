/*
 * Replaces the engine's audio device with one that notes each request and plays nothing. The
 * device writes straight into the Sounds base of the recorder that installed it, so a test reads
 * the results from the recorder itself.
 */
#include "Tests/Support/SoundRecorder.h"

#include <algorithm>

#include "Engine/Audio/Audio.h"
#include "Engine/Files/Files.h"

namespace support {
namespace {

using engine::EffectId;

// Strips the writable or package directory from the front: with a root of "/data/",
// "/data/sound/title.mp3" becomes "sound/title.mp3". A path outside both is kept whole.
std::string nameOf(const std::string& path) {
    for (const auto& root : {engine::files::writableDirectory(), engine::files::packageDirectory()})
        if (path.starts_with(root)) return path.substr(root.size());
    return path;
}

/// Volumes and the current tune can be read from engine::Audio, so they are not recorded.
class RecordingDevice final : public engine::AudioDevice {
public:
    explicit RecordingDevice(Sounds& sounds) : sounds_(sounds) {}

    bool playMusic(const std::string& path, bool loop) override {
        sounds_.tunes.push_back(nameOf(path));
        sounds_.musicLoops = loop;
        return true;
    }
    void stopMusic() override { sounds_.musicLoops = sounds_.musicPaused = false; }
    void setMusicPaused(bool paused) override { sounds_.musicPaused = paused; }

    bool playEffect(EffectId id, const std::string& path, bool loop) override {
        sounds_.effects.push_back(nameOf(path));
        // Only loops are remembered by id, so isEffectPlaying is false for a one-shot effect as
        // soon as it has started.
        if (loop) sounds_.loopingEffects[id] = nameOf(path);
        return true;
    }
    bool isEffectPlaying(EffectId id) const override { return sounds_.loopingEffects.contains(id); }
    void stopEffect(EffectId id) override { sounds_.loopingEffects.erase(id); }
    void stopAllEffects() override { sounds_.loopingEffects.clear(); }
    // Resuming adds nothing: pause, resume, pause counts 2.
    void setEffectsPaused(bool paused) override { sounds_.effectPauses += paused ? 1 : 0; }

    void setMusicVolume(float) override {}
    void setEffectsVolume(float) override {}
    void preloadEffect(const std::string&) override {}
    void unloadEffect(const std::string&) override {}

private:
    Sounds& sounds_;
};

}  // namespace

int Sounds::timesPlayed(const std::string& effect) const {
    return static_cast<int>(std::ranges::count(effects, effect));
}

SoundRecorder::SoundRecorder() {
    engine::Audio::shared().setDevice(std::make_unique<RecordingDevice>(*this));
}

SoundRecorder::~SoundRecorder() {
    // Runs before the Sounds base is destroyed, as the device holds a reference to it.
    engine::Audio::shared().setDevice(nullptr);
}

}  // namespace support
