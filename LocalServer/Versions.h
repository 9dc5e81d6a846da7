#pragma once

#include <string>

namespace localserver {

/// What a client must have installed to be served.
struct Versions {
    std::string game;
    std::string data;
};

}  // namespace localserver
