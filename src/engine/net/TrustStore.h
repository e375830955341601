#pragma once

#include <string>

#include <curl/curl.h>

#include "engine/storage/Outcome.h"

namespace plimble {

/// The certificate authorities that a secure server's certificate must come from. Every request and download checks
/// that certificate, that it is in date, and that it names the host asked for; a server that fails is never heard.
class TrustStore {
public:
    /// The system's authorities alone.
    TrustStore() = default;

    /// The system's authorities, and also those of a PEM file. Fails, and trusts the system's alone, where the file
    /// cannot be read or holds no certificate. An empty path trusts the system's alone.
    Outcome trustAlso(const std::string& pemFile);

    void applyTo(CURL* handle) const;

private:
    /// The system's bundle followed by the extra authorities; empty when there are none.
    std::string bundle_;
};

}  // namespace plimble
