/*
 * Makes sound by running command-line programs on files in a temporary folder. Each step puts its
 * input there, has run start the program and wait for it, then gets the output back as bytes or a
 * Clip. The methods are const yet share that folder under fixed file names, so two calls on one
 * Studio must not overlap. A program that fails, an output that is missing or a rendered Clip that
 * is silent throws a SourceError at where_.
 */
#include "Tools/ContentCompiler/Sound/Studio.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "Tools/ContentCompiler/Sound/Midi.h"

namespace content {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr const char* kMp3Kilobits = "128";
constexpr float kFaintestPeak = 1e-4F;

}  // namespace

Studio::Performance Studio::perform(const std::string& abcScore) const {
    checkScoreReport(run({"abc2midi", put("score.abc", abcScore), "-o", path("score.mid")}));
    const double seconds = midiSeconds(get("score.mid"));

    // The empty configuration keeps the user's own from changing the result.
    run({"fluidsynth", "-niq", "-f", put("empty.conf", ""), "-r", std::to_string(kSampleRate), "-o",
         "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0", "-T", "raw", "-O", "float", "-F",
         path("score.f32"), kSoundFont, path("score.mid")});
    return {audible(Clip::fromRaw(get("score.f32"), 2)), seconds};
}

Clip Studio::synthesize(const std::string& effects) const {
    if (!effects.starts_with("synth ")) throw SourceError(where_, "a sox layer starts with \"synth\"");
    // Without an end to its input, a chain that names no length would fill the disk.
    return sox({"-n"}, "trim 0 10 " + effects);
}

Clip Studio::transpose(const Clip& clip, double semitones) const {
    // Sox counts in cents, hundredths of a semitone: 12 semitones give 1200c, which doubles the
    // speed, halves the length and raises the pitch by an octave.
    return sox({put("input.f32", clip.raw())}, "speed " + std::to_string(semitones * 100) + "c");
}

std::string Studio::encodeMp3(const Clip& clip) const {
    run({"lame", "--quiet", "--noreplaygain", "-q", "7", "-b", kMp3Kilobits, put("tune.wav", clip.toWave()),
         path("tune.mp3")});
    return get("tune.mp3");
}

/// Gives all that the program printed.
std::string Studio::run(std::vector<std::string> command) const {
    // The extra element stays null and ends the argument list, as posix_spawnp requires. The
    // pointers lead into command, which must not change until the child has started.
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t index = 0; index < command.size(); ++index)
        arguments[index] = command[index].data();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // put creates the file first, because the child opens it without O_CREAT. Standard error then
    // becomes a copy of that descriptor, so both streams share one position and neither overwrites
    // the other.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, put("report", "").c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw SourceError(where_, "cannot start " + command[0] + "; is it installed?");

    int status = 0;
    const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
    std::string report = get("report");
    if (!succeeded) throw SourceError(where_, command[0] + " failed: " + report.substr(0, report.find('\n')));
    return report;
}

/// abc2midi ends well whatever it finds, even a short bar or voices of unequal length, which would spoil a
/// loop.
void Studio::checkScoreReport(const std::string& report) const {
    constexpr std::string_view kPlace = "line-char ";
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("Error") && !line.starts_with("Warning")) continue;
        SourceLocation where = where_;
        if (const auto place = line.find(kPlace); place != std::string::npos && where.line == 0)
            where.line = std::atoi(line.substr(place + kPlace.size()).c_str());
        const auto colon = line.find(": ");
        throw SourceError(where, colon == std::string::npos ? line : line.substr(colon + 2));
    }
}

Clip Studio::sox(const std::vector<std::string>& input, const std::string& effects) const {
    const std::string rate = std::to_string(kSampleRate);
    std::vector<std::string> command = {"sox", "-R", "-r",
                                        rate,  "-c", "1"};  // -R: the same noise in every run
    // Sox applies format options to the file named next, and raw samples have no header, so the
    // rate and channel count must stand before the input.
    command.insert(command.end(), input.begin(), input.end());
    command.push_back(path("output.f32"));
    // Words are split at white space without a shell, so quotes in effects group nothing.
    std::istringstream words(effects);
    for (std::string word; words >> word;)
        command.push_back(word);
    run(std::move(command));
    return audible(Clip::fromRaw(get("output.f32"), 1));
}

Clip Studio::audible(Clip clip) const {
    if (clip.peak() < kFaintestPeak) throw SourceError(where_, "this makes no sound");
    return clip;
}

std::string Studio::put(const std::string& name, std::string_view bytes) const {
    writeFile(path(name), bytes);
    return path(name);
}

std::string Studio::get(const std::string& name) const {
    auto bytes = readFile(path(name));
    if (!bytes) throw SourceError(where_, "no " + name + " came of this");
    return std::move(*bytes);
}

}  // namespace content
