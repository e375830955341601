#pragma once

#include <functional>
#include <string>
#include <vector>

#include "play/host/BoardActivity.h"

namespace plimble {

/// What shape rain and stacks share: things fall into the closed screen in five columns, and then the question comes.
class RainGame : public BoardActivity {
public:
    void start() override;
    void popQuestion() final;

protected:
    static constexpr int kColumns = 5;
    static constexpr Millis kDropInterval = 150ms;

    /// Things fall up to `jitter` to either side of their column.
    RainGame(ActivityHost& host, int jitter) : BoardActivity(host), jitter_(jitter) {}

    /// Draws a board and starts its rain. The game is busy until it says otherwise.
    virtual void buildBoard() = 0;

    /// Drops what `make` builds for each index from 0. Add to the sequence to go on when the rain has stopped.
    Sequence rain(int count, const std::function<Ref<>(int index)>& make);
    /// Lets it fall from the top of a column, counted from 0.
    void drop(const Ref<>& thing, int column);
    void askAt(double y, std::string text, std::vector<SpokenLine> lines);

private:
    int jitter_;
};

}  // namespace plimble
