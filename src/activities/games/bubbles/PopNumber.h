#pragma once

#include <vector>

#include "activities/games/Symbols.h"
#include "activities/games/bubbles/Bow.h"
#include "activities/games/bubbles/Bubble.h"
#include "play/host/BoardActivity.h"

namespace plimble {

/// Every number or letter of the level drifts about in a bubble. They are called one by one, and the bow shoots at the
/// bubble that the child taps.
class ActivityPopNumber final : public BoardActivity {
public:
    /// The bubbles float.
    static constexpr PhysicsSettings physics{.gravity = {}};

    explicit ActivityPopNumber(ActivityHost& host) : BoardActivity(host) {}

    void start() override;
    void popQuestion() override;
    void onButtonBack() override;
    Ref<> getSampleObj() override { return hint_; }

private:
    /// Where the target is shown.
    Bounds plate() const;
    /// The plate and the controls in the top corners, off which the bubbles bounce.
    std::vector<Bounds> keptClear() const;
    Vec2 drawPlace();
    void addBubble(int value);
    void pickTarget();
    void showTarget();
    void loadArrow();
    void shootAt(const Ref<Bubble>& bubble);
    void miss(const Ref<Bubble>& bubble);
    void pop(const Ref<Bubble>& bubble);

    Symbols symbols_;
    Ref<Bow> bow_;
    std::vector<Ref<Bubble>> bubbles_;  ///< Those that are left.
    int target_ = 0;
    Ref<Group> targetSign_;
    Ref<> hint_;  ///< The target's bubble, until the child has found it.
};

}  // namespace plimble
