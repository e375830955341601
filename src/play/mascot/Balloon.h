#pragma once

#include <functional>
#include <optional>

#include "engine/display/Image.h"
#include "play/mascot/Player.h"

namespace plimble {

/// A counting balloon. It rises a step at each tap and comes home at the third, and the mascot can pick it up.
class Balloon : public Image, public Pickup {
public:
    static constexpr const char* kId = "balloon";
    static constexpr int kColors = 4;
    static constexpr double kScale = 0.75;

    Balloon() = default;
    /// Of a random colour unless a frame is given.
    Balloon(Group& parent, Vec2 home, std::optional<int> frame = {},
            std::function<void(const Ref<Balloon>&)> onTapped = {});

    void DisableTap() { onTap(nullptr); }
    void meet(PlayerInstance& player) override;

private:
    void drift();

    Vec2 home_;
    int steps_ = 0;
    bool taken_ = false;
};

}  // namespace plimble
