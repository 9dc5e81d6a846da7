#pragma once

#include <optional>
#include <string>

/// The one line of the update server's address file: `host:port,login choice,spare`.
struct ServerAddress {
    std::string host;
    int port = 0;
    int loginChoice = 0;  ///< not 0: the log-in offers the publisher's web log-in
    int spare = 0;

    /// Nothing for an empty or malformed line.
    static std::optional<ServerAddress> parse(const std::string& line);
};
