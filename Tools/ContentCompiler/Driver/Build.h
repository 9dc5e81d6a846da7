#pragma once

#include <string>
#include <vector>

#include "Tools/ContentCompiler/Driver/Job.h"

namespace content {

struct BuildReport {
    std::vector<std::string> errors;  ///< "file:line: reason" each; with any, the package was left as it was
    int jobsRun = 0;                  ///< those that the cache could not answer
    int filesWritten = 0;
};

/// Runs the plan's outdated jobs in parallel and, when all succeed, brings the package up to date: changed
/// files are replaced, and those that an earlier build made and this one does not are removed.
BuildReport build(const Plan& plan);

}  // namespace content
