#include "engine/net/TrustStore.h"

#include <fstream>
#include <memory>
#include <sstream>

namespace plimble {
namespace {

constexpr const char* kCertificateMark = "-----BEGIN CERTIFICATE-----";

/// Empty when the file cannot be read.
std::string contentsOf(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return file ? std::move(contents).str() : std::string{};
}

/// The bundle that the library trusts when it is told nothing; empty where it has none.
std::string systemBundle() {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    char* path = nullptr;
    curl_easy_getinfo(handle.get(), CURLINFO_CAINFO, &path);
    return path ? contentsOf(path) : std::string{};
}

}  // namespace

Outcome TrustStore::trustAlso(const std::string& pemFile) {
    bundle_.clear();
    if (pemFile.empty()) return Outcome::success();
    const std::string extra = contentsOf(pemFile.c_str());
    if (extra.find(kCertificateMark) == std::string::npos) {
        return Outcome::failure("No certificate can be read from " + pemFile);
    }
    // Given a bundle of its own, the library reads no other, so the system's goes first.
    bundle_ = systemBundle() + "\n" + extra;
    return Outcome::success();
}

void TrustStore::applyTo(CURL* handle) const {
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (bundle_.empty()) return;
    curl_blob blob{.data = const_cast<char*>(bundle_.data()), .len = bundle_.size(), .flags = CURL_BLOB_COPY};
    curl_easy_setopt(handle, CURLOPT_CAINFO_BLOB, &blob);
}

}  // namespace plimble
