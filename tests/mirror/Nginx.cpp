#include "Nginx.h"

#include <stdexcept>

#include <fmt/format.h>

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

std::string listening(const std::string& address, const std::optional<ServerCertificate>& certificate) {
    if (!certificate) return address;
    return fmt::format(R"({} ssl; ssl_certificate "{}"; ssl_certificate_key "{}")", address, certificate->certificate,
                       certificate->key);
}

}  // namespace

Nginx::Nginx(const std::string& root, const std::optional<ServerCertificate>& certificate)
    : address_(freeAddress()),
      secure_(certificate.has_value()),
      process_({kProgram, "-p", folder_.path(), "-e", "stderr", "-c",
                folder_.write("nginx.conf", fmt::format(kConfiguration, listening(address_, certificate), root))}) {
    // It writes this file once its port is open.
    if (!eventually([this] { return folder_.has("nginx.pid"); }))
        throw std::runtime_error("nginx did not start: " + process_.output());
}

}  // namespace plimble
