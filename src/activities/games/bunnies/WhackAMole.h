#pragma once

#include <vector>

#include "activities/games/bunnies/Bunny.h"
#include "activities/games/bunnies/BunnyRound.h"
#include "play/host/HostedActivity.h"

namespace plimble {

/// Bunnies pop up with numbers or letters, and the child taps those that hold the one on the card. Each hit is a right
/// answer; a wrong bunny only dodges.
class ActivityWhackAMole final : public HostedActivity {
public:
    explicit ActivityWhackAMole(ActivityHost& host) : HostedActivity(host) {}

    void start() override;
    void popQuestion() override;
    void soundQuestion(std::optional<int> count = {}) override;

private:
    void addTargetCard();
    void popUpAtRandom();
    void duck(const Ref<Bunny>& bunny);
    void onBunnyTapped(const Ref<Bunny>& bunny, Vec2 point);
    Sequence swingHammer(Vec2 point);
    void hit(const Ref<Bunny>& bunny, Vec2 point);
    /// The set has all its hits: the field stands still until the next.
    bool done() const;

    BunnyRound round_;
    Symbols symbols_;
    std::vector<Ref<Bunny>> bunnies_;
};

}  // namespace plimble
