#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace bench {

/// What one run of a child process measured.
struct ChildRun {
    std::map<std::string, double> figures;
    /// The most memory that the child ever held, in MiB, the Java machine and the GL driver included.
    double peakMebibytes = 0;
    bool succeeded = false;
};

/// The steady clock, which every process on the machine reads alike.
std::int64_t steadyNanoseconds();
/// The calling thread's own processor time, which does not grow while other work holds the processor.
std::int64_t threadNanoseconds();
double millisecondsSince(std::int64_t steadyNanoseconds);

/// Runs this program again with the arguments, followed by "--report-to" with the descriptor for the figures
/// and "--started-at" with the moment it is started.
/// Each process is measured alone, so that one's libraries and caches never count for another.
ChildRun runChild(const std::vector<std::string>& arguments);

/// In a child: `report` writes there from now on, and not to standard output.
void reportTo(int descriptor);
/// In a child: hands a figure to the parent.
void report(const std::string& name, double value);

}  // namespace bench
