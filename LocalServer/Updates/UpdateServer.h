#pragma once

#include <map>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace localserver {

struct UpdatePackage;

/// The update server, on the loopback interface and on threads of its own.
///
/// Its few files are all in memory, so no request ever reaches the file system.
class UpdateServer {
public:
    /// Port 0 picks a free one. Throws `ServerError` when the port is taken.
    UpdateServer(int port, const std::string& gameVersion, const UpdatePackage& package, int gamePort);
    ~UpdateServer();

    int port() const { return port_; }
    /// What the game takes as its update address.
    std::string address() const;

private:
    std::map<std::string, std::string> files_;
    std::unique_ptr<httplib::Server> server_;
    int port_;
    std::thread thread_;
};

}  // namespace localserver
