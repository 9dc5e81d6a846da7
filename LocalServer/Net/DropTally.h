#pragma once

#include <map>
#include <string>

namespace localserver {

/// Counts the connections that a server has dropped, by reason, and logs one line for each reason when asked.
///
/// A flood would otherwise write a line to the log for every one of its connections.
class DropTally {
public:
    /// `why` completes "Dropped N connection(s) that ...".
    void count(const std::string& why) { ++counts_[why]; }
    /// Logs what has been counted since the last report.
    void report();

private:
    std::map<std::string, int> counts_;
};

}  // namespace localserver
