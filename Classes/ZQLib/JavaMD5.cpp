/*
 * Computes MD5 digests and gives them as bytes or hexadecimal text. The public functions all go
 * through digestOf, which feeds the whole blocks of the data to absorb, then the remainder with
 * its padding. absorbBlock updates the four state words, driven by kRoundTable and the sine table.
 * Words are read and written as little-endian whatever the machine uses, so the digests are the
 * same everywhere.
 */
#include "ZQLib/JavaMD5.h"

#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"
#include "ZQLib/Stream/ByteOrder.h"

#include <cctype>
#include <cmath>
#include <cstdint>

namespace {

using State = std::array<std::uint32_t, 4>;
using Digest = std::array<unsigned char, JavaMD5::kDigestSize>;

constexpr std::size_t kBlockSize = 64;
constexpr int kStepsPerRound = 16;
constexpr int kRounds = 4;
constexpr State kInitialState = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};

/// In each round the steps take the block's words in another order, and turn by four amounts in turn.
struct Round {
    std::uint32_t (*mix)(std::uint32_t b, std::uint32_t c, std::uint32_t d);
    // The word for a step is (firstWord + step * wordStride) % 16, so the second round starts with
    // 1, 6, 11, 0. The strides are odd, so each round uses each of the 16 words once.
    int firstWord;
    int wordStride;
    std::array<int, 4> turns;
};

constexpr std::array<Round, kRounds> kRoundTable = {{
    {[](auto b, auto c, auto d) { return (b & c) | (~b & d); }, 0, 1, {7, 12, 17, 22}},
    {[](auto b, auto c, auto d) { return (b & d) | (c & ~d); }, 1, 5, {5, 9, 14, 20}},
    {[](auto b, auto c, auto d) { return b ^ c ^ d; }, 5, 3, {4, 11, 16, 23}},
    {[](auto b, auto c, auto d) { return c ^ (b | ~d); }, 0, 7, {6, 10, 15, 21}},
}};

/// What step `index` adds: the first 32 binary places of a sine.
std::uint32_t sineOf(int index) {
    // Built on the first call and then kept. The sign is dropped before the cast, as a negative
    // value would not convert to unsigned.
    static const auto table = [] {
        std::array<std::uint32_t, kRounds * kStepsPerRound> sines{};
        for (std::size_t step = 0; step < sines.size(); ++step)
            sines[step] = static_cast<std::uint32_t>(std::ldexp(std::abs(std::sin(step + 1)), 32));
        return sines;
    }();
    return table[index];
}

// The first byte is the lowest: 01 02 03 04 becomes 0x04030201.
std::uint32_t wordOf(std::string_view block, int index) {
    zqLib::NumberBytes<std::uint32_t> bytes{};
    std::ranges::copy(block.substr(index * bytes.size(), bytes.size()), bytes.begin());
    return zqLib::fromBytes<std::uint32_t>(bytes, std::endian::little);
}

// Reads just the first 64 bytes of the view, so absorb can pass all that is left.
void absorbBlock(State& state, std::string_view block) {
    auto [a, b, c, d] = state;
    int index = 0;
    for (const Round& round : kRoundTable) {
        for (int step = 0; step < kStepsPerRound; ++step, ++index) {
            const std::uint32_t word =
                wordOf(block, (round.firstWord + step * round.wordStride) % kStepsPerRound);
            // Computed before the words shift, as it needs the old a, b, c and d. The sums wrap at
            // 32 bits, as MD5 requires.
            const std::uint32_t sum = a + round.mix(b, c, d) + word + sineOf(index);
            a = d;
            d = c;
            c = b;
            // Comes last, since c must first take the old b, to which the turned sum is added
            // here.
            b += std::rotl(sum, round.turns[step % round.turns.size()]);
        }
    }
    state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

/// Gives the bytes that did not fill a block.
std::string_view absorb(State& state, std::string_view bytes) {
    for (; bytes.size() >= kBlockSize; bytes.remove_prefix(kBlockSize))
        absorbBlock(state, bytes);
    return bytes;
}

Digest digestOf(std::string_view data) {
    State state = kInitialState;
    // The marker byte, zeros and an 8-byte bit count fill up the last block. Three bytes of data
    // get the marker, 52 zeros and the count, 64 in all. A remainder of 56 bytes or more leaves no
    // room for the count and spills into a second block.
    std::string tail = std::string(absorb(state, data)) + '\x80';
    // Widened before multiplying, so the bit count does not overflow where size_t has 32 bits.
    const auto bitCount = zqLib::toBytes(std::uint64_t{data.size()} * 8, std::endian::little);
    while ((tail.size() + bitCount.size()) % kBlockSize != 0)
        tail += '\0';
    tail.append(bitCount.begin(), bitCount.end());
    absorb(state, tail);

    Digest digest{};
    auto* out = digest.data();
    for (const std::uint32_t word : state)
        out = std::ranges::copy(zqLib::toBytes(word, std::endian::little), out).out;
    return digest;
}

}  // namespace

void JavaMD5::EncryptMD5(std::span<unsigned char, kDigestSize> digest, const char* text) {
    std::ranges::copy(digestOf(text), digest.begin());
}

std::string JavaMD5::EncryptMD5str(std::string_view data) {
    std::string text;
    // An unsigned byte keeps the value between 0 and 255, so the format gives exactly two digits,
    // such as "0A".
    for (const unsigned char byte : digestOf(data))
        text += engine::format("%02X", byte);
    return text;
}

int JavaMD5::EncryptMD5str(std::span<char, kTextSize> out, const unsigned char* data, int length) {
    // A negative length counts as no data.
    const std::string text =
        EncryptMD5str(std::string_view(reinterpret_cast<const char*>(data), std::max(length, 0)));
    // Copies 33 characters, the last being the terminator that c_str supplies after the 32 digits.
    std::copy_n(text.c_str(), out.size(), out.begin());
    return 2;
}

std::string JavaMD5::getFileMD5(const std::string& path) {
    // The file is read whole into memory. One that exists but cannot be read ends up as empty
    // content, and so gives the empty text as well.
    const std::string content = engine::files::exists(path) ? engine::files::readText(path).value_or("") : "";
    engine::logInfo("file length is %zu", content.size());
    if (content.empty()) return {};
    std::string text = EncryptMD5str(content);
    engine::logInfo("MD5 String is %s", text.c_str());
    std::ranges::transform(text, text.begin(),
                           [](char digit) { return static_cast<char>(std::tolower(digit)); });
    return text;
}
