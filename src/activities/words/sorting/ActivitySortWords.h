#pragma once

#include <optional>
#include <string>
#include <vector>

#include "activities/words/lib/WordTile.h"
#include "activities/words/sorting/Parallax.h"
#include "activities/words/sorting/SortRules.h"
#include "activities/words/sorting/SortScenes.h"
#include "play/host/ScoreOverlay.h"
#include "play/standalone/ActivityDescriptor.h"

namespace plimble {

/// A picture dealt onto the scene for one of the set's bins.
struct DealtPicture {
    Ref<WordTile> tile;
    Ref<> backdrop;               ///< The card that it stands on, on the shelf, which fades as it goes.
    std::string beginningletter;  ///< The key of the bin that it goes into.
    int index = 0;                ///< From 1, in the order dealt.
    bool matched = false;
    bool gliding = false;  ///< Into its bin.
};

/// Sorting pictures by their sound, or waste by its kind: the child drags each picture of a wide scrolling scene into
/// its bin; a summary then shows the set bin by bin, and deals the next set on request, round and round until the
/// child leaves. Each sorted set is marked done.
class ActivitySortWords : public ActivityScene {
public:
    using ActivityScene::ActivityScene;

    // What the child sees, for the tests.
    int sceneKind() const { return kind_; }
    bool recycling() const { return recycling_; }
    int setIndex() const { return setIndex_; }
    const SortSet& currentSet() const { return sets_.at(static_cast<std::size_t>(setIndex_ - 1)); }
    const std::vector<DealtPicture>& pictures() const { return pictures_; }
    const std::vector<SortBin>& bins() const { return bins_; }
    const Ref<ParallaxScene>& scenery() const { return scenery_; }
    bool sorting() const { return sorting_; }
    bool instructing() const { return instructing_; }
    int setsEnded() const { return setsEnded_; }
    const Ref<ScoreOverlay>& score() const { return score_; }

private:
    /// One phase of the scene's glide after a drag: a distance spread over a time.
    struct Glide {
        double distance = 0;
        Millis time{};
        Millis start{};
        bool bouncePending = false;
        bool settlePending = false;
    };

    bool build() override;
    void begin() override;
    Ref<> addBackControl() override;

    void buildBins(bool shifted);
    void dealSet();
    void startInstruction();
    void endInstruction(bool stopSound);
    void frame();
    void checkPicture(DealtPicture& picture);
    void take(DealtPicture& picture, const SortBin& bin);
    void endSet();
    void moreSorts(const Ref<>& button);
    void nextSet();
    void listenForDrags(bool on);
    bool dragged(const Touch& touch);
    void startGlide(Glide glide);
    void stepGlide();
    void tapBin(const std::string& key);
    std::vector<Vec2> binHomes() const;

    Ref<Group> backgroundLayer_, sceneryLayer_, summaryLayer_, underLayer_, binsLayer_, controls_;
    Ref<ParallaxScene> scenery_;
    Ref<Image> background_, shade_, boy_;
    Ref<ScoreOverlay> score_;
    int kind_ = 1;
    bool recycling_ = false;
    std::vector<SortSet> sets_;
    int setIndex_ = 1;
    std::vector<SortItem> items_;
    std::vector<Vec2> slots_;
    std::vector<DealtPicture> pictures_;
    std::vector<SortBin> bins_;
    bool sorting_ = false;
    bool instructing_ = false;
    int instructionChannel_ = -1;
    bool setEnding_ = false;
    int setsEnded_ = 0;
    bool leaving_ = false;
    std::optional<Glide> glide_;
    // The drag of the scene by one finger.
    Millis dragStart_{};
    double dragTotal_ = 0, dragLastX_ = 0;
    bool dragging_ = false;
};

ActivityDescriptor soundSorting();

}  // namespace plimble
