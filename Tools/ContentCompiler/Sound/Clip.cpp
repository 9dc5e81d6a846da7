/*
 * Measures, reshapes and encodes sampled sound. Both loudness figures filter each channel, add up
 * the squares by frame and turn the mean power into LUFS; they differ in the stretch they average.
 * Times become whole frames before they are multiplied by the channels, which keeps cuts and
 * starts from swapping channels. Mastering relies on a loudness measured beforehand, so measure
 * after the last change to the samples.
 */
#include "Tools/ContentCompiler/Sound/Clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace content {
namespace {

constexpr double kBurstSeconds = 0.2;
constexpr double kFadeShare = 0.25;

std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

/// A second-order filter.
struct Biquad {
    // The coefficients are scaled so that the current output's own factor is 1.
    double b0, b1, b2, a1, a2;
    double state1 = 0;
    double state2 = 0;

    // The states carry over from call to call, so samples must come in order and each channel
    // needs its own filter.
    double operator()(double input) {
        const double output = b0 * input + state1;
        // This needs the old state2, so it must come before the next line.
        state1 = b1 * input - a1 * output + state2;
        state2 = b2 * input - a2 * output;
        return output;
    }
};

// The two stages of the ear's weighting, worked out for 44100 Hz.
constexpr Biquad kTrebleShelf{1.53084123, -2.65098000, 1.16907908, -1.66365511, 0.71259543};
// The first three coefficients add up to 0, so a constant offset fades to nothing.
constexpr Biquad kBassCut{1, -2, 1, -1.98916967, 0.98919904};

std::vector<double> weightedPowerByFrame(const Clip& clip) {
    std::vector<double> power(clip.samples.size() / clip.channels);
    // A mono clip plays from both speakers and counts twice; each stereo channel counts once.
    const double speakersPerChannel = 2.0 / clip.channels;
    for (int channel = 0; channel < clip.channels; ++channel) {
        Biquad shelf = kTrebleShelf;
        Biquad cut = kBassCut;
        for (std::size_t frame = 0; frame < power.size(); ++frame) {
            const double weighted = cut(shelf(clip.samples[frame * clip.channels + channel]));
            power[frame] += speakersPerChannel * weighted * weighted;
        }
    }
    return power;
}

double loudnessOf(double power, std::size_t frames) {
    constexpr double kCalibration = -0.691;
    // A mean power of 1 gives -0.691, and 0.01 gives -20.691.
    return kCalibration + 10 * std::log10(power / static_cast<double>(frames));
}

// Writes the lowest bytes first: 44100 in four bytes is 44 AC 00 00. A negative number converted
// to std::size_t keeps its two's complement bytes, so -1 in two bytes is FF FF.
void appendLittleEndian(std::string& bytes, std::size_t value, int size) {
    for (int index = 0; index < size; ++index)
        bytes += static_cast<char>(value >> (8 * index));
}

}  // namespace

Clip Clip::fromRaw(std::string_view bytes, int channels) {
    Clip clip{channels, std::vector<float>(bytes.size() / sizeof(float))};
    // The length comes from the clip, not the input, so bytes that do not fill a float are
    // dropped: of 10 bytes, 8 are copied.
    std::copy_n(bytes.data(), clip.raw().size(), reinterpret_cast<char*>(clip.samples.data()));
    return clip;
}

std::string_view Clip::raw() const {
    return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)};
}

double Clip::seconds() const {
    return static_cast<double>(samples.size()) / channels / kSampleRate;
}

float Clip::peak() const {
    float highest = 0;
    for (const float sample : samples)
        highest = std::max(highest, std::abs(sample));
    return highest;
}

double Clip::averageLoudness() const {
    const auto power = weightedPowerByFrame(*this);
    return loudnessOf(std::accumulate(power.begin(), power.end(), 0.0), power.size());
}

double Clip::burstLoudness() const {
    const auto power = weightedPowerByFrame(*this);
    const std::size_t window = framesIn(kBurstSeconds);
    double sum = 0;
    double highest = 0;
    for (std::size_t frame = 0; frame < power.size(); ++frame) {
        // The sum slides along with the window of 8820 frames: each step adds the new frame and
        // drops the one that has left.
        sum += power[frame] - (frame >= window ? power[frame - window] : 0);
        highest = std::max(highest, sum);
    }
    // Dividing by the full window treats a shorter clip as if silence followed. A clip of 0.1
    // seconds thus reads about 3 dB below its average loudness.
    return loudnessOf(highest, window);
}

Clip Clip::mono() const {
    Clip result{1, std::vector<float>(samples.size() / channels)};
    for (std::size_t index = 0; index < samples.size(); ++index)
        result.samples[index / channels] += samples[index] / static_cast<float>(channels);
    return result;
}

void Clip::amplify(double decibels) {
    // 20 dB multiplies the samples by 10, and -20 dB divides them by 10.
    const auto factor = static_cast<float>(std::pow(10, decibels / 20));
    for (float& sample : samples)
        sample *= factor;
}

void Clip::mix(const Clip& other, double startSeconds) {
    const std::size_t start = framesIn(startSeconds) * channels;
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t index = 0; index < other.samples.size(); ++index)
        samples[start + index] += other.samples[index];
}

void Clip::endAt(double seconds) {
    samples.resize(framesIn(seconds) * channels);
    // The fade takes the last quarter: 11025 of 44100 samples for one second of mono. The very
    // last sample becomes 0.
    const std::size_t fade = framesIn(seconds * kFadeShare) * channels;
    for (std::size_t left = 0; left < fade; ++left)
        samples[samples.size() - 1 - left] *= static_cast<float>(left) / static_cast<float>(fade);
}

void Clip::makeLoop(double seconds) {
    // This must come to at least one frame, as it divides below. A tail longer than the loop wraps
    // round more than once, and a clip that is too short is filled up with silence.
    const std::size_t size = framesIn(seconds) * channels;
    for (std::size_t index = size; index < samples.size(); ++index)
        samples[index % size] += samples[index];
    samples.resize(size);
}

void Clip::master(double measured, double wanted) {
    // The smaller gain wins. A clip at -25 that should reach -19 asks for 6 dB, but gets none if
    // its peak is already at the ceiling.
    amplify(std::min(wanted - measured, 20.0 * std::log10(kPeakCeiling / peak())));
}

std::string Clip::toWave() const {
    constexpr std::size_t kSampleSize = sizeof(std::int16_t);
    // After the size field come "WAVE" (4 bytes), the format chunk (8 + 16) and the head of the
    // data chunk (8).
    constexpr std::size_t kHeaderAfterSize = 36;
    constexpr std::size_t kFormatSize = 16;
    constexpr std::size_t kPcm = 1;
    const std::size_t frameSize = channels * kSampleSize;
    const std::size_t dataSize = samples.size() * kSampleSize;

    std::string wave = "RIFF";
    appendLittleEndian(wave, kHeaderAfterSize + dataSize, 4);
    wave += "WAVEfmt ";
    appendLittleEndian(wave, kFormatSize, 4);
    appendLittleEndian(wave, kPcm, 2);
    appendLittleEndian(wave, channels, 2);
    appendLittleEndian(wave, kSampleRate, 4);
    appendLittleEndian(wave, kSampleRate * frameSize, 4);
    appendLittleEndian(wave, frameSize, 2);
    appendLittleEndian(wave, 8 * kSampleSize, 2);
    wave += "data";
    appendLittleEndian(wave, dataSize, 4);
    // Full scale maps to 32767 and -32767; clamping keeps louder samples from wrapping round.
    for (const float sample : samples)
        appendLittleEndian(wave, std::lround(std::clamp(sample, -1.0F, 1.0F) * INT16_MAX), kSampleSize);
    return wave;
}

}  // namespace content
