/*
 * Looks up the files behind the names and passes the work to the current device, if there is one.
 * The tune's name, the volumes and the effect counter live here, not in the device. Without a
 * device a file that is found still counts as started, so callers see the same results as with
 * sound.
 */
#include "Engine/Audio/Audio.h"

#include <algorithm>

#include "Engine/Files/Files.h"

namespace engine {
namespace {

/// Written so that "not a number" is silence.
float clampVolume(float volume) {
    // Any comparison with "not a number" is false, so it ends at 0 like a negative volume; 1.5
    // becomes 1.
    return volume > 0 ? std::min(volume, 1.0F) : 0;
}

}  // namespace

Audio& Audio::shared() {
    static Audio instance;
    return instance;
}

void Audio::setDevice(std::unique_ptr<AudioDevice> device) {
    device_ = std::move(device);
    // The new device has not been told to play the old tune.
    currentMusic_.clear();
    // These two calls change no volume; they hand the kept ones to the new device.
    setMusicVolume(musicVolume_);
    setEffectsVolume(effectsVolume_);
}

void Audio::playMusic(const std::string& name, bool loop) {
    // The old tune ends before the file is looked up, so a missing file leaves silence and an
    // empty name.
    if (device_) device_->stopMusic();
    const auto path = files::require(name);
    const bool started = path && (!device_ || device_->playMusic(*path, loop));
    currentMusic_ = started ? name : std::string();
}

void Audio::stopMusic() {
    currentMusic_.clear();
    if (device_) device_->stopMusic();
}

void Audio::pauseMusic() {
    if (device_) device_->setMusicPaused(true);
}

void Audio::resumeMusic() {
    if (device_) device_->setMusicPaused(false);
}

EffectId Audio::playEffect(const std::string& name, bool loop) {
    const auto path = files::require(name);
    if (!path) return kNoEffect;
    // The number is used up even if the device then refuses the file.
    const EffectId id = ++lastEffect_;
    return !device_ || device_->playEffect(id, *path, loop) ? id : kNoEffect;
}

bool Audio::isEffectPlaying(EffectId id) const {
    return device_ && device_->isEffectPlaying(id);
}

void Audio::stopEffect(EffectId id) {
    if (device_) device_->stopEffect(id);
}

void Audio::stopAllEffects() {
    if (device_) device_->stopAllEffects();
}

void Audio::pauseAllEffects() {
    if (device_) device_->setEffectsPaused(true);
}

void Audio::resumeAllEffects() {
    if (device_) device_->setEffectsPaused(false);
}

void Audio::preloadEffect(const std::string& name) {
    const auto path = files::require(name);
    if (path && device_) device_->preloadEffect(*path);
}

void Audio::unloadEffect(const std::string& name) {
    if (device_) device_->unloadEffect(files::fullPath(name));
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    if (device_) device_->setMusicVolume(musicVolume_);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    if (device_) device_->setEffectsVolume(effectsVolume_);
}

}  // namespace engine
