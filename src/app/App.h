#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/motion/Owner.h"

namespace plimble {

class Analytics;
class AssetLoader;
class BgManager;
class Character;
class Consts;
class DBManager;
class EmitterEffects;
class I10l;
class Music;
class Navigation;
class PackManager;
class ParticleEffect;
class Physics;
class Random;
class User;
struct AppState;

/// What the command line adds to the engine's options.
struct LaunchOptions {
    std::string server;  ///< One base address for every server; empty leaves them to the settings.
    std::string url;     ///< The URL that the app was opened with, if any.
};

/// One run of Plimble. It owns the engine and every module that lives for the whole run, and is the owner of whatever
/// must outlast the scenes. Ending one and starting another on the same documents folder is a restart.
class App : public Owner {
public:
    App(std::unique_ptr<Engine> engine, LaunchOptions launch);
    ~App() override;

    /// The run that a scene, a display object or any other owner belongs to. Not for the object of an empty handle.
    static App& of(const Owner& owner);

    const LaunchOptions& launch() const { return launch_; }

    /// The run's one object of a type, made on first use from `Module(App&)` or `Module()`. This is also where a screen
    /// or an activity keeps what it remembers from one visit to the next.
    template <class Module>
    Module& module() {
        if (void* found = find(typeid(Module))) return *static_cast<Module*>(found);
        std::shared_ptr<Module> made;
        if constexpr (std::is_constructible_v<Module, App&> && !std::is_aggregate_v<Module>) {
            made = std::make_shared<Module>(*this);
        } else {
            made = std::make_shared<Module>();
        }
        modules_.push_back({&typeid(Module), made});
        return *made;
    }

    // The modules that everything uses. Each accessor is defined beside its module.
    AppState& state();
    Consts& consts();
    User& user();
    Character& character();
    I10l& i10l();
    PackManager& packManager();
    BgManager& bgManager();
    DBManager& dbManager();
    Analytics& analytics();
    Navigation& navigation();
    AssetLoader& assetLoader();
    Music& music();
    ParticleEffect& particleEffect();
    EmitterEffects& emitterEffects();

    Random& random() const;
    Physics& physics() const;

private:
    struct Entry {
        const std::type_info* type;
        std::shared_ptr<void> object;
    };

    void* find(const std::type_info& type) const;

    std::unique_ptr<Engine> engine_;
    LaunchOptions launch_;
    std::vector<Entry> modules_;
};

}  // namespace plimble
