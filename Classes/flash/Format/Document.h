#pragma once

#include <array>
#include <string>

namespace flash {

/// The settings that all documents share, from the file "document.set".
///
/// The first read serves the whole run, whatever folder later documents come from. When that read
/// fails, a usual frame rate stands in for the rest of the run.
struct Document {
    int firstValue = 0;
    int secondValue = 0;
    float frameRate = 24;
    std::array<float, 4> bytes{};
    std::string dataVersion;

    /// A null folder stands for the top of the package.
    static const Document& getDocument(const char* folder, bool reload = false);

    /// The frame rate as every timeline uses it: whole, and at least 1.
    static int wholeFrameRate();
    /// In seconds.
    static float getFrameTime(int frame);
};

}  // namespace flash
