#pragma once

#include <functional>
#include <string>

namespace engine {

/// `Error` means that something is wrong with the program or its content, and fails a test that does not
/// expect it. What the outside world may do on any day (a refused connection) is a `Warning`.
enum class LogLevel { Info, Warning, Error };

/// Hands a line to every sink. Any thread may log; without a sink the line goes nowhere.
void log(LogLevel level, const std::string& line);

[[gnu::format(printf, 1, 2)]] void logInfo(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void logWarning(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* pattern, ...);

/// Logs "Assert failed: <message>" and where it failed. Returns false, for `ENGINE_ASSERT`.
bool logFailedAssertion(const std::string& message, const char* file, const char* function, int line);

/// Receives the log for as long as it exists, one line at a time. It must not log itself.
class LogSink {
public:
    using Receiver = std::function<void(LogLevel, const std::string&)>;

    explicit LogSink(Receiver receiver);
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;
    ~LogSink();

private:
    Receiver receiver_;
};

namespace detail {
inline bool assertionResult(bool held) {
    return held;
}
}  // namespace detail

}  // namespace engine

/// Logs when the condition fails, and carries on. Yields the condition, so that the caller can back out.
#define ENGINE_ASSERT(condition, message)            \
    ::engine::detail::assertionResult((condition) || \
                                      ::engine::logFailedAssertion((message), __FILE__, __func__, __LINE__))
