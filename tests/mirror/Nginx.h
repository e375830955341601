#pragma once

#include <optional>
#include <string>

#include "CertificateAuthority.h"
#include "desktop/Process.h"
#include "support/TempFolder.h"

namespace plimble {

/// A real nginx that serves a folder on a free loopback port for as long as the object lives, over HTTPS when it is
/// given a certificate.
class Nginx {
public:
    /// Returns once it listens. Throws if it does not start.
    explicit Nginx(const std::string& root, const std::optional<ServerCertificate>& certificate = {});

    /// Without a slash at its end.
    std::string url() const { return (secure_ ? "https://" : "http://") + address_; }

private:
    TempFolder folder_;
    std::string address_;
    bool secure_;
    Process process_;
};

}  // namespace plimble
