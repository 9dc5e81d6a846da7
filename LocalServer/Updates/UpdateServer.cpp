#include "LocalServer/Updates/UpdateServer.h"

#include <httplib.h>

#include "LocalServer/ServerError.h"
#include "LocalServer/Updates/UpdatePackage.h"

namespace localserver {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kRoot = "/DerivEzudud";
constexpr std::size_t kThreads = 2;
constexpr std::size_t kLargestBody = 1024;
constexpr int kNotFound = 404;

std::map<std::string, std::string> layOut(const std::string& gameVersion, const UpdatePackage& package,
                                          int gamePort) {
    const std::string base = std::string(kRoot) + "/" + gameVersion + "/";
    std::map<std::string, std::string> files{
        // The first 0 keeps the publisher's web log-in out of the log-in chooser.
        {base + "ip_data_android.txt", std::string(kHost) + ":" + std::to_string(gamePort) + ",0,0"},
        {base + "version_game", gameVersion + "\n"},
        {base + "version_data", package.dataVersion + "\n"},
    };
    // The language is chosen when the content is built, so all three packages are the same.
    for (const char* language : {"package_tw/", "package_th/", "package_en/"}) {
        const std::string folder = base + language;
        files[folder + "folder_data"] = "update\n";
        const std::string update = folder + "update/";
        // The game asks for the folder itself to learn that it exists.
        files[folder + "update"] = files[update] = "";
        for (const auto& [name, content] : package.files)
            files[update + name] = content;
    }
    return files;
}

/// The library's default would let two servers share a port.
void reuseAddressOnly(socket_t socket) {
    const int on = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

UpdateServer::UpdateServer(int port, const std::string& gameVersion, const UpdatePackage& package,
                           int gamePort)
    : files_(layOut(gameVersion, package, gamePort)),
      server_(std::make_unique<httplib::Server>()),
      port_(port) {
    server_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    server_->set_socket_options(reuseAddressOnly);
    server_->set_keep_alive_max_count(1);
    server_->set_payload_max_length(kLargestBody);
    server_->set_tcp_nodelay(true);
    server_->Get(".{0,256}", [this](const httplib::Request& request, httplib::Response& response) {
        if (const auto file = files_.find(request.path); file != files_.end())
            response.set_content(file->second, "application/octet-stream");
        else
            response.status = kNotFound;
    });

    if (port == 0) port_ = server_->bind_to_any_port(kHost);
    if (port_ < 0 || (port != 0 && !server_->bind_to_port(kHost, port)))
        throw ServerError("cannot listen on port " + std::to_string(port) + "; it may be taken");

    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop that came before this would be lost.
    while (!server_->is_running())
        std::this_thread::yield();
}

UpdateServer::~UpdateServer() {
    server_->stop();
    thread_.join();
}

std::string UpdateServer::address() const {
    return "http://" + std::string(kHost) + ":" + std::to_string(port_) + kRoot;
}

}  // namespace localserver
