#pragma once

#include <string>

namespace bench {

/// The body of the child that measures the local server's requests about other players, on a server with
/// the benchmark's player alone and on one with a crowd beside it. Reports for each kind of request the
/// median milliseconds of a round trip on loopback with one player ("server_<kind>_ms_one"), with the crowd
/// ("server_<kind>_ms_crowd") and the second over the first ("server_<kind>_crowd_vs_one"); then the
/// crowd's size and how many of a burst of quick starts on one connection were given accounts.
int measureServer(bool isShort);

/// The body of the child that fills an empty server folder with the benchmark's player and a crowd.
int prepareCrowd(const std::string& serverFolder, int players);

}  // namespace bench
