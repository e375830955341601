#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Line.h"
#include "engine/input/Touch.h"
#include "play/standalone/ActivityDescriptor.h"
#include "play/standalone/ActivityScene.h"

namespace plimble {

class Random;

/// A word of the slingshot's list, with a flag for each of its letters that has been shot in this attempt.
struct SlingWord {
    std::string word;
    std::vector<std::string> letters;
    std::vector<bool> matched;
};

/// What a target carries.
enum class TargetType { Letter, Star, Other };

/// A duck swimming left or a shooting target moving right, with a letter or a star on it. Its first child is its
/// normal image and its second its hit image.
class SlingTarget : public Group {
public:
    SlingTarget(Group& parent, bool duck);

    bool duck() const { return duck_; }
    const Ref<Image>& normal() const { return normal_; }
    const Ref<Group>& marker() const { return marker_; }

    Millis time{};  ///< When it last moved.
    bool notHit = true;
    TargetType type = TargetType::Other;
    std::string letter;  ///< What it shows: one of the word's letters, or another one.
    int ordinal = 0;     ///< The letter's place in the word, from 1; 0 for the rest.
    double offset = 0;   ///< The height of its marker.

private:
    friend class ActivitySlingshot;
    bool duck_;
    Ref<Image> normal_, hit_;
    Ref<Group> marker_;
};

/// The roles of a word's twelve targets, by the targets' order after a shuffle: the word's letters in order, two
/// stars (three for a word of four letters or fewer), and letters that are not in the word.
struct TargetRole {
    TargetType type = TargetType::Other;
    std::string letter;
    int ordinal = 0;
};
namespace slingshot {

inline constexpr int kDucks = 6, kTargets = 12;
inline constexpr std::size_t kLongestWord = 10;
inline constexpr int kMisses = 3;
std::vector<TargetRole> rolesFor(Random& random, const std::vector<std::string>& letters);
/// The zone's words, from the current pack's levels.
std::vector<SlingWord> wordsOf(const std::vector<std::string>& words);

}  // namespace slingshot

/// The slingshot spelling game: a word is asked for, and the child shoots its letters off the ducks and targets that
/// pass, with a balloon pulled down in a slingshot. Each letter hit flies to its place in a row; another letter is a
/// miss, a star takes one back, and the third miss starts the word again. A word done is celebrated and the next
/// follows, round the list, until the child leaves; nothing is recorded.
class ActivitySlingshot : public ActivityScene {
public:
    using ActivityScene::ActivityScene;

    static constexpr double kHitWithin = 60;
    static constexpr double kPullWide = 260, kPullDeep = 340;
    static constexpr double kForcePerUnit = 10;

    // What the child sees, for the tests and the players.
    int zone() const { return zone_; }
    const std::vector<SlingWord>& words() const { return words_; }
    const SlingWord& word() const { return words_[wordIndex_]; }
    std::size_t wordIndex() const { return wordIndex_; }
    int misses() const { return misses_; }
    bool playing() const { return playing_; }
    bool active() const { return active_; }
    const std::vector<Ref<SlingTarget>>& targets() const { return targets_; }
    const Ref<Group>& balloon() const { return balloon_; }
    /// Of the balloon in flight, after its launch.
    bool balloonFlying() const { return balloon_ && fired_; }
    Vec2 restPoint() const { return rest_; }
    /// How far below the rest point a pull must end for the balloon to fly.
    double launchDepth() const { return sag_.y - kLaunchAboveSag - rest_.y; }
    const std::vector<Ref<Image>>& collected() const { return collected_; }
    const std::array<Ref<Image>, 3>& crosses() const { return crosses_; }
    int skin() const { return skin_; }
    const Ref<Group>& curtain() const { return curtain_; }

    static constexpr double kLaunchAboveSag = 50;

private:
    bool build() override;
    void begin() override;
    void stop() override;
    Ref<> addBackControl() override;

    void buildTargets();
    void askQuestion(double volume);
    void moveTargets();
    void flight();
    void hit(const Ref<SlingTarget>& target);
    void debris(Vec2 at);
    void collect(const Ref<SlingTarget>& target);
    void wordComplete();
    void restartWord();
    void curtainIn(std::function<void()> covered, bool praise);
    void newBalloon();
    void removeBalloon();
    bool pulled(const Touch& touch);
    void launch(Vec2 release);
    void drawRestingBand();
    void drawPullBands();
    void removeBands();
    void bandsToFront();
    void clearMisses();
    void repeatQuestion();
    void nextSkin();
    void leave();

    Ref<Group> back_, targetGroup_, waves_, front_, curtainGroup_;
    Ref<Group> curtain_;
    Ref<Image> slingFront_, pad_, repeat_;
    Ref<Line> restingBand_;
    std::vector<Ref<Line>> pullBands_;
    std::array<Ref<Image>, 4> skins_;
    std::array<Ref<Image>, 3> crosses_;
    Ref<Image> leftBasket_, rightBasket_;
    std::vector<Ref<SlingTarget>> targets_;
    std::vector<Ref<Image>> collected_;
    Ref<Group> balloon_;
    bool fired_ = false;
    std::vector<SlingWord> words_;
    std::size_t wordIndex_ = 0;
    int zone_ = 1;
    int misses_ = 0;
    int skin_ = 1;
    bool playing_ = false;
    bool active_ = false;
    std::optional<Vec2> pullStart_;
    bool stretched_ = false;
    Vec2 leftProng_, rightProng_, sag_, rest_;
    Task frames_;
};

ActivityDescriptor slingshotGame();

}  // namespace plimble
