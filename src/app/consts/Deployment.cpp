/*
 * Decodes the compiled-in settings and fills or replaces their server addresses, either only where
 * one is empty or all at once.
 */
#include "app/consts/Deployment.h"

#include "BuildSettings.h"
#include "app/json/Fields.h"

namespace plimble {
namespace {

constexpr const char* kEventsPath = "/prod/events";

/// The scheme and host of an address.
std::string originOf(const std::string& url) {
    // The search for the path starts after "://", or it would stop at the scheme's own slashes.
    // Without a scheme the result is empty; without a path it is the whole address.
    const auto scheme = url.find("://");
    return url.substr(0, scheme == std::string::npos ? 0 : url.find('/', scheme + 3));
}

}  // namespace

Deployment Deployment::ofThisBuild() { return decoded<Deployment>(Json::parse(kBuildSettings)); }

void Deployment::defaultServersTo(const std::string& base) {
    if (remoteBasePath.empty()) remoteBasePath = base;
    if (remoteDailyServers.empty()) remoteDailyServers = {base};
    if (remotePackServers.empty()) remotePackServers = {base};
}

void Deployment::useServer(const std::string& base) {
    remoteBasePath = base;
    remoteDailyServers = remotePackServers = {base};
    eventsURL = originOf(base) + kEventsPath;
}

}  // namespace plimble
