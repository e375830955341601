/*
 * Keeps the app's analytics client in a module that starts with a default one, so analytics()
 * works before install replaces it.
 */
#include "app/Analytics.h"

#include "app/App.h"

namespace plimble {
namespace {

struct InstalledAnalytics {
    std::unique_ptr<Analytics> client = std::make_unique<Analytics>();
};

}  // namespace

Analytics& App::analytics() { return *module<InstalledAnalytics>().client; }

// Destroys the previous client, so references from earlier analytics() calls end here. The new
// client must not be null.
void Analytics::install(App& app, std::unique_ptr<Analytics> client) {
    app.module<InstalledAnalytics>().client = std::move(client);
}

}  // namespace plimble
