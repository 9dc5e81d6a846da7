#pragma once

#include <stdexcept>

namespace localserver {

/// Something that keeps the server from starting or from saving. The text is one line for the user.
class ServerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace localserver
