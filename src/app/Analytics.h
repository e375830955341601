#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/Events.h"
#include "app/json/Scalar.h"

namespace plimble {

class App;

/// What an event says beyond its name: `{{"pack", name}}`.
using EventPayload = std::map<std::string, Scalar>;

/// What the app's own server has to say about the events service.
struct AnalyticsSettings {
    std::optional<std::string> URL, key;  ///< An absent one keeps what is in force.
    std::optional<Scalar> experimentName, experimentValue, variation;
};

/// Where the app's events go. Start-up installs the client that sends them; until then they go nowhere.
class Analytics {
public:
    virtual ~Analytics() = default;

    static void install(App& app, std::unique_ptr<Analytics> client);

    /// One of `Events`. There is no result, and no report of a failure.
    void logEvent(std::string_view name, const EventPayload& payload = {}) { send(name, payload); }
    /// With the running experiment's name and value.
    virtual void logExperimentEvent(std::string_view /*name*/, EventPayload /*payload*/) {}
    /// Opens a session, after reporting the install if the user has no id yet.
    virtual void init() {}
    virtual void updateFromAppServer(const AnalyticsSettings& /*settings*/) {}

private:
    virtual void send(std::string_view /*name*/, const EventPayload& /*payload*/) {}
};

}  // namespace plimble
