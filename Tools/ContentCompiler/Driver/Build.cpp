/*
 * Runs the plan's jobs on several threads, merges what they made into one table from paths to
 * digests, and brings the package in line with it. Jobs do not write to the package themselves:
 * their products go to the cache, and install() copies from there. build() returns at the first
 * stage that finds errors, so install() starts only with a complete table. An index file beside
 * the package records what was installed and lets the next build skip unchanged files.
 */
#include "Tools/ContentCompiler/Driver/Build.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <iomanip>
#include <sstream>
#include <thread>

#include "Tools/ContentCompiler/Driver/Cache.h"
#include "Tools/ContentCompiler/Driver/Files.h"

namespace content {

namespace fs = std::filesystem;

namespace {

struct JobResult {
    Products products;
    std::string error;
    bool ran = false;
};

JobResult resultOf(const Job& job, const Plan& plan, Cache& cache) {
    // Failures become results, because an exception that left a worker thread would end the
    // program. Errors that are not SourceErrors get the job's name in front, to show where they
    // arose.
    try {
        if (auto products = cache.find(job)) return {std::move(*products), "", false};
        JobContext context(plan);
        job.run(context);
        return {cache.store(job, context), "", true};
    } catch (const SourceError& error) {
        return {{}, error.what(), true};
    } catch (const std::exception& error) {
        return {{}, job.name + ": " + error.what(), true};
    }
}

std::vector<JobResult> runJobs(const Plan& plan, Cache& cache) {
    const std::vector<Job>& jobs = plan.jobs();
    const unsigned asked = plan.settings().threads;
    // hardware_concurrency() may return 0 when the number is not known, hence the minimum of one.
    const unsigned threads = asked > 0 ? asked : std::max(1U, std::thread::hardware_concurrency());
    std::vector<JobResult> results(jobs.size());
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < threads; ++i) {
        workers.emplace_back([&] {
            // The shared counter hands each index to one worker, and the results already have
            // their full size, so workers write to separate slots without a lock.
            for (std::size_t job = next++; job < jobs.size(); job = next++)
                results[job] = resultOf(jobs[job], plan, cache);
        });
    }
    // Destroying the jthreads joins them, so all results are filled in before they are returned.
    workers.clear();
    return results;
}

/// The list of what the last build installed lies beside the package, so that it is not shipped with it.
std::string indexPath(const Settings& settings) {
    // The added empty name makes "out" and "out/" alike, so both lead to the same index: for
    // /work/out it is /work/.out.index.
    const fs::path package = (fs::absolute(settings.output) / "").lexically_normal().parent_path();
    return (package.parent_path() / ("." + package.filename().string() + ".index")).string();
}

FileDigests readIndex(const Settings& settings) {
    // Without an index the table is empty, and install() then writes every wanted file.
    std::istringstream lines(readFile(indexPath(settings)).value_or(""));
    FileDigests files;
    for (std::string path, value; lines >> std::quoted(path) >> value;)
        files[path] = value;
    return files;
}

void writeIndex(const Settings& settings, const FileDigests& files) {
    std::ostringstream lines;
    for (const auto& [path, value] : files)
        lines << std::quoted(path) << ' ' << value << '\n';
    writeFile(indexPath(settings), lines.str());
}

int install(const FileDigests& wanted, const Settings& settings, const Cache& cache) {
    const fs::path package = settings.output;
    FileDigests installed = readIndex(settings);
    std::vector<std::string> outdated;
    for (const auto& [path, value] : wanted) {
        if (installed[path] == value && fs::exists(package / path)) continue;
        outdated.push_back(path);
        installed[path] = "unknown";
    }
    // By now installed holds every wanted path, so a larger size means leftovers from an earlier
    // build. With a and b wanted and a and c installed, it holds a, b and c.
    if (outdated.empty() && installed.size() == wanted.size()) return 0;

    // Should the build be interrupted, the next one must not trust the files that were about to change.
    writeIndex(settings, installed);
    for (const auto& entry : installed) {
        if (!wanted.contains(entry.first)) fs::remove(package / entry.first);
    }
    for (const std::string& path : outdated) {
        const auto bytes = readFile(cache.pathOf(wanted.at(path)));
        if (!bytes) throw std::runtime_error("the cache has lost " + path);
        writeFile(package / path, *bytes);
    }
    writeIndex(settings, wanted);
    // Removed files are not counted, so a build that only removes some reports 0.
    return static_cast<int>(outdated.size());
}

}  // namespace

BuildReport build(const Plan& plan) {
    Cache cache(plan);
    const std::vector<JobResult> results = runJobs(plan, cache);

    BuildReport report;
    FileDigests wanted;
    std::map<std::string, std::string> makers;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const JobResult& result = results[i];
        const std::string& name = plan.jobs()[i].name;
        report.jobsRun += result.ran ? 1 : 0;
        // A mistake in a shared source fails many jobs in the same words.
        if (!result.error.empty() && std::ranges::count(report.errors, result.error) == 0)
            report.errors.push_back(result.error);
        for (const auto& [path, value] : result.products.files) {
            // Two jobs may make the same path as long as the values agree; the first one is
            // remembered for the message.
            const auto [file, isNew] = wanted.try_emplace(path, value);
            if (isNew) makers[path] = name;
            if (file->second != value)
                report.errors.push_back(
                    SourceError(name, 0, path + " is also made by " + makers[path]).what());
        }
    }
    if (!report.errors.empty()) return report;

    // Needs are checked only after all jobs succeeded, as the products of a failed job would be
    // reported as missing too.
    for (const JobResult& result : results) {
        for (const auto& [path, where] : result.products.needs) {
            if (!wanted.contains(path))
                report.errors.emplace_back(SourceError(where, 0, "nothing makes " + path).what());
        }
    }
    if (!report.errors.empty()) return report;

    for (auto& [path, value] : wanted) {
        // After the one-character marker such a value names another path, whose digest replaces
        // it. This must precede install(), which finds files in the cache by digest; at() throws
        // if no job made that path.
        if (value.starts_with(kCopyOf)) value = wanted.at(value.substr(1));
    }
    report.filesWritten = install(wanted, plan.settings(), cache);
    return report;
}

}  // namespace content
