#pragma once

#include <string>

/// The blocking HTTP fetch with which the title asks where the game server is.
class GetIP {
public:
    static constexpr int kNoTimeout = -1;

    /// What arrived of the body within that many seconds; nothing for an HTTP error status.
    static std::string get(const std::string& url, int timeoutSeconds);
};
