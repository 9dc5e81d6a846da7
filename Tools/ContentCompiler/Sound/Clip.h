#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content {

inline constexpr int kSampleRate = 44100;

/// The loudness of every sound in the package, in LUFS.
inline constexpr double kLoudness = -19;

/// No sample goes above this (-2 dB), which leaves room for the overshoot of MP3.
inline constexpr float kPeakCeiling = 0.79F;

/// A stretch of sound at kSampleRate, with full scale at 1.
///
/// Loudness is the power after the ear's weighting (ITU-R BS.1770, without gating), as heard from two
/// speakers.
struct Clip {
    int channels = 1;
    std::vector<float> samples;  ///< interleaved

    /// To and from raw floats, as other programs take and give them.
    static Clip fromRaw(std::string_view bytes, int channels);
    std::string_view raw() const;

    double seconds() const;
    float peak() const;
    double averageLoudness() const;

    /// The loudness of the loudest fifth of a second, by which the ear judges a short sound.
    double burstLoudness() const;

    Clip mono() const;
    void amplify(double decibels);

    /// Adds a clip with the same channels, growing as needed.
    void mix(const Clip& other, double startSeconds);

    /// Cuts to a length, fading out so that the end does not click.
    void endAt(double seconds);

    /// Cuts to a length and lays what rings on over the start, where it falls when the clip repeats.
    void makeLoop(double seconds);

    /// Goes from the measured to the wanted loudness, or as near as kPeakCeiling allows.
    void master(double measured, double wanted);

    /// As a 16-bit WAV file.
    std::string toWave() const;
};

}  // namespace content
