/*
 * Bakes motions from YAML into one change of pose per frame, and thins such frames back to the few
 * keys a tween needs. bakeMotion looks at the form of its source: a name or a map with use goes to
 * bakeNamed, a list is combined element by element, and any other map is a set of keys for
 * bakeKeys. The first two lead back to bakeMotion, so motions can be nested. keyFramesOf stands
 * apart and works on plain samples of numbers.
 */
#include "Tools/ContentCompiler/Documents/Motion.h"

#include <cmath>
#include <numbers>

namespace content {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kLastKeyFrame = 2000;

// Four parabolas that meet at 1. At t = 1 / 2.75 the first gives 7.5625 / 7.5625 = 1 and the
// second 0.25 + 0.75 = 1, so there is no jump. A changed constant has to keep these joints.
double bounce(double t) {
    constexpr double kGravity = 7.5625;
    constexpr double kSpan = 2.75;
    const auto arc = [&](double middle, double floor) {
        return kGravity * std::pow(t - middle / kSpan, 2) + floor;
    };
    if (t < 1 / kSpan) return arc(0, 0);
    if (t < 2 / kSpan) return arc(1.5, 0.75);
    return t < 2.5 / kSpan ? arc(2.25, 0.9375) : arc(2.625, 0.984375);
}

using Ease = double (*)(double);

// Each curve leads from 0 at t = 0 to 1 at t = 1. In between, back and elastic go past 1, so a
// channel may overshoot its key. The first entry is the default when a key names no ease.
const std::vector<std::pair<std::string, Ease>> kEases = {
    {"linear", [](double t) { return t; }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return t * (2 - t); }},
    {"smooth", [](double t) { return (1 - std::cos(t * kPi)) / 2; }},
    {"back", [](double t) { return 1 + 2.7 * std::pow(t - 1, 3) + 1.7 * std::pow(t - 1, 2); }},
    {"elastic", [](double t) { return 1 - std::exp2(-8 * t) * (1 - t) * std::cos(t * 5 * kPi); }},
    {"bounce", bounce},
    {"hold", [](double t) { return t < 1 ? 0.0 : 1.0; }},
};

Ease easeNamed(const Value& name) {
    std::vector<std::string> names;
    for (const auto& ease : kEases)
        names.push_back(ease.first);
    return kEases[name ? name.choice(names) : 0].second;
}

/// One number of a pose. Each runs by itself between the keys that mention it.
struct Channel {
    // Any one of these names in a key drives the channel. Thus x moves only the horizontal
    // position, while at drives both axes.
    std::vector<std::string> keys;
    double& (*of)(Pose&);
};

const std::vector<Channel> kChannels = {
    {{"at", "x"}, [](Pose& pose) -> double& { return pose.at.x; }},
    {{"at", "y"}, [](Pose& pose) -> double& { return pose.at.y; }},
    {{"scale"}, [](Pose& pose) -> double& { return pose.scale.x; }},
    {{"scale"}, [](Pose& pose) -> double& { return pose.scale.y; }},
    {{"rotate"}, [](Pose& pose) -> double& { return pose.rotation; }},
    {{"skew"}, [](Pose& pose) -> double& { return pose.skew.x; }},
    {{"skew"}, [](Pose& pose) -> double& { return pose.skew.y; }},
    {{"alpha"}, [](Pose& pose) -> double& { return pose.alpha; }},
    {{"tint"}, [](Pose& pose) -> double& { return pose.tint[0]; }},
    {{"tint"}, [](Pose& pose) -> double& { return pose.tint[1]; }},
    {{"tint"}, [](Pose& pose) -> double& { return pose.tint[2]; }},
    {{"tint"}, [](Pose& pose) -> double& { return pose.tintShare; }},
};

// The source is kept beside the pose because the pose alone cannot tell a value that was left out
// from one that equals the default.
struct Key {
    Value source;
    Pose pose;
    Ease ease;
};

std::vector<Pose> bakeKeys(const Library& library, const Value& source) {
    std::map<int, Key> keys;
    for (const auto& [frame, entry] : source.entries()) {
        Fields fields(entry);
        Key key{entry, {}, easeNamed(fields.take("ease"))};
        takePose(library, fields, key.pose);
        fields.finish();
        // The frame number arrives as the name of an entry and is range-checked here. The map
        // sorts by number, so keys may stand in any order in the source.
        keys[Value::scalar(frame, entry.where(), entry.scope()).integer(0, kLastKeyFrame)] = key;
    }
    if (keys.empty()) source.fail("a motion needs keys");

    std::vector<Pose> frames(keys.rbegin()->first + 1);
    for (const Channel& channel : kChannels) {
        // A channel that the first key does not mention starts from the default pose at that key's
        // frame, and runs from there to the first key that does.
        Pose rest;
        int from = keys.begin()->first;
        double start = channel.of(rest);
        for (auto& [to, key] : keys) {
            const Value& entry = key.source;
            if (std::ranges::none_of(channel.keys, [&](const std::string& name) { return entry.has(name); }))
                continue;
            const double end = channel.of(key.pose);
            // The first key has nothing to ease from, so its values also fill the frames before
            // it. This case is tested before the division below, where from and to would be equal.
            const bool opens = to == keys.begin()->first;
            // Each key fills all frames to the end, and the next one overwrites the tail. That way
            // the last value of a channel holds even when other channels run on.
            for (int frame = opens ? 0 : from; frame < std::ssize(frames); ++frame) {
                const double share =
                    opens || frame >= to ? 1 : key.ease(static_cast<double>(frame - from) / (to - from));
                channel.of(frames[frame]) = std::lerp(start, end, share);
            }
            // Keys that skip the channel never get here, so they do not break a ramp. With x given
            // at 0 and 20 but not at 10, x eases straight through from 0 to 20.
            from = to;
            start = end;
        }
    }
    return frames;
}

std::vector<Pose> bakeNamed(const Library& library, const Value& name, Fields arguments) {
    const Value definition = library.find("motions", name.text());
    if (!definition) name.fail("unknown motion \"" + name.text() + "\"");
    Fields fields(definition);
    // The parameters are bound before the arguments are finished, so that those a motion declares
    // can be taken out first.
    const Scope scope = bindParameters(library, fields.take("params"), arguments);
    arguments.finish();
    const Value keys = fields.require("keys");
    fields.finish();
    // The keys may have any form that bakeMotion accepts, including the name of another motion,
    // and are read in the scope of the bound parameters.
    return bakeMotion(library, keys.in(scope));
}

}  // namespace

void takePose(const Library& library, Fields& fields, Pose& pose) {
    // The position adds up: at [10, 5] with x 3 moves the given pose by 13, 5. The other keys
    // replace what the pose had, and a missing one leaves it alone.
    pose.at = pose.at + fields.take("at").vecOr({}) +
              Vec{fields.take("x").numberOr(0), fields.take("y").numberOr(0)};
    pose.scale = fields.take("scale").vecOr(pose.scale);
    pose.rotation = fields.take("rotate").numberOr(pose.rotation);
    pose.skew = fields.take("skew").vecOr(pose.skew);
    pose.alpha = fields.take("alpha").numberOr(pose.alpha);
    if (const Value tint = fields.take("tint")) {
        const std::vector<Value> parts = tint.list();
        if (parts.size() != 2) tint.fail("[colour, share] is expected here");
        pose.tint = colourOf(library, parts[0]);
        pose.tintShare = parts[1].number();
    }
}

std::vector<Pose> bakeMotion(const Library& library, const Value& source) {
    if (source.isScalar()) return bakeNamed(library, source, Fields(Value()));
    if (source.has("use")) {
        Fields arguments(source);
        // The name has to be taken out first, since all the remaining fields are treated as
        // arguments.
        const Value name = arguments.require("use");
        return bakeNamed(library, name, arguments);
    }
    if (!source.isList()) return bakeKeys(library, source);
    // Starts from a single unchanged pose, which is also the result for an empty list.
    std::vector<Pose> together(1);
    for (const Value& element : source.list()) {
        std::vector<Pose> frames = bakeMotion(library, element);
        const std::size_t length = std::max(together.size(), frames.size());
        // The shorter motion holds its last pose while the longer one runs on. Combining 10 frames
        // with 25 gives 25, the last 15 of them with the first motion at rest.
        together.resize(length, Pose(together.back()));
        frames.resize(length, Pose(frames.back()));
        for (std::size_t i = 0; i < length; ++i)
            together[i] = together[i].changedBy(frames[i]);
    }
    return together;
}

std::vector<std::size_t> keyFramesOf(const std::vector<std::vector<double>>& samples, double tolerance,
                                     double longestStep) {
    // Tells whether a straight line between two frames stays within the tolerance at every frame
    // between them, in every channel. A line whose ends differ by more than longestStep is refused
    // even if it fits.
    const auto isStraight = [&](std::size_t from, std::size_t to) {
        for (std::size_t channel = 0; channel < samples[from].size(); ++channel) {
            const double start = samples[from][channel];
            const double end = samples[to][channel];
            if (std::abs(end - start) > longestStep) return false;
            for (std::size_t frame = from + 1; frame < to; ++frame) {
                const double share = static_cast<double>(frame - from) / static_cast<double>(to - from);
                if (std::abs(std::lerp(start, end, share) - samples[frame][channel]) > tolerance)
                    return false;
            }
        }
        return true;
    };
    std::vector<std::size_t> frames{0};
    for (std::size_t frame = 1; frame < samples.size(); ++frame) {
        // A frame becomes a key when the line from the last key cannot reach the frame after it.
        // For samples 0, 1, 2, 3, 3, 3 and a tolerance of 0.1, the line from 0 to 4 gives 0.75 at
        // frame 1 where the sample is 1, so frame 3 is kept and the keys are 0, 3 and 5. The last
        // frame is tested first, which keeps frame + 1 inside the samples.
        if (frame + 1 == samples.size() || !isStraight(frames.back(), frame + 1)) frames.push_back(frame);
    }
    return frames;
}

}  // namespace content
