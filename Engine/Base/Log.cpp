/*
 * Formats each line and hands it, on the calling thread, to the receiver of every living
 * `LogSink`, in the order they registered. One mutex guards the list, and with no sink a line is
 * dropped.
 */
#include "Engine/Base/Log.h"

#include <mutex>
#include <vector>

#include "Engine/Base/Format.h"

namespace engine {
namespace {

struct Sinks {
    std::mutex mutex;
    std::vector<const LogSink::Receiver*> receivers;
};

Sinks& sinks() {
    static auto* const instance = new Sinks;  // outlives everything that may log
    return *instance;
}

}  // namespace

void log(LogLevel level, const std::string& line) {
    // Held while the receivers run, so a receiver must not log or create or destroy a sink itself:
    // the mutex is not recursive.
    const std::lock_guard lock(sinks().mutex);
    for (const auto* receiver : sinks().receivers)
        (*receiver)(level, line);
}

void logInfo(const char* pattern, ...) {
    va_list values;
    va_start(values, pattern);
    log(LogLevel::Info, formatList(pattern, values));
    va_end(values);
}

void logWarning(const char* pattern, ...) {
    va_list values;
    va_start(values, pattern);
    log(LogLevel::Warning, formatList(pattern, values));
    va_end(values);
}

void logError(const char* pattern, ...) {
    va_list values;
    va_start(values, pattern);
    log(LogLevel::Error, formatList(pattern, values));
    va_end(values);
}

bool logFailedAssertion(const std::string& message, const char* file, const char* function, int line) {
    logError("Assert failed: %s (%s function:%s line:%d)", message.c_str(), file, function, line);
    return false;
}

LogSink::LogSink(Receiver receiver) : receiver_(std::move(receiver)) {
    const std::lock_guard lock(sinks().mutex);
    // The list keeps the member's address, so the sink must stay in place until its destructor
    // takes it out.
    sinks().receivers.push_back(&receiver_);
}

LogSink::~LogSink() {
    // Waits for a line being delivered on another thread, so no receiver is called after its sink
    // has gone.
    const std::lock_guard lock(sinks().mutex);
    std::erase(sinks().receivers, &receiver_);
}

}  // namespace engine
