/*
 * Queues changes of scene and overlay and carries them out one at a time. Calls such as `go` wrap
 * their work in a callback that `request` puts in `requests_`, and `applyNextRequest` later runs
 * the oldest. A scene passes from its factory through `make` into `current_`, `overlay_` or
 * `loadedAhead_`, and hears of its events mostly through `call`. On its way out, a scene that was
 * shown goes through `leave` and then `destroy`, perhaps waiting in `fadingScene_` or
 * `fadingOverlay_` until its fade is over.
 */
#include "engine/scenes/SceneManager.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace plimble {
namespace {

/// Invisible and endless: it keeps all input from what lies below.
class Shield final : public Node {
public:
    explicit Shield(Group& parent) : Node(parent) { swallowInput(); }
    bool covers(Vec2) const override { return true; }
    Description describe() const override { return {.kind = "shield"}; }
};

}  // namespace

SceneManager::SceneManager(Engine& engine) : engine_(engine), layer_(engine.stage()->add()) {}

SceneManager::~SceneManager() = default;

void SceneManager::go(std::string name, SceneFactory factory, Millis crossFade) {
    request([=, this] { change(name, factory, crossFade); });
}

void SceneManager::reload() {
    // The name and factory are taken now, not when the request runs.
    if (current_) go(current_->name(), currentFactory_);
}

void SceneManager::loadAhead(std::string name, SceneFactory factory) {
    request([this, name = std::move(name), factory = std::move(factory)] {
        auto& scene = loadedAhead_[name];
        destroy(scene);
        scene = make(name, factory);
        call(*scene, &Scene::create);
    });
}

void SceneManager::showOverlay(std::string name, SceneFactory factory, OverlayOptions options) {
    request(
        [this, name = std::move(name), factory = std::move(factory), options] { openOverlay(name, factory, options); });
}

void SceneManager::hideOverlay(Millis fade) {
    request([this, fade] { closeOverlay(fade); });
}

void SceneManager::request(Callback change) {
    // Outside any event, the end of this one carries the change out.
    engine_.dispatch([&] { requests_.push_back(std::move(change)); });
}

void SceneManager::applyNextRequest() {
    // The request leaves the queue before it runs, so `requests_` may be added to or cleared
    // meanwhile. The queue must not be empty here.
    const Callback change = std::move(requests_.front());
    requests_.pop_front();
    change();
}

void SceneManager::change(const std::string& name, const SceneFactory& factory, Millis crossFade) {
    closeOverlay({});
    destroy(fadingScene_);
    if (current_) {
        leave(*current_);
        current_->view()->setVisible(false);
        previousName_ = current_->name();
    }
    engine_.input().sceneChanged();

    // The whole map is taken out, so that what is not used can be destroyed at the end.
    // `ahead[name]` adds a null entry when the name was not loaded, which makes `created` false.
    auto ahead = std::exchange(loadedAhead_, {});
    const bool created = ahead[name] != nullptr;
    // The factory runs while the old scene is still `current_`; `create` runs when the new one has
    // taken its place and its physics settings have been applied.
    auto previous = std::exchange(current_, created ? std::move(ahead[name]) : make(name, factory));
    currentFactory_ = factory;
    engine_.physics().configure(current_->physicsSettings());
    if (!created) call(*current_, &Scene::create);
    current_->view()->setVisible(true);
    changed.emit(name);
    call(*current_, &Scene::enter);

    if (previous && crossFade > 0ms) {
        fadeInOver(std::move(previous), crossFade);
    } else {
        destroy(previous);
    }
    for (auto& [unused, scene] : ahead) destroy(scene);
}

void SceneManager::fadeInOver(std::unique_ptr<Scene> previous, Millis time) {
    fadingScene_ = std::move(previous);
    fadingScene_->view()->setVisible(true);
    fadingScene_->view()->add<Shield>();
    current_->view()->toFront();
    current_->view()->tween({.alpha = 0, .time = time, .from = true, .onComplete = [this] { destroy(fadingScene_); }});
}

void SceneManager::openOverlay(const std::string& name, const SceneFactory& factory, OverlayOptions options) {
    closeOverlay({});
    if (options.modal) modalShield_ = layer_->add<Shield>();
    overlayZooms_ = options.zoom;
    overlay_ = make(name, factory);
    call(*overlay_, &Scene::create);
    overlay_->view()->setVisible(true);
    if (current_) call(*current_, &Scene::overlayBegan);

    if (options.fade <= 0ms) return call(*overlay_, &Scene::enter);
    Tween appear = overlayHidden(options.fade);
    appear.from = true;
    overlay_->tween(overlay_->view(), appear);
    overlay_->after(options.fade, [this] { overlay_->enter(); });
}

void SceneManager::closeOverlay(Millis fade) {
    destroy(fadingOverlay_);
    if (!overlay_) return;
    leave(*overlay_);
    if (modalShield_) modalShield_->remove();
    // Moved before the event, so `overlay()` is already null when the scene hears that the overlay
    // has ended.
    fadingOverlay_ = std::move(overlay_);
    if (current_) call(*current_, &Scene::overlayEnded);

    const Ref<Group> view = fadingOverlay_->view();
    if (fade <= 0ms || !view) return destroy(fadingOverlay_);
    view->add<Shield>();
    // The sequence belongs to the view that is to be destroyed, so its last step makes a request
    // instead of destroying the view inside its own callback. `fadeInOver` can destroy at once,
    // because its tween runs on the other scene's view.
    view->sequence().tween(view, overlayHidden(fade)).call([this] { request([this] { destroy(fadingOverlay_); }); });
}

// One pose serves both ways: `openOverlay` starts from it and `closeOverlay` ends in it.
Tween SceneManager::overlayHidden(Millis fade) const {
    if (!overlayZooms_) return {.alpha = 0, .time = fade};
    return {.position = engine_.screen().center(), .scale = 0, .alpha = 0, .time = fade, .ease = Ease::InOutQuad};
}

void SceneManager::clear() {
    engine_.dispatch([this] {
        closeOverlay({});
        if (current_) leave(*current_);
        destroy(current_);
        destroy(fadingScene_);
        for (auto& [name, scene] : std::exchange(loadedAhead_, {})) destroy(scene);
        // This comes last, so that requests made by the exits above are dropped too.
        requests_.clear();
    });
}

std::unique_ptr<Scene> SceneManager::make(const std::string& name, const SceneFactory& factory) {
    auto scene = factory();
    scene->name_ = name;
    return scene;
}

/// An error in one event is reported and does not leave the change half done.
void SceneManager::call(Scene& scene, void (Scene::*event)()) {
    engine_.dispatch([&] { (scene.*event)(); });
}

// The exit event runs first, before the scene is closed and what it owns is removed.
void SceneManager::leave(Scene& scene) {
    leaving.emit();
    call(scene, &Scene::exit);
    scene.close();
    scene.removeOwned();
}

/// The view goes first, while the scene that its objects may refer to is still whole.
void SceneManager::destroy(std::unique_ptr<Scene>& scene) {
    if (!scene) return;
    scene->close();
    scene->view()->remove();
    scene.reset();
}

}  // namespace plimble
