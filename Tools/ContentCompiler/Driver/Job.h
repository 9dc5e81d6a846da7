#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Tools/ContentCompiler/Driver/SourceError.h"

namespace content {

/// What the command line asks for.
struct Settings {
    std::string source;  ///< the content folder
    std::string output;  ///< the package folder
    std::string cache;   ///< results of earlier jobs; several builds may share it
    std::string code;    ///< the compiler's own sources, see Job::code; empty: the program file stands in
    std::string language = "en";  ///< "en" or "th"
    std::string version = "1.0.0";
    unsigned threads = 0;  ///< 0: one for each core
};

class JobContext;

/// One unit of work: it reads sources and writes files of the package, both through its context.
///
/// The driver notes what a job has read and runs it again only when some of that has changed, so the result
/// must follow from the job's name and those reads alone. Jobs run in parallel and report mistakes by
/// throwing SourceError.
struct Job {
    std::string name;               ///< unique; normally the path of the main source
    std::vector<std::string> code;  ///< the compiler's folders whose code shapes the result, such as "Sound"
    std::function<void(JobContext&)> run;
};

/// Answers one kind of question about the sources; nothing when the key is unknown. Called from any thread.
using Lookup = std::function<std::optional<std::string>(const std::string& key)>;

/// The jobs of one build. Making it should be cheap: list sources here and read them in the jobs.
class Plan {
public:
    explicit Plan(Settings settings);
    Plan(const Plan&) = delete;
    Plan& operator=(const Plan&) = delete;

    const Settings& settings() const { return settings_; }

    /// The sources at any depth below a folder whose names end as given; sorted, relative to the content
    /// folder.
    std::vector<std::string> list(const std::string& folder, const std::string& ending = "") const;

    void add(Job job) { jobs_.push_back(std::move(job)); }
    const std::vector<Job>& jobs() const { return jobs_; }

    /// Lets jobs depend on one answer (a single text, say) in place of the whole files behind it.
    void addLookup(const std::string& kind, Lookup lookup) { lookups_[kind] = std::move(lookup); }
    std::optional<std::string> lookUp(const std::string& kind, const std::string& key) const;

private:
    /// Each source is read once, so all jobs see the same bytes even while someone is editing.
    std::optional<std::string> source(const std::string& path) const;

    Settings settings_;
    std::vector<std::string> files_;
    std::vector<Job> jobs_;
    std::map<std::string, Lookup> lookups_;
    mutable std::mutex mutex_;
    mutable std::map<std::string, std::optional<std::string>> sources_;
};

/// A running job's view of the sources and of the package.
class JobContext {
public:
    /// Digests of the answers that the job got, by kind and key.
    using Inputs = std::map<std::pair<std::string, std::string>, std::string>;
    /// The places in the sources that ask for files of the package, by those files.
    using Needs = std::map<std::string, std::string>;

    explicit JobContext(const Plan& plan) : plan_(plan) {}

    /// A source, by its path in the content folder. `from` is blamed when there is none.
    std::string read(const std::string& path, const SourceLocation& from = {});
    std::optional<std::string> tryRead(const std::string& path) { return lookUp("file", path); }

    /// As Plan::list; the job runs again when the answer changes.
    std::vector<std::string> list(const std::string& folder, const std::string& ending = "");

    std::string language() { return lookUp("setting", "language").value_or(""); }
    std::string version() { return lookUp("setting", "version").value_or(""); }
    std::optional<std::string> lookUp(const std::string& kind, const std::string& key);

    /// Adds a file to the package. Nothing reaches the disk until every job has succeeded.
    void write(const std::string& path, std::string bytes);

    /// Fails the build, blaming `where`, unless some job writes that file of the package.
    void need(const std::string& path, const SourceLocation& where) {
        needs_.try_emplace(path, where.text());
    }

    /// Has a file that some job must write appear at a second path too.
    void copy(const std::string& from, const std::string& to, const SourceLocation& where) {
        need(from, where);
        copies_[to] = from;
    }

    const Inputs& inputs() const { return inputs_; }
    const std::map<std::string, std::string>& outputs() const { return outputs_; }
    const std::map<std::string, std::string>& copies() const { return copies_; }
    const Needs& needs() const { return needs_; }

private:
    const Plan& plan_;
    Inputs inputs_;
    std::map<std::string, std::string> outputs_;
    std::map<std::string, std::string> copies_;
    Needs needs_;
};

/// The digest under which an answer is remembered; a missing answer has one too.
std::string digestOfAnswer(const std::optional<std::string>& answer);

}  // namespace content
