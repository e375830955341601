#pragma once

#include <string>

#include "support/TempFolder.h"

namespace plimble {

/// A server's certificate and its key, as PEM files.
struct ServerCertificate {
    std::string certificate, key;
};

/// A certificate authority of its own, made with the openssl program, which issues certificates for test servers.
/// Throws if openssl fails.
class CertificateAuthority {
public:
    CertificateAuthority();

    /// Its own certificate, the file that a client is told to trust.
    std::string certificate() const { return folder_ / "authority.pem"; }

    /// For one address or host name, valid from now for two days, or expired long ago.
    ServerCertificate issue(const std::string& host, bool expired = false);

private:
    TempFolder folder_;
    int issued_ = 0;
};

}  // namespace plimble
