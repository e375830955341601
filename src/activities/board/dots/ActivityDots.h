#pragma once

#include <optional>
#include <vector>

#include "activities/board/dots/DotsRecord.h"
#include "activities/board/dots/LineDrawerDots.h"
#include "app/AppState.h"
#include "engine/storage/File.h"
#include "play/standalone/ActivityScene.h"

namespace plimble {

/// The level that the level page listed at the current level's place.
struct DotsLevel {
    MazeLevelRef ref;
    DotsRecord record;

    /// Without a list, such as for a level that was not chosen on its page, the list of the current size is made as
    /// the page makes it.
    static std::optional<DotsLevel> current(App& app);
};

/// Dot to dot: the child joins the numbered dots in order, by drawing from one to the next or by tapping them, and
/// the picture that they outline appears.
class ActivityDots : public LevelActivity<DotsLevel> {
public:
    using LevelActivity::LevelActivity;

    /// The number of the dot reached last; 0 before the first.
    int currNum() const { return currNum_; }

private:
    bool build(const DotsLevel& level) override;
    void begin() override;
    void stop() override;

    Ref<Image> addPicture(const Ref<Group>& layer, const DotsPicture& picture, const File& file, Size size);
    void addNamePlate(const std::string& name);
    void drawDots();
    /// Each dot answers by its place in the level, from 1.
    void listen(int position);
    bool onDotTouch(int position, const Touch& touch);
    bool onDotTap(int position);
    /// The first touch or tap of a level reaches dot 1.
    void reachFirst();

    void makeCurrent(int number);
    void showHint(int number);
    void removeHint();
    void sayCurrent();
    void advance();
    void runEndSequence();
    void bounce();

    /// The dot at that place, from 1, which is also the number that it answers to.
    const lineDrawerDots::DrawnDot& dot(int number) const { return dots_[static_cast<std::size_t>(number - 1)]; }
    int count() const { return static_cast<int>(dots_.size()); }

    DotsRecord record_;
    Ref<Group> objects_;  ///< The hidden picture, the lines and the hint, under the dots.
    Ref<Group> dotLayer_;
    Ref<Group> front_;
    std::vector<lineDrawerDots::DrawnDot> dots_;
    std::vector<Ref<Image>> lines_;
    Ref<Image> line_;  ///< Under the finger.
    Ref<Group> hint_;
    Ref<Image> picture_;
    Ref<Group> title_;
    Task firstNumberTimer_;
    int currNum_ = 0;
    bool levelEnded_ = false;
    bool onLevelEndSeq_ = false;
    bool bouncing_ = false;  ///< A bounce that a touch started.
};

}  // namespace plimble
