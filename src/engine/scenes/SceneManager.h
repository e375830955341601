#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/motion/Signal.h"
#include "engine/scenes/Scene.h"

namespace plimble {

/// Makes a scene; it carries whatever parameters the scene is to be given.
using SceneFactory = std::function<std::unique_ptr<Scene>()>;

struct OverlayOptions {
    bool modal = false;  ///< Nothing under it takes input.
    Millis fade{};
    bool zoom = false;  ///< It grows from the centre as it fades in, and shrinks as it fades out.
};

/// Keeps the one current scene and the one overlay above it.
///
/// Every change waits until the event that asked for it has been dispatched, so no scene is left in the middle of one
/// of its own callbacks.
class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    /// The overlay's exit, the current scene's exit, then the new scene's create (unless one of that name was loaded
    /// ahead) and enter. Going to the current scene's name builds it anew.
    void go(std::string name, SceneFactory factory, Millis crossFade = {});
    /// Builds the current scene anew, with the same parameters.
    void reload();
    /// Creates a scene without showing it. It is dropped if the next change goes elsewhere.
    void loadAhead(std::string name, SceneFactory factory);

    /// Replaces an overlay that is showing. It is entered when it has faded in.
    void showOverlay(std::string name, SceneFactory factory, OverlayOptions options = {});
    void hideOverlay(Millis fade = {});

    /// Null before the first scene. A scene is current from before its `create` until the next is made.
    Scene* current() const { return current_.get(); }
    Scene* overlay() const { return overlay_.get(); }
    const std::string& previousName() const { return previousName_; }
    /// The group at the bottom of the stage that holds the scenes' views.
    const Ref<Group>& layer() const { return layer_; }

    /// With the name of the scene that is about to be entered.
    Signal<const std::string&> changed;
    /// A scene or an overlay is about to be left.
    Signal<> leaving;

    /// For the engine, between events.
    bool hasRequests() const { return !requests_.empty(); }
    void applyNextRequest();
    /// Leaves and destroys every scene. The app calls it before it destroys what its scenes refer to.
    void clear();

private:
    void request(Callback change);
    void change(const std::string& name, const SceneFactory& factory, Millis crossFade);
    void fadeInOver(std::unique_ptr<Scene> previous, Millis time);
    void openOverlay(const std::string& name, const SceneFactory& factory, OverlayOptions options);
    void closeOverlay(Millis fade);
    Tween overlayHidden(Millis fade) const;
    std::unique_ptr<Scene> make(const std::string& name, const SceneFactory& factory);
    void call(Scene& scene, void (Scene::*event)());
    void leave(Scene& scene);
    static void destroy(std::unique_ptr<Scene>& scene);

    Engine& engine_;
    Ref<Group> layer_;
    std::deque<Callback> requests_;
    std::unique_ptr<Scene> current_;
    SceneFactory currentFactory_;
    std::unique_ptr<Scene> fadingScene_;
    std::string previousName_;
    std::map<std::string, std::unique_ptr<Scene>> loadedAhead_;
    std::unique_ptr<Scene> overlay_;
    std::unique_ptr<Scene> fadingOverlay_;
    bool overlayZooms_ = false;
    Ref<> modalShield_;
};

}  // namespace plimble
