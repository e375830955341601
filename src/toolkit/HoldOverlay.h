#pragma once

#include <optional>

#include "engine/display/Group.h"

namespace plimble {

class App;
class TrackedScene;

struct HoldOverlayOptions {
    std::optional<double> y;  ///< Of the prompt; just under the top of the screen unless given.
    bool liftsButton = true;  ///< The held button stays bright, above the dimmer.
};

/// Darkens the screen and fills a bar while a hold-gated button is kept down. Its parent must lie at the origin.
class HoldOverlay : public Group {
public:
    HoldOverlay() = default;
    HoldOverlay(Group& parent, App& app, HoldOverlayOptions options);

    /// Starts the bar afresh. Only a button somewhere inside the overlay's parent is lifted.
    void show(const Ref<>& button = {});
    void hide();

private:
    struct Lifted {
        Ref<> button;
        Ref<Group> home;
        Vec2 place;
    };

    void build();
    void lift(const Ref<>& button);

    App* app_ = nullptr;
    HoldOverlayOptions options_;
    Lifted lifted_;
};

namespace utils {

/// All that a scene with gated buttons has to do: they find the overlay by themselves.
Ref<HoldOverlay> addScenePurchaseOverlay(TrackedScene& scene, const Ref<Group>& parent,
                                         HoldOverlayOptions options = {});
void activatePurchaseOverlay(const Ref<HoldOverlay>& overlay, bool show, const Ref<>& button = {});

}  // namespace utils
}  // namespace plimble
