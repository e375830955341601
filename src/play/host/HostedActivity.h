#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/consts/Numbers.h"
#include "engine/display/Group.h"
#include "engine/physics/Physics.h"
#include "media/sound/Speaker.h"

namespace plimble {

class ActivityHost;
class App;
class Random;
struct AppState;

/// A question as it is written and spoken.
struct Prompt {
    std::string text;
    double size = consts::titleFontSize;
    Color color = kBlack;
    double y = consts::eqOffY;
    double grownScale = 1;
    double settledScale = 0.95;
    bool popsIn = true;  ///< Otherwise it is simply there.

    std::vector<SpokenLine> lines;
    /// Where given, a short line such as "And now?" may stand in for `lines`: with a chance of 100 less this in 100,
    /// and 10 more for each right answer of the set so far.
    std::optional<int> alternativeThreshold;
};

/// One of the `gameColors`, always the same for a number.
Color gameColorOf(int number);
SpokenLine spokenNumber(int number);

/// One run of a Learn or Games activity in the host scene. It owns its timers and tweens, which end when the level
/// changes or the run does. What it wants to remember between runs goes into a module of the `App`.
class HostedActivity : public Owner {
public:
    explicit HostedActivity(ActivityHost& activityHost);

    /// Builds what stays for the whole run, and asks the first question.
    virtual void start() { popQuestion(); }
    /// Replaces the question or the board.
    virtual void popQuestion() = 0;
    /// The level has changed.
    virtual void reset();
    /// The child is leaving.
    virtual void onButtonBack();
    /// While this is false the back button and the level menu are refused.
    virtual bool canReset() const { return true; }
    /// Speaks the question: when it is shown, with the right answers of the set so far; for a tap on the mascot,
    /// without.
    virtual void soundQuestion(std::optional<int> count = {});
    /// Something to wiggle when the child has done nothing for a while.
    virtual Ref<> getSampleObj() { return {}; }

protected:
    /// Brings on the mascot that gets a balloon for each question, at a place measured from the bottom left corner of
    /// the screen, and asks the first question.
    void startWithBalloons(Vec2 mascot, double runOffX);
    /// Removes `question`, with all that is in it and all that it owns, and makes an empty one on top of `layer`.
    void clearQuestion();
    /// Pops the text in, in `question`, and speaks the lines.
    Ref<> ask(const Prompt& prompt);
    /// Its two halves.
    Ref<> showPrompt(const Prompt& prompt);
    void speakPrompt(const Prompt& prompt);
    /// Whether the question before had this topic too, such as the same colour, even if it was in an earlier run.
    bool repeatsTopic(int topic);

    App& app;
    ActivityHost& host;
    const AppState& screen;
    Random& random;
    const Ref<Group> layer;  ///< Lasts for the run.
    Ref<Group> question;     ///< Lasts for one question or board, and so is the owner for its timers and tweens.

private:
    Prompt spoken_;
};

/// Makes the hosted activities by id. Start-up fills it; the app owns it.
///
/// An activity runs in the physics world's defaults, unless it declares what it changes:
///
///     static constexpr PhysicsSettings physics{.gravity = {}};
class HostedActivities {
public:
    template <std::derived_from<HostedActivity> Activity>
    void add(const std::string& id) {
        PhysicsSettings physics;
        if constexpr (requires { Activity::physics; }) physics = Activity::physics;
        entries_[id] = {[](ActivityHost& host) { return std::make_unique<Activity>(host); }, physics};
    }
    /// Null for an unknown id.
    std::unique_ptr<HostedActivity> make(const std::string& id, ActivityHost& host) const;
    /// The defaults for an unknown id.
    PhysicsSettings physics(const std::string& id) const;

private:
    struct Entry {
        std::function<std::unique_ptr<HostedActivity>(ActivityHost&)> make;
        PhysicsSettings physics;
    };

    std::map<std::string, Entry> entries_;
};

}  // namespace plimble
