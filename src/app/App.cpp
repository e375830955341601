#include "app/App.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scenes/SceneManager.h"

namespace plimble {

App::App(std::unique_ptr<Engine> engine, LaunchOptions launch)
    : Owner(*engine), engine_(std::move(engine)), launch_(std::move(launch)) {
    engine_->application = this;
}

App& App::of(const Owner& owner) { return static_cast<App&>(*owner.engine().application); }

App::~App() {
    // Scenes and objects refer to modules, and later modules to earlier ones.
    engine_->scenes().clear();
    engine_->dispatch([this] { engine_->stage()->removeChildren(); });
    close();
    while (!modules_.empty()) {
        const Entry last = std::move(modules_.back());
        modules_.pop_back();
    }
}

Random& App::random() const { return engine_->random(); }

Physics& App::physics() const { return engine_->physics(); }

void* App::find(const std::type_info& type) const {
    // By address: the program is linked statically, so each type has one.
    const auto found = std::ranges::find(modules_, &type, &Entry::type);
    return found == modules_.end() ? nullptr : found->object.get();
}

}  // namespace plimble
