/*
 * Answers whether the device has a network, and posts a form describing the installation to the
 * app's server. The first answer is kept in `AppState` and used from then on, by
 * `registerNewInstall` too. The post is made without waiting for its outcome, which is only
 * printed in debug mode.
 */
#include "toolkit/Connection.h"

#include <string>

#include <fmt/format.h>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/net/Network.h"
#include "engine/net/PercentEncoding.h"

namespace plimble::utils {
namespace {

std::string installRecord(App& app) {
    const Consts& facts = app.consts();
    const Size pixels = app.engine().screen().pixels;
    // The values are owned strings, as some are made on the spot; the keys are views of literals.
    // A field with an empty value is still sent, as `iosadvid=`.
    const std::pair<std::string_view, std::string> fields[]{
        {"deviceid", facts.deviceId},
        {"appid", facts.getGameId()},
        {"appname", consts::shortGameName},
        {"appversion", consts::gameVersion},
        {"cpu", app.engine().device().facts().architecture},
        {"env", facts.env},
        {"model", facts.deviceModel},
        {"platform", facts.platformName},
        {"platformversion", facts.platformversion},
        {"store", facts.targetAppStore},
        {"iosadvid", ""},
        {"iosadvenabled", ""},
        {"iosvendorid", ""},
        {"anddevwidthinch", ""},
        {"anddevheightinch", ""},
        {"devicewidthpx", fmt::to_string(pixels.width)},
        {"deviceheightpx", fmt::to_string(pixels.height)},
        {"maxtexturesize", ""},
    };
    std::string record;
    for (const auto& [key, value] : fields) {
        // Encoding keeps a value from breaking up the form: a model named "A&B" goes out as
        // `model=A%26B`. The first field gets no `&` before it.
        record += fmt::format("{}{}={}", record.empty() ? "" : "&", key, percentEncoded(value));
    }
    return record;
}

}  // namespace

bool hasNetworkConnection(App& app) {
    std::optional<bool>& known = app.state().hasNetworkConnection;
    // A false is kept just like a true, so `reachable` is asked again only if the stored value is
    // reset.
    if (!known) known = app.engine().network().reachable();
    return *known;
}

void registerNewInstall(App& app) {
    // With no network the record is dropped, not queued for later.
    if (!hasNetworkConnection(app)) return;
    Request request{.url = app.consts().remoteBasePath + consts::installScript,
                    .method = "POST",
                    .headers{{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept-Language", "en-US"}},
                    .body = installRecord(app)};
    app.engine().network().request(app, std::move(request), [&app](const Response& response) {
        if (app.state().debug) fmt::print("Install record: {}\n", response.ok() ? response.body : response.error);
    });
}

}  // namespace plimble::utils
