/*
 * Reads one line into an address, and gives nothing if a field is missing or the port is out of
 * range.
 */
#include "FrontEnd/Title/ServerAddress.h"

#include <sstream>

std::optional<ServerAddress> ServerAddress::parse(const std::string& line) {
    constexpr int kHighestPort = 65535;
    ServerAddress address;
    char firstComma = 0;
    char secondComma = 0;
    std::istringstream fields(line);
    // Without a colon the host swallows the whole line, and reading the port then fails.
    std::getline(fields >> std::ws, address.host, ':');
    fields >> address.port >> firstComma >> address.loginChoice >> secondComma >> address.spare;

    // "host:9000,1,0" passes, while "host:9000;1,0" reads its numbers but fails on the separator.
    // Text after the last number is ignored.
    const bool hasAllFields = fields && firstComma == ',' && secondComma == ',';
    const bool hasHost = !address.host.empty() && address.host.find_first_of(", \t\r\n") == std::string::npos;
    if (!hasAllFields || !hasHost || address.port < 1 || address.port > kHighestPort) return std::nullopt;
    return address;
}
