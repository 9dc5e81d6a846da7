#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace localserver {

/// What a request's Range field asks of a file.
///
/// Overlapping ranges, and more than a few, are refused, since each would cost a copy of its bytes: two
/// thousand of them would make a small file's answer megabytes long.
struct ByteRanges {
    static constexpr std::size_t kMost = 8;

    enum class Answer { WholeFile, Parts, Refused };
    struct Range {
        std::size_t first, last;  // both included
    };

    /// A field that names no byte ranges, or names them wrongly, is ignored and gets the whole file.
    static ByteRanges of(std::string_view field, std::size_t fileSize);

    Answer answer = Answer::WholeFile;
    std::vector<Range> ranges;  // in the order asked for
};

}  // namespace localserver
