#pragma once

#include <concepts>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/Ref.h"
#include "engine/display/Screen.h"
#include "engine/motion/Signal.h"

namespace plimble {

class ActivityIndicator;
class Alerts;
class Audio;
class Clock;
class Device;
class Fonts;
class Input;
class Keyboard;
class Photos;
class Physics;
class Network;
class Random;
class Renderer;
class SceneManager;
class Scheduler;
class Storage;
class Textures;
class Window;
struct EngineOptions;

/// Owns every facility of the engine and runs them, a frame at a time, on one thread.
class Engine {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Clock& clock() const { return *clock_; }
    Random& random() const { return *random_; }
    Scheduler& scheduler() const { return *scheduler_; }
    Storage& storage() const { return *storage_; }
    Network& network() const { return *network_; }
    Audio& audio() const { return *audio_; }
    Device& device() const { return *device_; }
    Window& window() const { return *window_; }
    Textures& textures() const { return *textures_; }
    Renderer& renderer() const { return *renderer_; }
    Input& input() const { return *input_; }
    Physics& physics() const { return *physics_; }
    SceneManager& scenes() const { return *scenes_; }
    Fonts& fonts() const { return *fonts_; }
    Alerts& alerts() const { return *alerts_; }
    Keyboard& keyboard() const { return *keyboard_; }
    ActivityIndicator& activityIndicator() const { return *activityIndicator_; }
    Photos& photos() const { return *photos_; }

    const Screen& screen() const { return screen_; }
    /// The root of the display. What is added to it directly lies above every scene.
    const Ref<Group>& stage() const { return stage_; }

    /// Runs one frame of logic. It draws nothing.
    void step();
    /// For how long, unless an event comes, frames would only move the clock on: nothing moves, sounds or arrives,
    /// and no timer is due. They may then wait, and be run together when the time comes.
    Millis steadyFor() const;
    void resize(Size pixels);

    /// Runs the handler of one event. What it throws becomes an unhandled error; the scene changes that it asks for
    /// and the destruction of the objects that it removes follow when the outermost handler has returned.
    template <std::invocable Handler>
    void dispatch(const Handler& handler) {
        ++dispatchDepth_;
        try {
            handler();
        } catch (const std::exception& error) {
            report(error);
        }
        if (dispatchDepth_ == 1) settle();
        --dispatchDepth_;
    }
    void keepUntilSettled(Ref<> removed) { removed_.push_back(std::move(removed)); }

    /// Something on the screen has changed since it was last drawn: only by idle scenery while an `IdleMotion` lasts.
    void invalidate() { (idleMotion_ ? idleChanged_ : needsDrawing_) = true; }
    bool takeNeedsDrawing() {
        const bool changed = needsDrawing_ || idleChanged_;
        needsDrawing_ = idleChanged_ = false;
        return changed;
    }
    /// Whether all that has changed since the last frame is idle scenery, which looks the same at a lower rate.
    bool onlyIdleChanged() const { return idleChanged_ && !needsDrawing_; }
    bool idleMotion() const { return idleMotion_; }
    /// While it lives, what changes on the screen is idle scenery, if `idle`, and so is what the jobs that start
    /// meanwhile change.
    class IdleMotion {
    public:
        IdleMotion(Engine& engine, bool idle) : engine_(engine), outer_(std::exchange(engine.idleMotion_, idle)) {}
        ~IdleMotion() { engine_.idleMotion_ = outer_; }
        IdleMotion(const IdleMotion&) = delete;
        IdleMotion& operator=(const IdleMotion&) = delete;

    private:
        Engine& engine_;
        bool outer_;
    };

    /// Notes an image, sound or string that was asked for and is not there. Not for what is optional by design.
    void reportMissing(const std::string& what);
    const std::vector<std::string>& missing() const { return missing_; }
    const std::vector<std::string>& errors() const { return errors_; }

    /// The program that runs on this engine, for code that is handed only an owner or a display object.
    Owner* application = nullptr;

    Signal<> resized;
    Signal<const std::string&> unhandledError;

private:
    void runCatching(const Callback& handler);
    void report(const std::exception& error);
    void settle();

    Screen screen_;
    int dispatchDepth_ = 0;
    bool needsDrawing_ = true;
    bool idleChanged_ = false;
    bool idleMotion_ = false;
    std::vector<std::string> missing_;
    std::vector<std::string> errors_;

    // In the order of their making: each may use those before it.
    std::unique_ptr<Window> window_;
    std::unique_ptr<Textures> textures_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Storage> storage_;
    std::unique_ptr<Network> network_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<Fonts> fonts_;
    std::vector<Ref<>> removed_;
    Ref<Group> stage_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Alerts> alerts_;
    std::unique_ptr<Keyboard> keyboard_;
    std::unique_ptr<ActivityIndicator> activityIndicator_;
    std::unique_ptr<Photos> photos_;
};

}  // namespace plimble
