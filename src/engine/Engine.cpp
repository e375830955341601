#include "engine/Engine.h"

#include <algorithm>
#include <exception>

#include <malloc.h>

#include "engine/EngineOptions.h"
#include "engine/Random.h"
#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/device/Window.h"
#include "engine/display/Group.h"
#include "engine/input/Input.h"
#include "engine/motion/Clock.h"
#include "engine/motion/Scheduler.h"
#include "engine/net/Network.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Textures.h"
#include "engine/scenes/SceneManager.h"
#include "engine/storage/Storage.h"
#include "engine/text/Fonts.h"
#include "engine/widgets/ActivityIndicator.h"
#include "engine/widgets/Alerts.h"
#include "engine/widgets/Keyboard.h"
#include "engine/widgets/Photos.h"

namespace plimble {
namespace {

/// A fault that repeats every frame is remembered once.
void addOnce(std::vector<std::string>& list, const std::string& entry) {
    if (std::ranges::find(list, entry) == list.end()) list.push_back(entry);
}

}  // namespace

Engine::Engine(const EngineOptions& options) : screen_{options.designSize, options.windowSize} {
    // With a heap for each thread, every one that reads pictures would keep room for its largest.
    mallopt(M_ARENA_MAX, 1);
    // Pictures, sounds and the graphics driver's buffers take a mebibyte or more each, and come and go with scenes.
    // Left to itself the heap takes them from its own pool once the first is freed, and that pool only grows, with
    // holes; mapped apart, each is handed back whole when it is freed.
    constexpr int kMappedApart = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kMappedApart);
    window_ = std::make_unique<Window>(options);
    if (!options.headless) screen_.pixels = window_->pixelSize();
    textures_ = std::make_unique<Textures>(screen_, options.resources);
    renderer_ = std::make_unique<Renderer>(*this);
    clock_ = std::make_unique<Clock>(options.launchTime);
    random_ = std::make_unique<Random>(options.seed.value_or(clock_->unixTime()), options.seed.has_value());
    scheduler_ = std::make_unique<Scheduler>(*this);
    storage_ = std::make_unique<Storage>(options);
    network_ = std::make_unique<Network>(*this, options.headless);
    audio_ = std::make_unique<Audio>(*this, options);
    device_ = std::make_unique<Device>(*this, options);
    fonts_ = std::make_unique<Fonts>(storage_->absolutePath(File::resource("res/font")));
    stage_ = new Group(*this);
    input_ = std::make_unique<Input>(*this);
    physics_ = std::make_unique<Physics>(*this);
    scenes_ = std::make_unique<SceneManager>(*this);
    alerts_ = std::make_unique<Alerts>(*this);
    keyboard_ = std::make_unique<Keyboard>(*this);
    activityIndicator_ = std::make_unique<ActivityIndicator>(*this);
    photos_ = std::make_unique<Photos>(*this, options.headless);
}

Engine::~Engine() {
    // Objects and callbacks go while every facility that they may touch is still there.
    scenes_->clear();
    dispatch([this] { stage_->remove(); });
    scheduler_.reset();
}

void Engine::step() {
    clock_->tick();
    input_->newFrame();
    network_->update();
    audio_->advance(clock_->frameTime());
    scheduler_->advance(clock_->frameTime());
    physics_->step();
}

Millis Engine::steadyFor() const {
    if (needsDrawing_ || idleChanged_) return {};
    return std::min({scheduler_->steadyFor(), audio_->steadyFor(), physics_->steadyFor(), network_->steadyFor()});
}

void Engine::resize(Size pixels) {
    if (pixels == screen_.pixels || pixels.width < 1 || pixels.height < 1) return;
    screen_.pixels = pixels;
    invalidate();
    dispatch([this] { resized.emit(); });
}

void Engine::runCatching(const Callback& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        report(error);
    }
}

void Engine::report(const std::exception& error) {
    addOnce(errors_, error.what());
    unhandledError.emit(error.what());
}

void Engine::settle() {
    // A scene that idle scenery asked for is not idle scenery itself.
    const IdleMotion scenes(*this, false);
    while (scenes_->hasRequests()) runCatching([this] { scenes_->applyNextRequest(); });
    // A destructor may remove more objects.
    while (!removed_.empty()) std::exchange(removed_, {});
}

void Engine::reportMissing(const std::string& what) { addOnce(missing_, what); }

}  // namespace plimble
