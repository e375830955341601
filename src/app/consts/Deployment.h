#pragma once

#include <string>
#include <vector>

namespace plimble {

/// What differs between one publisher's build and another's. settings.jsonc, at the top of the project, holds and
/// explains each value.
struct Deployment {
    std::string bundleID;
    std::string appleStoreId;
    std::string affiliateToken;
    std::string providerToken;
    std::string supportMail;
    std::string privacyPolicyURL;
    std::string termsURL;

    std::string remoteBasePath;
    std::vector<std::string> remoteDailyServers;
    std::vector<std::string> remotePackServers;

    std::string eventsURL;
    std::string eventsKey;  ///< A secret: never shown or logged.

    std::string extraCAFile;  ///< Certificate authorities trusted beside the system's; empty for the system's alone.

    /// The settings that were compiled in.
    static Deployment ofThisBuild();

    /// Gives every data server that has no address this one.
    void defaultServersTo(const std::string& base);
    /// Has one base address, which ends in "/data/", stand for every server.
    void useServer(const std::string& base);

    static void fields(auto& self, auto&& field) {
        field("bundleID", self.bundleID);
        field("appleStoreId", self.appleStoreId);
        field("affiliateToken", self.affiliateToken);
        field("providerToken", self.providerToken);
        field("supportMail", self.supportMail);
        field("privacyPolicyURL", self.privacyPolicyURL);
        field("termsURL", self.termsURL);
        field("remoteBasePath", self.remoteBasePath);
        field("remoteDailyServers", self.remoteDailyServers);
        field("remotePackServers", self.remotePackServers);
        field("eventsURL", self.eventsURL);
        field("eventsKey", self.eventsKey);
        field("extraCAFile", self.extraCAFile);
    }
};

}  // namespace plimble
