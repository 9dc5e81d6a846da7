/*
 * Decides whether a job can be skipped and keeps what finished jobs made. To find a result, the
 * inputs in each record filed for the job are compared with the present answers, and the first
 * record that still holds gives the products. Storing goes the other way and writes the output
 * bytes before the record that names them, so a crash in between leaves no record without its
 * files. Digests of code and inputs are kept in two maps behind one mutex, which lets jobs on
 * several threads share them.
 */
#include "Tools/ContentCompiler/Driver/Cache.h"

#include <filesystem>
#include <iomanip>
#include <sstream>

#include "Tools/ContentCompiler/Driver/Files.h"

namespace content {

namespace {

/// The record of a run has one line for each input, output and need: a kind, a quoted key, and a digest or a
/// quoted place. These kinds mark the last two.
constexpr std::string_view kOutput = "=>";
constexpr std::string_view kNeed = "<=";

}  // namespace

std::optional<Products> Cache::find(const Job& job) {
    const std::string folder = folderOfRuns(job);
    for (const std::string& run : listFiles(folder)) {
        const auto record = readFile(folder + run);
        // A record is named after its digest, which exposes one that a crash has cut short.
        if (!record || digest(*record) != run) continue;
        if (auto products = productsIfCurrent(*record)) return products;
    }
    return std::nullopt;
}

Products Cache::store(const Job& job, const JobContext& finished) {
    std::ostringstream record;
    for (const auto& [input, answer] : finished.inputs())
        record << input.first << ' ' << std::quoted(input.second) << ' ' << answer << '\n';
    FileDigests files;
    for (const auto& [path, bytes] : finished.outputs()) {
        // Equal bytes share one stored file, since its name is their digest.
        const std::string& name = files[path] = digest(bytes);
        writeFile(pathOf(name), bytes);
    }
    for (const auto& [to, from] : finished.copies())
        files[to] = kCopyOf + from;
    for (const auto& [path, value] : files)
        record << kOutput << ' ' << std::quoted(path) << ' ' << value << '\n';
    for (const auto& [path, where] : finished.needs())
        record << kNeed << ' ' << std::quoted(path) << ' ' << std::quoted(where) << '\n';
    writeFile(folderOfRuns(job) + digest(record.str()), record.str());
    return {files, finished.needs()};
}

std::string Cache::pathOf(const std::string& fileDigest) const {
    return plan_.settings().cache + "/files/" + fileDigest;
}

std::string Cache::folderOfRuns(const Job& job) {
    // Changed code leads to another folder, so records made by the older code are no longer found.
    std::string identity = job.name + digestOfCode("Driver");
    for (const std::string& folder : job.code)
        identity += digestOfCode(folder);
    return plan_.settings().cache + "/jobs/" + digest(identity) + '/';
}

std::string Cache::digestOfCode(const std::string& folder) {
    const std::string& root = plan_.settings().code;
    const std::lock_guard lock(mutex_);
    // Without a code folder all names share one entry, the digest of the running program. An empty
    // string marks an entry that is yet to be worked out.
    std::string& known = codeDigests_[root.empty() ? "" : folder];
    if (!known.empty()) return known;
    if (root.empty()) return known = digestOfAnswer(readFile("/proc/self/exe"));
    const std::string prefix = root + '/' + folder + '/';
    std::string code;
    for (const std::string& file : listFiles(prefix))
        code += readFile(prefix + file).value_or("");
    return known = digest(code);
}

std::string Cache::currentDigest(const std::string& kind, const std::string& key) {
    {
        const std::lock_guard lock(mutex_);
        if (const auto known = inputDigests_.find({kind, key}); known != inputDigests_.end())
            return known->second;
    }
    // The lookup runs without the lock, so other jobs need not wait for it. Two threads may then
    // look up the same key, which costs only time.
    const std::string answer = digestOfAnswer(plan_.lookUp(kind, key));
    const std::lock_guard lock(mutex_);
    return inputDigests_[{kind, key}] = answer;
}

std::optional<Products> Cache::productsIfCurrent(const std::string& record) {
    std::istringstream lines(record);
    Products products;
    // std::quoted also reads a bare word, so digests and quoted places go through the same
    // extraction.
    for (std::string kind, key, value; lines >> kind >> std::quoted(key) >> std::quoted(value);) {
        if (kind == kOutput) {
            // A copy has no bytes of its own to look for.
            if (!value.starts_with(kCopyOf) && !std::filesystem::exists(pathOf(value))) return std::nullopt;
            products.files[key] = value;
        } else if (kind == kNeed) {
            products.needs[key] = value;
        } else if (currentDigest(kind, key) != value) {
            // A missing answer has a digest too, so a job that once found no file runs again when
            // that file appears.
            return std::nullopt;
        }
    }
    return products;
}

}  // namespace content
