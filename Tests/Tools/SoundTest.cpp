#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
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
    plan.jobs().at(0).run(context);
    return context.outputs();
}

Clip fromMonoWave(const std::string& wave) {
    constexpr std::size_t kHeaderSize = 44;
    Clip clip;
    for (std::size_t at = kHeaderSize; at < wave.size(); at += 2) {
        std::int16_t sample = 0;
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
    tone.amplify(-23);
    EXPECT_NEAR(tone.averageLoudness(), -23, 0.1);
    EXPECT_NEAR(tone.burstLoudness(), -23, 0.1);

    tone.master(tone.averageLoudness(), 10);
    EXPECT_NEAR(tone.peak(), kPeakCeiling, 1e-4);
}

TEST(Sound, ATuneLoopsAtItsWrittenLengthWithItsEchoOverTheStart) {
    const Studio studio({"tune.abc"});
    EXPECT_DOUBLE_EQ(studio.perform(std::string(kScoreHeader) + "|: c d z2 :|\n").seconds, 4);

    auto [clip, seconds] = studio.perform(std::string(kScoreHeader) + "z3 c|\n");
    clip.makeLoop(seconds);
    EXPECT_DOUBLE_EQ(clip.seconds(), 2);
    clip.endAt(0.1);
    EXPECT_GT(clip.peak(), 1e-3);
}

TEST(Sound, TheSameSourcesGiveTheSameBytes) {
    const std::string recipe =
        "pop: {length: 0.4, steps: [0, 12], layers: [{play: marimba, notes: ce}, {drums: D}, "
        "{sox: synth 0.1 whitenoise, at: 0.1}]}";
    const auto effects = compile("effects/a.yaml", recipe);
    EXPECT_TRUE(effects == compile("effects/a.yaml", recipe));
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
        clip.endAt(0.15);
        EXPECT_GT(clip.peak(), 0.005) << name;
    }
}

}  // namespace
}  // namespace content
