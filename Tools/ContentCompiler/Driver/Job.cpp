/*
 * Answers questions about the sources and notes what each job has asked. A job's reads, listings
 * and settings all pass through JobContext::lookUp, which asks the plan and keeps a digest of the
 * answer; the cache later compares these digests. Output stays in memory in the context until the
 * driver collects it.
 */
#include "Tools/ContentCompiler/Driver/Job.h"

#include <sstream>

#include "Tools/ContentCompiler/Driver/Files.h"

namespace content {

// The sources are listed once, so files added later stay unseen. The lookups hold this object's
// address, so it must stay where it is.
Plan::Plan(Settings settings) : settings_(std::move(settings)), files_(listFiles(settings_.source)) {
    addLookup("file", [this](const std::string& path) { return source(path); });
    addLookup("setting", [this](const std::string& key) {
        return key == "language" ? settings_.language : settings_.version;
    });
    addLookup("list", [this](const std::string& pattern) {
        // The key "sound*.yaml" splits into the folder "sound" and the ending ".yaml". The paths
        // are joined into one text so that the answer can be digested; JobContext::list splits it
        // again.
        const std::size_t star = pattern.find('*');
        std::string lines;
        for (const std::string& file : list(pattern.substr(0, star), pattern.substr(star + 1)))
            lines += file + '\n';
        return lines;
    });
}

std::vector<std::string> Plan::list(const std::string& folder, const std::string& ending) const {
    // The added slash keeps "sound" from matching "sounds/a.yaml"; an empty folder matches every
    // source.
    const std::string prefix = folder.empty() || folder.ends_with('/') ? folder : folder + '/';
    std::vector<std::string> found;
    for (const std::string& file : files_) {
        if (file.starts_with(prefix) && file.ends_with(ending)) found.push_back(file);
    }
    return found;
}

std::optional<std::string> Plan::lookUp(const std::string& kind, const std::string& key) const {
    // The map is read without a lock, so lookups must be added before jobs run in parallel.
    const auto lookup = lookups_.find(kind);
    return lookup == lookups_.end() ? std::nullopt : lookup->second(key);
}

std::optional<std::string> Plan::source(const std::string& path) const {
    // The lock is held while reading, so a second job that wants the same file waits for the first
    // read. A missing file is remembered as well.
    const std::lock_guard lock(mutex_);
    const auto [entry, isNew] = sources_.try_emplace(path);
    if (isNew) entry->second = readFile(settings_.source + '/' + path);
    return entry->second;
}

std::string JobContext::read(const std::string& path, const SourceLocation& from) {
    if (auto bytes = tryRead(path)) return std::move(*bytes);
    if (from.file.empty()) throw SourceError(path, 0, "there is no such file");
    throw SourceError(from, "there is no file " + path);
}

std::vector<std::string> JobContext::list(const std::string& folder, const std::string& ending) {
    std::istringstream lines(lookUp("list", folder + '*' + ending).value_or(""));
    std::vector<std::string> files;
    for (std::string line; std::getline(lines, line);)
        files.push_back(line);
    return files;
}

std::optional<std::string> JobContext::lookUp(const std::string& kind, const std::string& key) {
    auto answer = plan_.lookUp(kind, key);
    const auto [input, isNew] = inputs_.try_emplace({kind, key});
    // Asking again for the same key does not digest the answer a second time.
    if (isNew) input->second = digestOfAnswer(answer);
    return answer;
}

void JobContext::write(const std::string& path, std::string bytes) {
    if (path.empty() || path.starts_with('/') || path.find("..") != std::string::npos)
        throw std::runtime_error("\"" + path + "\" is not a path inside the package");
    // Writing the same bytes twice is allowed; different bytes for one path are an error.
    const auto [file, isNew] = outputs_.try_emplace(path);
    if (isNew)
        file->second = std::move(bytes);
    else if (file->second != bytes)
        throw std::runtime_error(path + " is written twice");
}

std::string digestOfAnswer(const std::optional<std::string>& answer) {
    // A digest has 32 digits, so "none" cannot be mistaken for one, and a missing file differs
    // from an empty one.
    return answer ? digest(*answer) : "none";
}

}  // namespace content
