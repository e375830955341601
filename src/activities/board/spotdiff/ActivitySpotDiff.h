#pragma once

#include <vector>

#include "activities/board/spotdiff/SpotDiffLevel.h"
#include "engine/display/Image.h"
#include "play/standalone/ActivityScene.h"

namespace plimble {

/// Two pictures side by side that differ in a few places. Each place that the child taps, on either picture, is
/// circled there and fills the next star of the row; when all are found the mascot runs across and the level ends.
/// A tap anywhere else plays the miss sound and costs nothing.
class ActivitySpotDiff : public LevelActivity<SpotDiffLevel> {
public:
    using LevelActivity::LevelActivity;

    /// The two rings of a difference: invisible, each the tap area of the difference on its picture.
    struct Difference {
        Ref<Image> left, right;
        bool found = false;
    };

    // For the test player.
    const std::vector<Difference>& differences() const { return differences_; }
    int foundCount() const { return found_; }

private:
    bool build(const SpotDiffLevel& level) override;
    /// The music of the scene before goes on, or the silence.
    void startMusic() override {}

    void addBackground(int levelId);
    bool addPicture(const std::string& path, double left);
    void addStars(int count);
    void addRings(const std::vector<SpotDiffDot>& dots);
    void find(std::size_t difference, bool onLeft);
    void complete();

    SpotDiffLayout layout_;
    std::vector<Difference> differences_;
    std::vector<Ref<Image>> fullStars_;
    int found_ = 0;
};

}  // namespace plimble
