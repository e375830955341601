#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

namespace plimble {

/// A real HTTP server on a free loopback port. What has no route is a 404.
///
///     server.route("/data/packs/flow.zip", {.body = zip, .cutAfter = 100});
class HttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string location;
        std::optional<std::size_t> cutAfter;    ///< Closes the connection after so many bytes of the body.
        std::optional<std::size_t> stallAfter;  ///< Falls silent there, until the client gives up.
        std::chrono::milliseconds pausePerKilobyte{};
    };

    struct Received {
        std::string method;
        std::string path;                            ///< With its query.
        std::map<std::string, std::string> headers;  ///< By lower-case name.
        std::string body;
    };

    HttpServer();
    ~HttpServer();

    /// The address of a path that begins with "/".
    std::string url(const std::string& path) const;
    /// Replaces an earlier route.
    void route(const std::string& path, Reply reply);

    std::vector<Received> requests() const;
    /// What has come since the last call.
    std::vector<Received> takeRequests();
    std::vector<std::string> requestedPaths() const;

private:
    void acceptAll();
    void serve(int client, const std::stop_token& stop);

    int listener_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, Reply> routes_;
    std::vector<Received> requests_;
    std::size_t taken_ = 0;
    std::thread acceptor_;
};

/// Matches a request for the path, with its query.
inline auto requestTo(const std::string& path) { return testing::Field(&HttpServer::Received::path, path); }

}  // namespace plimble
