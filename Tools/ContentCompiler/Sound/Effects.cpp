/*
 * Turns a YAML file of recipes into WAV files. Each layer of a recipe is rendered, brought to a
 * common loudness and mixed into one mono clip, which is then looped or cut to its length. Only
 * after that is the result mastered and written, once as it is or once for each transposing step.
 * Both the recipes and the instrument table are read through the job's context, so a change to
 * either makes the job run again.
 */
#include "Tools/ContentCompiler/Sound/Effects.h"

#include "Tools/ContentCompiler/Driver/Job.h"
#include "Tools/ContentCompiler/Sound/Studio.h"
#include "Tools/ContentCompiler/Source/Value.h"

namespace content {
namespace {

constexpr const char* kInstruments = "sound/instruments.yaml";
constexpr int kLastProgram = 127;
constexpr double kShortestEffect = 0.01;
constexpr double kLongestEffect = 10;
constexpr double kMostDecibels = 40;
constexpr double kMostSemitones = 36;

/// Free time, in which a plain note lasts a tenth of a second.
constexpr const char* kPhraseHeader = "X:1\nM:none\nL:1/16\nQ:1/4=150\n%%propagate-accidentals not\nK:C\n";

/// An absent number is 0.
double numberIn(const Value& value, double lowest, double highest) {
    // Both limits are allowed values.
    const double number = value.numberOr(0);
    if (number < lowest || number > highest) value.fail(format(number) + " is out of range");
    return number;
}

std::string phraseOf(JobContext& context, Fields& layer) {
    // Drums come first: a layer that has them is never asked for an instrument. They play on
    // channel 10, which General MIDI keeps for percussion.
    if (const Value drums = layer.take("drums"))
        return "V:drums octave=-2\n%%MIDI channel 10\n" + drums.text();

    const Value instrument = layer.require("play");
    const Value program =
        Value::parse(context.read(kInstruments, instrument.where()), kInstruments)[instrument.text()];
    if (!program) instrument.fail("unknown instrument \"" + instrument.text() + "\"");
    return "%%MIDI program " + std::to_string(program.integer(0, kLastProgram)) + "\n" +
           layer.require("notes").text();
}

/// Layers start equally loud, so that a recipe's gains mean the same for every instrument.
void addLayer(JobContext& context, const Value& source, Clip& effect) {
    Fields layer(source);
    const Studio studio(source.where());
    // A performance is reduced to mono because the effect has one channel and mixing needs equal
    // channels.
    Clip clip = layer.has("sox")
                    ? studio.synthesize(layer.require("sox").text())
                    : studio.perform(kPhraseHeader + phraseOf(context, layer) + "\n").clip.mono();
    // A clip measured at -25 with a gain of -3 is amplified by 3 dB and lands at -22.
    clip.amplify(kLoudness - clip.burstLoudness() +
                 numberIn(layer.take("gain"), -kMostDecibels, kMostDecibels));
    effect.mix(clip, numberIn(layer.take("at"), 0, kLongestEffect));
    layer.finish();
}

void compileEffect(JobContext& context, const std::string& name, const Value& source) {
    Fields recipe(source);
    const double length = numberIn(recipe.require("length"), kShortestEffect, kLongestEffect);
    // The level can only lower an effect, to -59 at the least.
    const double loudness = kLoudness + numberIn(recipe.take("level"), -kMostDecibels, 0);
    const Value loop = recipe.take("loop");
    const Value steps = recipe.take("steps");
    const Value layers = recipe.require("layers");
    recipe.finish();

    // It starts empty with one channel and grows with each layer.
    Clip effect;
    for (const Value& layer : layers.list())
        addLayer(context, layer, effect);
    if (loop && loop.flag())
        effect.makeLoop(length);
    else
        effect.endAt(length);
    // Mastering divides by the peak, so silence has to stop here.
    if (effect.peak() == 0) source.fail("the effect ends before its first layer starts");

    // The clip is taken by value because mastering changes it. Each step is measured after
    // transposing, so all steps aim at the same loudness.
    const auto write = [&](const std::string& stem, Clip clip) {
        clip.master(clip.burstLoudness(), loudness);
        context.write("sound/" + stem + ".wav", clip.toWave());
    };
    if (!steps) write(name, effect);
    // With steps, the names count from 1 and the bare name is not written: "bell" with two steps
    // gives "bell1" and "bell2".
    int count = 0;
    for (const Value& step : steps.list())
        write(name + std::to_string(++count),
              Studio(step.where()).transpose(effect, numberIn(step, -kMostSemitones, kMostSemitones)));
}

}  // namespace

void compileEffects(JobContext& context, const std::string& source) {
    for (const auto& [name, recipe] : Value::parse(context.read(source), source).entries())
        compileEffect(context, name, recipe);
}

}  // namespace content
