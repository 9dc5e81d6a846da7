/*
 * Joins numbered parts into one archive by copying them in order through an OutputFile, which
 * removes the unfinished target if any step fails. The parts are deleted only once the joined file
 * is kept, so a failed join can be tried again. GameMerger runs the same join on a thread and
 * reports its progress through an atomic state.
 */
#include "FrontEnd/Download/MergerZip.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "Engine/Base/Log.h"
#include "FrontEnd/Download/OutputFile.h"
#include "FrontEnd/Download/Paths.h"

namespace {

constexpr std::streamsize kBlockSize = 1 << 16;

/// Failed when the part cannot be read.
TaskOutcome append(OutputFile& target, const std::string& path) {
    std::ifstream part(path, std::ios::binary);
    std::vector<char> block(kBlockSize);
    // The last read comes up short and ends the loop, but its bytes still count: a part of 70000
    // bytes is written as 65536 and then 4464.
    while (part) {
        part.read(block.data(), kBlockSize);
        if (!target.write({block.data(), static_cast<std::size_t>(part.gcount())})) return target.failure();
    }
    // A part that did not open never enters the loop and has no end-of-file flag, so it counts as
    // failed. An empty part is fine.
    return part.eof() ? TaskOutcome::Done : TaskOutcome::Failed;
}

}  // namespace

std::string MergerZip::partName(const std::string& package, int count, int part) {
    return archiveName(package + '_' + std::to_string(count) + '_' + std::to_string(part));
}

TaskOutcome MergerZip::join(const std::string& folder, const std::string& name, int count) {
    const std::string target = joinPath(folder, name);
    const std::string package = name.substr(0, name.rfind(".zip"));
    const auto partPath = [&](int part) { return joinPath(folder, partName(package, count, part)); };
    engine::logInfo("merger name:%s", target.c_str());
    // An older archive goes first, so that no failure below can leave it to be taken for the new
    // one. With no parts, this is all that happens.
    std::remove(target.c_str());
    if (count <= 0) return TaskOutcome::Done;
    // A single part needs no copy: for "2.zip", "2_1_0.zip" is just renamed, which also uses up
    // the part.
    if (count == 1) {
        if (std::rename(partPath(0).c_str(), target.c_str()) == 0) return TaskOutcome::Done;
        return writeFailure(errno);
    }

    OutputFile joined(target);
    if (!joined.isOpen()) return joined.failure();
    for (int part = 0; part < count; ++part) {
        engine::logInfo("div name:%s", partPath(part).c_str());
        if (const TaskOutcome appended = append(joined, partPath(part)); appended != TaskOutcome::Done)
            return appended;
    }
    if (!joined.keep()) return joined.failure();
    for (int part = 0; part < count; ++part)
        std::remove(partPath(part).c_str());
    return TaskOutcome::Done;
}

void MergerZip::deleteLeftovers(const std::string& folder) {
    // A folder that cannot be read gives the end iterator, so nothing is deleted and no exception
    // is thrown.
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; entry != end;
         entry.increment(error)) {
        const std::filesystem::path& path = entry->path();
        // Matches "2" and "2_5_0" alike; a name with any other character is left alone.
        const bool isNumbered = path.stem().string().find_first_not_of("0123456789_") == std::string::npos;
        if (isNumbered && path.extension() == ".zip") std::remove(path.c_str());
    }
}

bool GameMerger::addTask(const std::string& folder, const std::string& name, int count) {
    // The state never returns to Idle, so each object takes one task in its life.
    if (state_ != State::Idle) return false;
    state_ = State::Waiting;
    thread_ = std::jthread([this, folder, name, count] {
        engine::logInfo("GameMerger state == RUNING");
        MergerZip::merger(folder, name, count);
        engine::logInfo("GameMerger　state == FINISH");
        // Done means that the thread has finished, whether or not the join succeeded.
        state_ = State::Done;
    });
    return true;
}
