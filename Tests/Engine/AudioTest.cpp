/*
 * Checks playback by the state that Audio reports, so no speaker is needed. The fixture writes one
 * playable and one broken sound to a temporary package, and open() picks an SDL driver by
 * environment variable before it hands the resulting device, or none, to the Audio under test. The
 * recorder's test goes through the shared Audio instead, and the last test follows SDL's audio
 * subsystem through an opening that works and one that fails.
 */
#include "Engine/Audio/Audio.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "Tests/Support/SoundRecorder.h"
#include "Tests/Support/TemporaryFolder.h"

namespace engine {
namespace {

/// A quarter of a second of 8-bit silence.
std::string silentWave() {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, at which a plain C string would end. The count 0x800 is
    // repeated in the data length, and the RIFF length is 36 more, so the three must change
    // together.
    return "RIFF\x24\x08\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0"s +
           "data\0\x08\0\0"s + std::string(0x800, '\x80');
}

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        package.write("beep.wav", silentWave());
        package.write("corrupt.wav", "RIFF, but no more");
    }

    bool open(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        auto device = AudioDevice::openDefault();
        const bool opened = device != nullptr;
        // A null device is handed over as well, which is how a test gets an Audio without output.
        // The result is read before the move empties the pointer.
        audio.setDevice(std::move(device));
        return opened;
    }

    // Declared before audio, so the package is destroyed after it.
    support::TemporaryPackage package;
    Audio audio;
};

TEST_F(AudioTest, WithoutADeviceItPlaysSilentlyAndKeepsClampedVolumes) {
    EXPECT_FALSE(open("none-such"));
    audio.playMusic("beep.wav");
    EXPECT_EQ(audio.currentMusic(), "beep.wav");
    EXPECT_NE(audio.playEffect("beep.wav"), kNoEffect);

    // NAN has to end as 0: a kept NaN would compare unequal even to itself and pass through later
    // clamps by comparison.
    for (const auto& [asked, kept] : {std::pair{100.0F, 1.0F}, {0.6F, 0.6F}, {-1.0F, 0.0F}, {NAN, 0.0F}}) {
        audio.setMusicVolume(asked);
        audio.setEffectsVolume(asked);
        EXPECT_EQ(audio.musicVolume(), kept);
        EXPECT_EQ(audio.effectsVolume(), kept);
    }
}

TEST_F(AudioTest, MissingAndCorruptFilesAreNotPlayed) {
    ASSERT_TRUE(open("dummy"));
    for (const char* name : {"missing.wav", "corrupt.wav"}) {
        // A good tune runs first, so the empty name afterwards shows that a failed start also ends
        // the tune before it.
        audio.playMusic("beep.wav");
        EXPECT_EQ(audio.currentMusic(), "beep.wav");
        audio.playMusic(name);
        EXPECT_EQ(audio.currentMusic(), "");
        audio.preloadEffect(name);
        EXPECT_EQ(audio.playEffect(name), kNoEffect);
    }
}

TEST_F(AudioTest, EffectsOverlapAndOutlastUnloading) {
    ASSERT_TRUE(open("dummy"));
    // Looping effects do not end by themselves, so whatever stops them below is the engine's
    // doing.
    const EffectId first = audio.playEffect("beep.wav", true);
    const EffectId second = audio.playEffect("beep.wav", true);
    audio.unloadEffect("beep.wav");
    for (int burst = 0; burst < 100; ++burst)
        EXPECT_NE(audio.playEffect("beep.wav"), kNoEffect);
    EXPECT_TRUE(audio.isEffectPlaying(first));

    audio.stopEffect(first);
    EXPECT_FALSE(audio.isEffectPlaying(first));
    const EffectId third = audio.playEffect("beep.wav", true);
    // Stops an id that has already ended. Were ids reused along with their places, this would
    // silence the third effect.
    audio.stopEffect(first);
    EXPECT_TRUE(audio.isEffectPlaying(second) && audio.isEffectPlaying(third));

    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(second));
}

TEST_F(AudioTest, EffectsLeftPausedNeverBlockNewOnes) {
    ASSERT_TRUE(open("dummy"));
    EffectId paused = kNoEffect;
    for (int count = 0; count < 100; ++count)
        paused = audio.playEffect("beep.wav", true);
    audio.pauseAllEffects();

    EXPECT_TRUE(audio.isEffectPlaying(audio.playEffect("beep.wav", true)));
    EXPECT_FALSE(audio.isEffectPlaying(paused));
    audio.resumeAllEffects();
    // The last paused effect plays again, so it was not given up to make room for the new one.
    EXPECT_TRUE(audio.isEffectPlaying(paused));
}

TEST_F(AudioTest, TheRecorderHearsWhatTheGamePlays) {
    const support::SoundRecorder sounds;
    Audio::shared().playMusic("beep.wav");
    Audio::shared().pauseMusic();
    Audio::shared().playEffect("beep.wav");
    Audio::shared().playEffect("missing.wav");

    EXPECT_EQ(sounds.tunes, std::vector<std::string>{"beep.wav"});
    EXPECT_TRUE(sounds.musicLoops && sounds.musicPaused);
    EXPECT_EQ(sounds.effects, std::vector<std::string>{"beep.wav"});
}

// Where a driver starts but cannot open its output, SDL's sound stays up, so that the caller can start other
// subsystems meanwhile, until the caller allows it to be put away.
TEST(AudioDeviceOpening, PutsAwaySoundWithoutADeviceOnlyOnceAllowed) {
    const support::TemporaryFolder folder;
    const struct {
        const char* outputFile;
        bool opens;
    } cases[] = {{"sound.raw", true}, {"missing/sound.raw", false}};
    for (const auto& [outputFile, opens] : cases) {
        SCOPED_TRACE(outputFile);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", folder.path(outputFile).c_str(), 1);
        AudioDeviceOpening opening;
        // With "missing/sound.raw" the folder does not exist, so the disk driver starts but yields
        // no device.
        std::unique_ptr<AudioDevice> device = opening.take();
        EXPECT_EQ(device != nullptr, opens);
        EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0U);
        opening.finish();
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO) != 0, opens);
    }
}

}  // namespace
}  // namespace engine
