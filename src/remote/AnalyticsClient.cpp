/*
 * Turns events into JSON requests for the events service. The public calls end in post, which
 * checks the permissions, lays the event's payload over the common user, device and app keys, and
 * hands the request to the network. init chooses between opening a session and reporting an
 * install first, in which case the reply supplies the user ids. Settings that arrive later through
 * updateFromAppServer change the address, key, experiment and variation for the events after them.
 */
#include "remote/AnalyticsClient.h"

#include <array>
#include <cctype>
#include <ctime>

#include "app/App.h"
#include "app/consts/Consts.h"
#include "app/json/Fields.h"
#include "app/saves/User.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/motion/Clock.h"
#include "engine/net/Network.h"
#include "remote/WireKeys.h"

namespace plimble {
namespace {

// Both are appended to url_, whereas ordinary events go to url_ itself.
constexpr const char* kInstallPath = "/install";
constexpr const char* kSessionStartPath = "/session_start";

std::string dateAndTime(const std::tm& time) {
    std::array<char, 128> text{};
    // strftime returns the number of characters it wrote, which becomes the string's length, so
    // the rest of the buffer stays out.
    return {text.data(), std::strftime(text.data(), text.size(), "%c", &time)};
}

void addIfSet(EventPayload& payload, const char* key, const auto& value) {
    if (value) payload[key] = *value;
}

}  // namespace

AnalyticsClient::AnalyticsClient(App& app)
    : app_(app),
      url_(app.consts().eventsURL),
      key_(app.consts().eventsKey),
      country_(app.engine().device().facts().country) {
    // The cast to unsigned char matters: toupper is undefined for a negative char.
    for (char& letter : country_) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

// The payload is taken by value, so the added keys do not reach the caller's copy. Until settings
// name an experiment, the event goes out without them.
void AnalyticsClient::logExperimentEvent(std::string_view name, EventPayload payload) {
    addIfSet(payload, wire::EXPERIMENT_NAME, experimentName_);
    addIfSet(payload, wire::EXPERIMENT_VALUE, experimentValue_);
    logEvent(name, payload);
}

void AnalyticsClient::init() {
    // No uid means that no install has been acknowledged yet. logInstall then opens the session
    // itself, so the two paths send one session start each.
    if (!app_.user().uid) return logInstall();
    post(kSessionStartPath, Events::sessionStart, {});
}

void AnalyticsClient::updateFromAppServer(const AnalyticsSettings& settings) {
    // A missing address or key keeps the present one, but the three experiment fields below are
    // overwritten even when absent, which ends an earlier experiment.
    url_ = settings.URL.value_or(url_);
    key_ = settings.key.value_or(key_);
    experimentName_ = settings.experimentName;
    experimentValue_ = settings.experimentValue;
    variation_ = settings.variation;
}

void AnalyticsClient::logInstall(const std::optional<std::string>& source, const std::optional<std::string>& campaign) {
    EventPayload payload;
    addIfSet(payload, wire::ACQUISITION_SOURCE, source);
    addIfSet(payload, wire::ACQUISITION_CAMPAIGN_NAME, campaign);
    post(kInstallPath, Events::install, payload, [this](const Response& reply) {
        // The ids are stored first because the session start reads them again through commonKeys.
        // It is sent whether or not the install succeeded.
        takeIdentity(reply);
        post(kSessionStartPath, Events::sessionStart, {});
    });
}

void AnalyticsClient::post(const char* suffix, std::string_view name, const EventPayload& payload, OnReply onReply) {
    const Consts& consts = app_.consts();
    if (!consts.isAnalyticsAllowed || !consts.allowExternalConnections || url_.empty()) return;

    Json body = commonKeys();
    // Later keys win: a payload entry replaces a common key of the same name, and the event type,
    // set last, cannot be replaced by the payload.
    for (const auto& [key, value] : payload) body.set(key, encode(value));
    body.set(wire::EVENT_TYPE, encode(std::string{name}));
    Request request{.url = url_ + suffix,
                    .method = "POST",
                    .headers = {{"Content-Type", "application/json"}, {"Authorization", key_}},
                    .body = body.text()};
    app_.engine().network().request(app_, std::move(request), std::move(onReply));
}

void AnalyticsClient::takeIdentity(const Response& reply) {
    // After a failed reply the user keeps the old ids, so an init without a uid reports the
    // install again.
    if (reply.status != wire::S_OK || !reply.error.empty()) return;
    const Json data = Json::parse(reply.body)["data"];
    decode(data[wire::USER_ID], app_.user().uid);
    decode(data[wire::ORG_ID], app_.user().orgid);
}

Json AnalyticsClient::commonKeys() const {
    return Json::object()
        .set(wire::USER_DATE_TIME, encode(dateAndTime(app_.engine().clock().localTime())))
        .set(wire::USER_ID, encode(app_.user().uid))
        .set(wire::ORG_ID, encode(app_.user().orgid))
        .set(wire::DEVICE_PROFILE, deviceProfile())
        .set(wire::APP_PROFILE, appProfile());
}

Json AnalyticsClient::deviceProfile() const {
    const Consts& consts = app_.consts();
    // Read anew for each event, so the size follows a change of the visible area. The country, in
    // contrast, was fixed at construction.
    const Size screen = app_.engine().screen().visible().size();
    return Json::object()
        .set(wire::DEVICE_ID, encode(consts.deviceId))
        .set(wire::DEVICE_NAME, encode(consts.deviceName))
        .set(wire::DEVICE_MODEL, encode(consts.deviceModel))
        .set(wire::PLATFORM_NAME, encode(consts.platformName))
        .set(wire::PLATFORM_VERSION, encode(consts.platformversion))
        .set(wire::CPU, encode(consts.deviceModelSpecific))
        .set(wire::ENV, encode(consts.env))
        .set(wire::WIDTH, encode(screen.width))
        .set(wire::HEIGHT, encode(screen.height))
        .set(wire::COUNTRY, country_.empty() ? Json{} : encode(country_))
        .set(wire::LOCALE, encode(consts.localeID))
        .set(wire::APP_STORE_NAME, encode(consts.getStoreName()));
}

Json AnalyticsClient::appProfile() const {
    return Json::object()
        .set(wire::APP_ID, encode(consts::shortGameName))
        .set(wire::APP_VERSION, encode(consts::gameVersion))
        .set(wire::APP_BUILD_NUMBER, encode(consts::buildNum))
        .set(wire::VARIATION, encode(variation_));
}

}  // namespace plimble
