/*
 * Works out the length of a MIDI file without playing it. The reader cuts the file into chunks;
 * each track's time steps are added up, and the longest track is converted to seconds with the
 * last tempo read.
 */
#include "Tools/ContentCompiler/Sound/Midi.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

constexpr unsigned kMetaEvent = 0xFF;
constexpr unsigned kTempo = 0x51;
constexpr unsigned kProgramChange = 0xC0;
constexpr unsigned kChannelPressure = 0xD0;
constexpr unsigned kSystemExclusive = 0xF0;
constexpr unsigned kTopBit = 0x80;

/// Takes numbers off the front of the bytes; throws when they run out.
struct Reader {
    std::string_view bytes;

    Reader take(std::size_t size) {
        const Reader taken{bytes.substr(0, size)};
        // This is the line that throws when too few bytes are left.
        bytes = bytes.substr(size);
        return taken;
    }

    // The cast keeps bytes from 0x80 up from turning negative.
    unsigned peek() const { return static_cast<unsigned char>(bytes.at(0)); }

    unsigned number(int size) {
        unsigned value = 0;
        for (; size > 0; --size)
            value = value << 8U | take(1).peek();
        return value;
    }

    unsigned variableNumber() {
        unsigned value = 0;
        // Each byte carries seven bits, and a set top bit means that more follow: 0x81 0x48 gives
        // 128 + 72 = 200.
        for (unsigned byte = kTopBit; byte >= kTopBit;) {
            byte = number(1);
            value = value << 7U | (byte & ~kTopBit);
        }
        return value;
    }

    Reader chunk() {
        take(4);  // its type
        return take(number(4));
    }
};

}  // namespace

double midiSeconds(std::string_view file) {
    Reader reader{file};
    Reader header = reader.chunk();
    header.take(4);  // the format and the number of tracks
    const double ticksPerBeat = header.number(2);

    // MIDI's default of 120 beats a minute, for files that set no tempo.
    unsigned microsecondsPerBeat = 500'000;
    unsigned longest = 0;
    while (!reader.bytes.empty()) {
        unsigned ticks = 0;
        unsigned status = 0;
        for (Reader track = reader.chunk(); !track.bytes.empty();) {
            ticks += track.variableNumber();
            // A byte below 0x80 is already data, and the previous status still applies.
            if (track.peek() >= kTopBit) status = track.number(1);
            if (status >= kSystemExclusive) {
                // Only a meta event has a type byte before its length, so the order of this test
                // matters.
                const bool isTempo = status == kMetaEvent && track.number(1) == kTempo;
                Reader data = track.take(track.variableNumber());
                if (isTempo) microsecondsPerBeat = data.number(3);
            } else {
                const unsigned kind = status & 0xF0U;
                track.take(kind == kProgramChange || kind == kChannelPressure ? 1 : 2);
            }
        }
        longest = std::max(longest, ticks);
    }
    // Rounds to whole beats: 3850 ticks at 480 a beat count as 8 beats, or 4 seconds at the
    // default tempo.
    return std::round(longest / ticksPerBeat) * microsecondsPerBeat / 1e6;
}

}  // namespace content
