#pragma once

#include <string>
#include <vector>

#include "engine/display/Group.h"
#include "engine/motion/Owner.h"
#include "engine/physics/Physics.h"

namespace plimble {

/// One visit to one screen, or one showing of an overlay. The scene manager owns it and calls `create`, `enter` and
/// `exit` once each, in that order; a scene that was loaded ahead and never shown gets only `create`.
///
/// Right after `exit` all that the scene owns is cancelled for good. It is destroyed, and its view removed, only
/// after the next scene has been entered.
class Scene : public Owner {
public:
    explicit Scene(Engine& engine);
    ~Scene() override;

    /// Known from `create` on.
    const std::string& name() const { return name_; }
    const Ref<Group>& view() const { return view_; }

    /// What the physics world is set to before the scene is created, or entered if it was loaded ahead: the world's
    /// defaults unless the scene says otherwise. Nothing that the scene before it set survives the change.
    virtual PhysicsSettings physicsSettings() const { return {}; }

    /// Ties an object outside the view, such as one on the stage above every scene, to this scene: it is removed when
    /// the scene is left, or destroyed without having been shown. A scene that has been left removes it at once.
    template <class Kind>
    Ref<Kind> own(Ref<Kind> object) {
        keep(object);
        return object;
    }

protected:
    /// Builds the view, which is not on screen yet.
    virtual void create() {}
    virtual void enter() {}
    virtual void exit() {}
    virtual void overlayBegan() {}
    virtual void overlayEnded() {}

private:
    friend class SceneManager;

    void keep(const Ref<>& object);
    void removeOwned();

    std::string name_;
    Ref<Group> view_;
    std::vector<Ref<>> owned_;
};

}  // namespace plimble
