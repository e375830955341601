#pragma once

#include "engine/display/Group.h"

namespace plimble {

class Engine;

/// A spinner above everything, which takes all touches while the app is busy. Owned by the engine.
class ActivityIndicator {
public:
    explicit ActivityIndicator(Engine& engine) : engine_(engine) {}

    void show();
    void hide();
    bool shown() const { return static_cast<bool>(view_); }

private:
    Engine& engine_;
    Ref<Group> view_;
};

}  // namespace plimble
