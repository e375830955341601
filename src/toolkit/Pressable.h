#pragma once

#include "engine/display/Group.h"

namespace plimble {

class App;

/// What buttons and check boxes share: following one finger, the click, and the parental gate. It is placed by the
/// centre of its children.
class Pressable : public Group {
public:
    void Show(bool visible) { setVisible(visible); }
    /// A disabled one lets touches through.
    virtual void Enable(bool on);
    bool enabled() const { return enabled_; }

protected:
    Pressable() = default;
    Pressable(Group& parent, App& app, bool gated);

    App& app() const { return *app_; }

    virtual void showPressed(bool /*pressed*/) {}
    virtual void onPressed() {}
    /// The finger has lifted inside, and the gate, if any, has been passed.
    virtual void onReleased() {}
    void onRemove() override { letGo(); }

private:
    bool follow(const Touch& touch);
    void press(const Touch& touch);
    void watch(const Touch& touch);
    void letGo();
    void release();

    App* app_ = nullptr;
    bool gated_ = false;
    bool mustBeHeld_ = false;
    bool enabled_ = true;
    int framesHeld_ = 0;
    Task watch_;
    std::function<void(bool, const Ref<>&)> showOverlay_;  ///< Of the scene in which a hold is running.
};

}  // namespace plimble
