#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "Tools/ContentCompiler/Driver/Job.h"

namespace content {

/// Digests of files, by their paths in the package.
using FileDigests = std::map<std::string, std::string>;

/// In place of a digest, this sign and a path stand for a copy of that file of the package.
inline constexpr char kCopyOf = '@';

/// What one run of a job has made, and what it needs others to make.
struct Products {
    FileDigests files;
    JobContext::Needs needs;
};

/// Remembers what jobs made from which inputs.
///
/// Everything is filed under digests of contents and written in one step, so builds of different checkouts
/// can share a folder at the same time. The folder may be deleted whenever no build is running.
class Cache {
public:
    explicit Cache(const Plan& plan) : plan_(plan) {}

    /// The files of an earlier run of the job whose inputs all still hold.
    std::optional<Products> find(const Job& job);
    Products store(const Job& job, const JobContext& finished);

    /// Where the bytes with this digest are kept.
    std::string pathOf(const std::string& fileDigest) const;

private:
    std::string folderOfRuns(const Job& job);
    std::string digestOfCode(const std::string& folder);
    std::string currentDigest(const std::string& kind, const std::string& key);
    std::optional<Products> productsIfCurrent(const std::string& record);

    const Plan& plan_;
    std::mutex mutex_;
    std::map<std::string, std::string> codeDigests_;
    JobContext::Inputs inputDigests_;
};

}  // namespace content
