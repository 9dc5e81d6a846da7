#include "Tools/ContentCompiler/Sound/Effects.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>

#include "Tools/ContentCompiler/Driver/Job.h"
#include "Tools/ContentCompiler/Sound/Studio.h"

namespace content {
namespace {

constexpr const char* kInstruments = "sound/instruments.yaml";
constexpr double kShortestEffect = 0.01;
constexpr double kLongestEffect = 10;
constexpr double kMostDecibels = 40;
constexpr double kMostSemitones = 36;

/// Free time, in which a plain note lasts a tenth of a second.
constexpr const char* kPhraseHeader = "X:1\nM:none\nL:1/16\nQ:1/4=150\n%%propagate-accidentals not\nK:C\n";

class RecipeFile {
public:
    RecipeFile(JobContext& context, std::string source) : context_(context), source_(std::move(source)) {}

    void compile() {
        try {
            for (const auto& entry : YAML::Load(context_.read(source_)))
                compileEffect(entry.first.as<std::string>(), entry.second);
        } catch (const YAML::Exception& error) {
            throw SourceError(source_, error.mark.line + 1, error.msg);
        }
    }

private:
    void compileEffect(const std::string& name, const YAML::Node& recipe) {
        allowKeys(recipe, {"length", "loop", "level", "steps", "layers"});
        if (!recipe["length"] || !recipe["layers"])
            throw SourceError(placeOf(recipe), "an effect needs a length and layers");

        Clip clip;
        for (const auto& layer : recipe["layers"])
            clip.mix(render(layer), number(layer["at"], 0, kLongestEffect));
        const double length = number(recipe["length"], kShortestEffect, kLongestEffect);
        if (recipe["loop"] && recipe["loop"].as<bool>())
            clip.makeLoop(length);
        else
            clip.endAt(length);
        if (clip.peak() == 0)
            throw SourceError(placeOf(recipe), "the effect ends before its first layer starts");

        const double loudness = kLoudness + number(recipe["level"], -kMostDecibels, 0);
        if (!recipe["steps"]) write(name, clip, loudness);
        int count = 0;
        for (const auto& step : recipe["steps"]) {
            const double semitones = number(step, -kMostSemitones, kMostSemitones);
            write(name + std::to_string(++count), Studio(placeOf(step)).transpose(clip, semitones), loudness);
        }
    }

    /// Layers start equally loud, so that a recipe's gains mean the same for every instrument.
    Clip render(const YAML::Node& layer) {
        const Studio studio(placeOf(layer));
        Clip clip;
        if (layer["sox"]) {
            allowKeys(layer, {"sox", "at", "gain"});
            clip = studio.synthesize(layer["sox"].as<std::string>());
        } else {
            clip = studio.perform(scoreOf(layer)).clip.mono();
        }
        clip.amplify(kLoudness - clip.burstLoudness() + number(layer["gain"], -kMostDecibels, kMostDecibels));
        return clip;
    }

    std::string scoreOf(const YAML::Node& layer) {
        const std::string header = kPhraseHeader;
        if (layer["drums"]) {
            allowKeys(layer, {"drums", "at", "gain"});
            return header + "V:drums octave=-2\n%%MIDI channel 10\n" + layer["drums"].as<std::string>() +
                   "\n";
        }
        allowKeys(layer, {"play", "notes", "at", "gain"});
        if (!layer["play"] || !layer["notes"])
            throw SourceError(placeOf(layer), "a layer needs sox, drums, or play with notes");
        return header + "%%MIDI program " + std::to_string(programOf(layer["play"])) + "\n" +
               layer["notes"].as<std::string>() + "\n";
    }

    int programOf(const YAML::Node& instrument) {
        const auto name = instrument.as<std::string>();
        try {
            if (const YAML::Node program = YAML::Load(context_.read(kInstruments, placeOf(instrument)))[name])
                return program.as<int>();
        } catch (const YAML::Exception& error) {
            throw SourceError(kInstruments, error.mark.line + 1, error.msg);
        }
        throw SourceError(placeOf(instrument), "unknown instrument \"" + name + "\"");
    }

    void write(const std::string& name, Clip clip, double loudness) {
        clip.master(clip.burstLoudness(), loudness);
        context_.write("sound/" + name + ".wav", clip.toWave());
    }

    /// An absent number is 0.
    double number(const YAML::Node& node, double lowest, double highest) const {
        if (!node) return 0;
        const auto value = node.as<double>();
        if (value >= lowest && value <= highest) return value;
        throw SourceError(placeOf(node), node.Scalar() + " is out of range");
    }

    void allowKeys(const YAML::Node& map, std::initializer_list<std::string_view> known) const {
        if (!map.IsMap()) throw SourceError(placeOf(map), "expected keys and values");
        for (const auto& entry : map)
            if (std::ranges::count(known, entry.first.Scalar()) == 0)
                throw SourceError(placeOf(entry.first), "unknown key \"" + entry.first.Scalar() + "\"");
    }

    SourceLocation placeOf(const YAML::Node& node) const { return {source_, node.Mark().line + 1}; }

    JobContext& context_;
    std::string source_;
};

}  // namespace

void compileEffects(JobContext& context, const std::string& source) {
    RecipeFile(context, source).compile();
}

}  // namespace content
