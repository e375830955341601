#pragma once

#include <vector>

#include "activities/games/bubbles/Bubble.h"
#include "play/host/BoardActivity.h"

namespace plimble {

struct Heap;

/// Big bubbles hold heaps of things, and the child pops all those that hold the number asked for.
class ActivityMatchGame final : public BoardActivity {
public:
    explicit ActivityMatchGame(ActivityHost& host) : BoardActivity(host) {}

    void start() override;
    void popQuestion() override;
    Ref<> getSampleObj() override;

private:
    void addBubbles(const std::vector<Heap>& heaps);
    void fill(const Ref<Bubble>& bubble, const Heap& heap);
    void bringIn(const Ref<Bubble>& bubble, Millis delay);
    void askAfter(Millis delay);
    void pop(const Ref<Bubble>& bubble);
    void shake(const Ref<Bubble>& bubble, Vec2 home);

    int wanted_ = 0;
    std::vector<Ref<Bubble>> bubbles_;  ///< Those not yet popped.
};

}  // namespace plimble
