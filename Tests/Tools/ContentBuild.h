/*
 * Gives a test its own source, package and cache folders, writes sources there and runs the jobs
 * that the caller plans.
 */
#pragma once

#include <map>
#include <optional>
#include <string>

#include "Tools/ContentCompiler/Driver/Build.h"
#include "Tools/ContentCompiler/Driver/Files.h"

namespace content {

/// A content folder of a test's own, with its package and cache.
class ContentBuild {
public:
    using Sources = std::map<std::string, std::string>;

    explicit ContentBuild(const Sources& sources = {}) {
        settings.source = folder_.path() + "/source";
        settings.output = folder_.path() + "/package";
        settings.cache = folder_.path() + "/cache";
        for (const auto& [name, text] : sources)
            write(name, text);
    }

    void write(const std::string& name, const std::string& text) const {
        writeFile(settings.source + '/' + name, text);
    }

    // Each run starts from a fresh plan and the present settings, so what passes between runs goes
    // through the folders.
    BuildReport run(const std::function<void(Plan&)>& addJobs) const {
        Plan plan(settings);
        addJobs(plan);
        return build(plan);
    }

    std::optional<std::string> output(const std::string& name) const {
        return readFile(settings.output + '/' + name);
    }

    // Open to change between runs: tests redirect the output, share a cache or switch the language
    // here.
    Settings settings;

private:
    TemporaryFolder folder_;
};

}  // namespace content
