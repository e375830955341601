#pragma once

#include <array>
#include <vector>

#include "activities/games/memory/MemoryTile.h"
#include "play/host/BoardActivity.h"

namespace plimble {

/// The child turns tiles over two at a time. Equal ones vanish, and others turn back.
class ActivityMemoryGame final : public BoardActivity {
public:
    explicit ActivityMemoryGame(ActivityHost& host) : BoardActivity(host) {}

    void start() override;
    void popQuestion() override;
    Ref<> getSampleObj() override;

private:
    using Pair = std::array<Ref<MemoryTile>, 2>;

    void onTileTapped(const Ref<MemoryTile>& tile);
    void onTileTurned(const Ref<MemoryTile>& tile);
    void takeAway(const Pair& pair);
    void turnBack(const Pair& pair);
    void onFaceDown(const Ref<MemoryTile>& tile);

    std::vector<Ref<MemoryTile>> tiles_;  ///< Those not yet matched.
    Ref<MemoryTile> first_;               ///< Of the pair being tried.
    int openCount_ = 0;                   ///< Tiles that are not lying face down and have not vanished.
};

}  // namespace plimble
