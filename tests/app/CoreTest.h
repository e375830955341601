#pragma once

#include <memory>

#include <gmock/gmock.h>

#include "app/App.h"
#include "app/AppState.h"
#include "app/json/Fields.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "support/HttpServer.h"
#include "support/TempFolder.h"

namespace plimble {

/// The application core without a screen, on resources, documents and a server of the test's own.
class CoreTest : public testing::Test {
protected:
    /// 15 March 2024 at noon, local time: day 75 of the year.
    static std::time_t noonOfTheIdes();

    CoreTest();
    void TearDown() override;

    /// Drops the running app without saving, as a kill does, then starts one and loads the saved files.
    void start();
    void saveAndRestart();
    void wait(Millis time = 200ms);

    Json document(std::string_view path) const { return Json::parse(documents.read(path)); }
    /// Puts a pack on the device as an earlier run's download would have, and makes it current.
    void install(const std::string& pack, std::string_view data);

    App& app() { return *app_; }
    Engine& engine() { return app_->engine(); }
    AppState& state() { return app_->state(); }
    Character& character() { return app_->character(); }
    PackManager& packs() { return app_->packManager(); }

    TempFolder resources, documents, temporary;
    HttpServer server;
    EngineOptions options;

private:
    std::unique_ptr<App> app_;
};

/// Whether a value is the one that a text spells, whatever its spacing and the order of its keys.
MATCHER_P(IsJson, text, "") {
    *result_listener << "which is " << arg.text();
    return Json::parse(text) && arg.text() == Json::parse(text).text();
}

}  // namespace plimble
