#pragma once

#include <string>

#include "engine/display/Group.h"
#include "engine/motion/Owner.h"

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

protected:
    /// Builds the view, which is not on screen yet.
    virtual void create() {}
    virtual void enter() {}
    virtual void exit() {}
    virtual void overlayBegan() {}
    virtual void overlayEnded() {}

private:
    friend class SceneManager;

    std::string name_;
    Ref<Group> view_;
};

}  // namespace plimble
