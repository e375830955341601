#pragma once

#include <functional>

#include "app/Analytics.h"

namespace plimble {

class Json;
struct Response;

/// Posts each event to the events service at once, as one JSON request, and then forgets it: there is no queue and no
/// retry. Nothing is formed or sent unless `isAnalyticsAllowed` and `allowExternalConnections` are both set and the
/// build has an address. Start-up installs it as the app's `Analytics`.
class AnalyticsClient final : public Analytics {
public:
    explicit AnalyticsClient(App& app);

    void logExperimentEvent(std::string_view name, EventPayload payload) override;
    void init() override;
    void updateFromAppServer(const AnalyticsSettings& settings) override;

    /// Reports the install, keeps the ids that the service answers with, and then opens the session.
    void logInstall(const std::optional<std::string>& source = {}, const std::optional<std::string>& campaign = {});

private:
    using OnReply = std::function<void(const Response&)>;

    void send(std::string_view name, const EventPayload& payload) override { post("", name, payload); }
    void post(const char* suffix, std::string_view name, const EventPayload& payload, OnReply onReply = {});
    void takeIdentity(const Response& reply);
    Json commonKeys() const;
    Json deviceProfile() const;
    Json appProfile() const;

    App& app_;
    std::string url_;
    std::string key_;  ///< A secret: it goes into the request's header and nowhere else.
    std::string country_;
    std::optional<Scalar> experimentName_, experimentValue_, variation_;
};

}  // namespace plimble
