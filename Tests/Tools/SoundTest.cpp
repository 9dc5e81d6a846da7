/*
 * Tests the sound compiler on clips made in memory and on the files of the game's package. Small
 * recipes and scores are compiled straight from a plan, to compare bytes and error messages.
 * Packaged effects are read as plain waves, while packaged tunes pass through SDL2_mixer, because
 * their joins have to hold after the decoding that the game does.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numbers>

#include "Engine/Files/Files.h"
#include "Tools/ContentCompiler/Driver/Files.h"
#include "Tools/ContentCompiler/Driver/Job.h"
#include "Tools/ContentCompiler/Sound/Sounds.h"
#include "Tools/ContentCompiler/Sound/Studio.h"

namespace content {
namespace {

constexpr const char* kScoreHeader = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";

/// The files made of one source below "sound/".
std::map<std::string, std::string> compile(const std::string& name, const std::string& text) {
    const TemporaryFolder folder;
    writeFile(folder.path() + "/sound/" + name, text);
    writeFile(folder.path() + "/sound/instruments.yaml", "marimba: 12");
    Plan plan({.source = folder.path()});
    planSounds(plan);
    JobContext context(plan);
    // The job runs directly, without the driver, so a SourceError reaches the caller. Planning no
    // job at all makes at() throw.
    plan.jobs().at(0).run(context);
    return context.outputs();
}

Clip fromMonoWave(const std::string& wave) {
    constexpr std::size_t kHeaderSize = 44;
    Clip clip;
    for (std::size_t at = kHeaderSize; at < wave.size(); at += 2) {
        std::int16_t sample = 0;
        // Copies the two bytes, as the string's data need not be aligned for a 16-bit read.
        std::memcpy(&sample, &wave[at], sizeof sample);
        clip.samples.push_back(static_cast<float>(sample) / INT16_MAX);
    }
    return clip;
}

TEST(Sound, LoudnessMatchesTheStandardsReferenceTone) {
    Clip tone;
    for (int frame = 0; frame < kSampleRate; ++frame)
        tone.samples.push_back(
            static_cast<float>(std::sin(2 * std::numbers::pi * 997 * frame / kSampleRate)));
    // The sine starts at full scale, so after -23 dB it has to read -23 in both measures.
    tone.amplify(-23);
    EXPECT_NEAR(tone.averageLoudness(), -23, 0.1);
    EXPECT_NEAR(tone.burstLoudness(), -23, 0.1);

    // A level of 10 is out of reach for the tone, so the ceiling on the peak decides the result.
    tone.master(tone.averageLoudness(), 10);
    EXPECT_NEAR(tone.peak(), kPeakCeiling, 1e-4);
}

TEST(Sound, ATuneLoopsAtItsWrittenLengthWithItsEchoOverTheStart) {
    const Studio studio({"tune.abc"});
    // Two notes and a rest of two quarters fill one bar of 2 s, and the repeat doubles it. The
    // closing rest has to count.
    EXPECT_DOUBLE_EQ(studio.perform(std::string(kScoreHeader) + "|: c d z2 :|\n").seconds, 4);

    auto [clip, seconds] = studio.perform(std::string(kScoreHeader) + "z3 c|\n");
    // The note fills the last quarter of the bar and rings on past its end. The loop keeps the
    // written 2 s and lays that ringing over the start.
    clip.makeLoop(seconds);
    EXPECT_DOUBLE_EQ(clip.seconds(), 2);
    // The score has a rest here, so what is heard in the first 0.1 s can be nothing but the echo.
    clip.endAt(0.1);
    EXPECT_GT(clip.peak(), 1e-3);
}

TEST(Sound, TheSameSourcesGiveTheSameBytes) {
    // The noise layer is the one most likely to differ between two runs, so it belongs in this
    // recipe.
    const std::string recipe =
        "pop: {length: 0.4, steps: [0, 12], layers: [{play: marimba, notes: ce}, {drums: D}, "
        "{sox: synth 0.1 whitenoise, at: 0.1}]}";
    const auto effects = compile("effects/a.yaml", recipe);
    EXPECT_TRUE(effects == compile("effects/a.yaml", recipe));
    // The two steps make two files. A step of 12 semitones doubles the pitch and here halves the
    // length, from 0.4 s to 0.2 s.
    EXPECT_NEAR(fromMonoWave(effects.at("sound/pop1.wav")).seconds(), 0.4, 1e-3);
    EXPECT_NEAR(fromMonoWave(effects.at("sound/pop2.wav")).seconds(), 0.2, 1e-3);

    const std::string score = std::string(kScoreHeader) + "cdef|\n";
    EXPECT_TRUE(compile("tunes/a.abc", score).at("sound/a.mp3") ==
                compile("tunes/a.abc", score).at("sound/a.mp3"));
}

TEST(Sound, AMistakeNamesItsFileAndLine) {
    const std::string effect = "a:\n  length: 1\n  layers:\n    - ";
    const struct {
        std::string file, text, error;
    } cases[] = {
        {"effects/a.yaml", effect + "{drums: D, gian: 2}", "a.yaml:4: unknown key \"gian\""},
        {"effects/a.yaml", effect + "{play: kazoo, notes: c}", "a.yaml:4: unknown instrument"},
        {"effects/a.yaml", effect + "{play: marimba, notes: z}", "a.yaml:4: this makes no sound"},
        {"effects/a.yaml", effect + "{sox: synth 1 kazoo}", "a.yaml:4: sox failed"},
        {"effects/a.yaml", effect + "{drums: D, at: -1}", "a.yaml:4: -1 is out of range"},
        {"effects/a.yaml", "a: {length: 1}", "a.yaml:1: "},
        {"tunes/a.abc", std::string(kScoreHeader) + "cdef|\ncde|\ncdef|\n", "a.abc:7: "},
    };
    for (const auto& row : cases)
        EXPECT_THAT([&] { compile(row.file, row.text); },
                    testing::ThrowsMessage<SourceError>(testing::HasSubstr(row.error)));
}

TEST(Sound, EveryPackagedEffectIsAudibleUnclippedAndPrompt) {
    const std::string folder = engine::files::packageDirectory() + "sound/";
    const auto names = listFiles(folder);
    ASSERT_FALSE(names.empty());
    for (const auto& name : names) {
        if (!name.ends_with(".wav")) continue;
        Clip clip = fromMonoWave(readFile(folder + name).value());
        EXPECT_THAT(clip.burstLoudness() - kLoudness, testing::AllOf(testing::Le(0.1), testing::Ge(-6)))
            << name;
        EXPECT_LE(clip.peak(), kPeakCeiling + 1e-3) << name;
        // Cuts the clip to its first 0.15 s, so a late start fails the next check. Loudness and
        // peak are measured before, while the clip is whole.
        clip.endAt(0.15);
        EXPECT_GT(clip.peak(), 0.005) << name;
    }
}

/// Decodes files as the game's player does: SDL2_mixer, opened on no sound card in the game's format.
class GamesDecoder {
public:
    GamesDecoder() {
        // SDL picks its driver when the audio subsystem starts, so the variable must be set first.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        constexpr int kStereo = 2;
        constexpr int kBufferFrames = 1024;
        opened_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                  Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames) == 0;
    }
    // A copy would close the mixer a second time in its destructor.
    GamesDecoder(const GamesDecoder&) = delete;
    GamesDecoder& operator=(const GamesDecoder&) = delete;
    ~GamesDecoder() {
        if (opened_) Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool isOpen() const { return opened_; }

    /// Stereo, as the player hears it; empty when the file cannot be decoded.
    Clip decode(const std::string& path) const {
        // SDL2_mixer converts a loaded file to the format of the open device, so the buffer holds
        // interleaved 16-bit stereo. The pointer frees the chunk on either return.
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(path.c_str()),
                                                                         Mix_FreeChunk);
        Clip clip{2, {}};
        if (!chunk) return clip;
        std::vector<std::int16_t> samples(chunk->alen / sizeof(std::int16_t));
        std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(std::int16_t));
        clip.samples.reserve(samples.size());
        // Dividing by 32768 maps the lowest sample to exactly -1 and keeps the highest just below
        // 1.
        for (const std::int16_t sample : samples)
            clip.samples.push_back(static_cast<float>(sample) / -static_cast<float>(INT16_MIN));
        return clip;
    }

private:
    bool opened_ = false;
};

/// The largest jump between two frames of one channel, taken over the join of the end to the start as well.
float largestStep(const Clip& clip, bool acrossTheLoop) {
    // Needs at least one frame, since frames - 1 would wrap round on an empty clip. The caller
    // checks the length first.
    const std::size_t frames = clip.samples.size() / 2;
    float largest = 0;
    for (int channel = 0; channel < 2; ++channel) {
        const auto at = [&](std::size_t frame) { return clip.samples[frame * 2 + channel]; };
        // Measures the join alone and skips the steps inside the clip, so that the caller can
        // compare the two.
        if (acrossTheLoop) {
            largest = std::max(largest, std::abs(at(0) - at(frames - 1)));
            continue;
        }
        for (std::size_t frame = 1; frame < frames; ++frame)
            largest = std::max(largest, std::abs(at(frame) - at(frame - 1)));
    }
    return largest;
}

/// The longest quiet stretch at the start and at the end, where a decoder's padding would leave a gap.
double quietSecondsAtTheEdges(const Clip& clip) {
    constexpr float kQuiet = 0.001F;  // -60 dB
    const auto loud = [](float sample) { return std::abs(sample) > kQuiet; };
    // In a silent clip neither search finds anything, and both distances equal the number of
    // samples, so its full length is returned.
    const auto first = std::ranges::find_if(clip.samples, loud) - clip.samples.begin();
    const auto last =
        std::ranges::find_if(clip.samples.rbegin(), clip.samples.rend(), loud) - clip.samples.rbegin();
    // Halving turns samples into frames: at 44100 Hz, 882 quiet samples are 441 frames, or 0.01 s.
    return static_cast<double>(std::max(first, last)) / 2 / kSampleRate;
}

// A tune repeats as long as its screen shows, so a gap or a jump at its join would be heard every minute.
TEST(Sound, EveryPackagedTuneLoopsSeamlesslyUnclippedThroughTheGamesDecoder) {
    const GamesDecoder decoder;
    ASSERT_TRUE(decoder.isOpen()) << Mix_GetError();
    const std::string folder = engine::files::packageDirectory() + "sound/";
    int tunes = 0;
    for (const auto& name : listFiles(folder)) {
        if (!name.ends_with(".mp3")) continue;
        SCOPED_TRACE(name);
        ++tunes;
        const Clip tune = decoder.decode(folder + name);
        // A file that cannot be decoded gives an empty clip and stops here, before the
        // measurements that need frames.
        ASSERT_GT(tune.seconds(), 10);
        EXPECT_THAT(tune.averageLoudness() - kLoudness, testing::AllOf(testing::Le(0.5), testing::Ge(-6)));
        constexpr float kFullScale = 0.99F;
        EXPECT_LT(tune.peak(), kFullScale);
        EXPECT_LT(quietSecondsAtTheEdges(tune), 0.005);
        // The music sets its own limit: the jump at the join may be as large as the largest one
        // within the tune.
        EXPECT_LE(largestStep(tune, true), largestStep(tune, false));
    }
    // Without a count, a package with no tunes would pass, as the loop would check nothing.
    EXPECT_GE(tunes, 6);
}

}  // namespace
}  // namespace content
