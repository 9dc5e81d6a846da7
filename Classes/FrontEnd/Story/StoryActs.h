#pragma once

#include <string>
#include <vector>

/// How one act of the opening story is set going. A symbol is named by its path from the document, such as
/// "a_2/sun1": the picture "a_2" and the part "sun1" in it.
struct StoryAct {
    /// A picture of two frames, which turns to the second when one of its parts has played to its end.
    struct Turn {
        std::string picture;
        std::string watched;
        std::vector<std::string> loopsAfter;
    };

    static constexpr int kCount = 4;
    /// From 1 to `kCount`.
    static const StoryAct& number(int act);

    std::string document;
    std::vector<std::string> once;
    std::vector<std::string> loops;
    std::vector<Turn> turns;
};
