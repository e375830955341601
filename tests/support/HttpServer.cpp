/*
 * Listens on loopback with one thread that accepts and a further thread for each connection. A
 * connection reads one whole request, records it, looks up the reply by its exact path and sends
 * it, cut, stalled or slowed as the route asks. The mutex guards the routes and the recorded
 * requests, which the test's thread and the connections share. Destruction stops the accepting
 * first, then hangs up on the connections that are still open and joins their threads.
 */
#include "support/HttpServer.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace plimble {
namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";

// False when the client has closed its side or the read fails, which callers take as the end of
// the connection.
bool receiveMore(int client, std::string& text) {
    char buffer[4096];
    const ssize_t count = recv(client, buffer, sizeof buffer, 0);
    if (count > 0) text.append(buffer, count);
    return count > 0;
}

HttpServer::Received parseHead(const std::string& head) {
    HttpServer::Received request;
    std::istringstream lines(head);
    std::string name, value;
    // The third word is the protocol version, which is read only to get past it.
    lines >> request.method >> request.path >> value;
    // A value stops at the carriage return, and the next skip of white space eats the line feed.
    // The last header has no carriage return, since the head was cut off before it, and ends with
    // the text instead.
    while (std::getline(lines >> std::ws, name, ':') && std::getline(lines >> std::ws, value, '\r')) {
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        request.headers[name] = value;
    }
    return request;
}

std::optional<HttpServer::Received> receiveRequest(int client) {
    std::string text;
    while (text.find(kEndOfHead) == text.npos) {
        if (!receiveMore(client, text)) return std::nullopt;
    }
    const std::size_t headSize = text.find(kEndOfHead);
    HttpServer::Received request = parseHead(text.substr(0, headSize));
    // A read may bring the start of the body along with the head, so those bytes are kept and only
    // the rest is awaited.
    request.body = text.substr(headSize + kEndOfHead.size());
    const auto length = request.headers.find("content-length");
    while (length != request.headers.end() && request.body.size() < std::stoul(length->second)) {
        if (!receiveMore(client, request.body)) return std::nullopt;
    }
    return request;
}

bool sendAll(int client, std::string_view bytes) {
    // Without MSG_NOSIGNAL, a client that hangs up early would raise SIGPIPE and end the whole
    // test program.
    return send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

void sendReply(int client, const HttpServer::Reply& reply) {
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " Reply\r\nConnection: close\r\n";
    if (!reply.location.empty()) head += "Location: " + reply.location + "\r\n";
    // The length is that of the whole body even when less is sent, so a client can tell that a
    // reply was cut short.
    sendAll(client, head + "Content-Length: " + std::to_string(reply.body.size()) + std::string{kEndOfHead});

    // A cut wins over a stall when both are set. With 3000 bytes and a cut after 1500, pieces of
    // 1024 and 476 go out.
    const std::size_t sent = reply.cutAfter.value_or(reply.stallAfter.value_or(reply.body.size()));
    const std::string_view body = std::string_view(reply.body).substr(0, sent);
    for (std::size_t at = 0; at < body.size() && sendAll(client, body.substr(at, 1024)); at += 1024) {
        std::this_thread::sleep_for(reply.pausePerKilobyte);
    }
    // Reading keeps the connection open in silence until the client closes it or the server shuts
    // down.
    for (std::string ignored; reply.stallAfter && receiveMore(client, ignored);) continue;
}

}  // namespace

HttpServer::HttpServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The address names port 0, for which the system picks a free one, and getsockname tells
    // which.
    if (bind(listener_, generic, size) || listen(listener_, SOMAXCONN) || getsockname(listener_, generic, &size)) {
        throw std::runtime_error("cannot listen on loopback");
    }
    port_ = ntohs(address.sin_port);
    // The thread starts last, when the listener and the port are ready for it.
    acceptor_ = std::thread([this] { acceptAll(); });
}

HttpServer::~HttpServer() {
    // This wakes the thread that waits in accept4, whose failure ends its loop. The descriptor is
    // closed only after the join, so its number cannot be reused while the thread still holds it.
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    close(listener_);
}

std::string HttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void HttpServer::route(const std::string& path, Reply reply) {
    const std::scoped_lock lock(mutex_);
    routes_[path] = std::move(reply);
}

std::vector<HttpServer::Received> HttpServer::requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
}

std::vector<HttpServer::Received> HttpServer::takeRequests() {
    const std::scoped_lock lock(mutex_);
    // Only the mark moves on, so requests() still gives the full list.
    std::vector<Received> fresh(requests_.begin() + static_cast<std::ptrdiff_t>(taken_), requests_.end());
    taken_ = requests_.size();
    return fresh;
}

std::vector<std::string> HttpServer::requestedPaths() const {
    std::vector<std::string> paths;
    for (const Received& request : requests()) paths.push_back(request.path);
    return paths;
}

void HttpServer::acceptAll() {
    // When the loop ends, destroying these threads asks each to stop and joins it.
    std::vector<std::jthread> connections;
    for (int client = 0; (client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        connections.emplace_back([this, client](const std::stop_token& stop) {
            serve(client, stop);
            close(client);
        });
    }
}

void HttpServer::serve(int client, const std::stop_token& stop) {
    // A stop unblocks a pending read or send by shutting the socket down. The callback is gone
    // once serve returns, before the caller closes the descriptor.
    const std::stop_callback hangUp(stop, [client] { shutdown(client, SHUT_RDWR); });
    const auto request = receiveRequest(client);
    if (!request) return;

    std::unique_lock lock(mutex_);
    requests_.push_back(*request);
    const auto found = routes_.find(request->path);
    // A copy, so that a slow reply neither holds the lock nor changes when the route is replaced.
    const Reply reply = found == routes_.end() ? Reply{.status = 404, .body = "Not found"} : found->second;
    lock.unlock();
    sendReply(client, reply);
}

}  // namespace plimble
