#include "Nginx.h"

#include <csignal>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/HttpServer.h"

namespace plimble {

namespace {

constexpr const char* kProgram = "/usr/sbin/nginx";

/// Everything that nginx writes goes under its prefix, so that any user may run it.
constexpr const char* kConfiguration = R"(
    daemon off; master_process off; pid nginx.pid; events {{}}
    http {{
        access_log off;
        client_body_temp_path temp; proxy_temp_path temp; fastcgi_temp_path temp;
        uwsgi_temp_path temp; scgi_temp_path temp;
        server {{ listen {}; root "{}"; }}
    }})";

/// "127.0.0.1:port", for a port that was free a moment ago.
std::string freeAddress() {
    const std::string url = HttpServer().url("/");
    const std::size_t start = url.find("//") + 2;
    return url.substr(start, url.find('/', start) - start);
}

}  // namespace

Nginx::Nginx(const std::string& root) {
    const std::string address = freeAddress();
    url_ = "http://" + address;
    const std::string configuration = folder_.write("nginx.conf", fmt::format(kConfiguration, address, root));
    const char* arguments[] = {kProgram, "-p",   folder_.path().c_str(), "-c", configuration.c_str(), "-e",
                               "stderr", nullptr};
    if (posix_spawn(&process_, kProgram, nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
        throw std::runtime_error("nginx is not installed");
    }
    // It writes this file once its port is open.
    while (!folder_.has("nginx.pid")) {
        if (waitpid(process_, nullptr, WNOHANG) != 0) throw std::runtime_error("nginx did not start");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

Nginx::~Nginx() {
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
}

}  // namespace plimble
