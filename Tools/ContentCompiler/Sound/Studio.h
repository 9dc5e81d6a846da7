#pragma once

#include <string>
#include <vector>

#include "Tools/ContentCompiler/Driver/Files.h"
#include "Tools/ContentCompiler/Driver/SourceError.h"
#include "Tools/ContentCompiler/Sound/Clip.h"

namespace content {

/// Runs the programs that make sound (abc2midi, fluidsynth, sox and lame) for one place in a source.
///
/// Whatever they complain of becomes a SourceError at that place. When it is a whole file, that file is taken
/// to be the score, and the error gets the line that abc2midi names.
class Studio {
public:
    struct Performance {
        Clip clip;       ///< stereo; rings on after the last beat
        double seconds;  ///< the written length
    };

    explicit Studio(SourceLocation where) : where_(std::move(where)) {}

    Performance perform(const std::string& abcScore) const;

    /// The mono sound made by a chain of sox effects that starts with "synth".
    Clip synthesize(const std::string& effects) const;

    /// A mono clip played faster or slower, as on a tape.
    Clip transpose(const Clip& clip, double semitones) const;

    /// The file records its exact length, so a decoder can loop it without a gap.
    std::string encodeMp3(const Clip& clip) const;

private:
    std::string run(std::vector<std::string> command) const;
    void checkScoreReport(const std::string& report) const;
    Clip sox(const std::vector<std::string>& input, const std::string& effects) const;
    Clip audible(Clip clip) const;
    std::string put(const std::string& name, std::string_view bytes) const;
    std::string get(const std::string& name) const;
    std::string path(const std::string& name) const { return folder_.path() + "/" + name; }

    SourceLocation where_;
    TemporaryFolder folder_;
};

}  // namespace content
