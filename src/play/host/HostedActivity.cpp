/*
 * Runs the part of a hosted activity that its questions share: a fresh `question` group, the text
 * written in it and the lines spoken for it. `clearQuestion` has to come before `ask` or
 * `showPrompt`, which write into that group. `speakPrompt` keeps the prompt in `spoken_`, from
 * which `soundQuestion` can repeat it until the next clearing. The registry at the end turns an id
 * into an activity or its physics settings.
 */
#include "play/host/HostedActivity.h"

#include "app/AppState.h"
#include "app/consts/Activities.h"
#include "app/consts/Consts.h"
#include "engine/Random.h"
#include "engine/text/Text.h"
#include "media/Music.h"
#include "play/host/ActivityHost.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

/// Clear of the score's stars at the right, and of the cards below.
constexpr double kPromptMargin = 170;
/// Clear also of the sun at the left, which stands up to 240 units in.
constexpr double kSunnyPromptMargin = 250;
constexpr double kPromptHeight = 112;
/// A long question shrinks this far to stay on one line, and only then wraps.
constexpr double kLeastShrink = 0.7;
// At size 50 one line counts as 60 units, so a text 120 high is moved down by (120 - 60) / 2 = 30.
constexpr double kLineHeight = 1.2;  ///< In font sizes.

struct LastTopics {
    std::map<std::string, int> byActivity;
};

/// The orange of the game colours is too pale for a whole sentence.
Color inkFor(Color color) { return color == consts::gameColors.back() ? Color::hex(0xc85a00) : color; }

// The margin is taken off both sides, to keep the text centred. On a screen 1000 wide it leaves
// 660 units, or 500 beside the sun; the limit of 0.8 takes over only above a width of 1700, or
// 2500 with the sun.
Ref<> write(App& app, const Ref<Group>& parent, const Prompt& prompt, bool sunny) {
    const AppState& screen = app.state();
    const double margin = sunny ? kSunnyPromptMargin : kPromptMargin;
    TextParams params{.size = prompt.size,
                      .color = inkFor(prompt.color),
                      .maxWidth = std::min(0.8 * screen.screenW, screen.screenW - 2 * margin),
                      .maxHeight = std::max(kPromptHeight, 1.5 * prompt.size),
                      .font = app.consts().gameFontName,
                      .halo = true};
    // Measured before `wrap` is set, so the fitted size is the one for a single line. A prompt of
    // size 50 never goes below 35; a text that needs less than that wraps instead.
    params.size = std::max(ui::fittedSize(app, prompt.text, params), kLeastShrink * prompt.size);
    params.wrap = true;
    const Ref<> text = ui::newText(app, parent, prompt.text, params);
    // The score is just above, so a second line goes below the first.
    return text.at(screen.center.x, prompt.y + std::max(0.0, text->height() - kLineHeight * prompt.size) / 2);
}

}  // namespace

// Wraps round: a number equal to the count of colours gets the colour of 0 again.
Color gameColorOf(int number) { return consts::gameColors[number % consts::gameColors.size()]; }

SpokenLine spokenNumber(int number) { return "num" + std::to_string(number); }

// `screen`, `random` and `layer` are read through the members `app` and `host`, so those two must
// stay declared before them. `question` starts out null until `clearQuestion` makes one.
HostedActivity::HostedActivity(ActivityHost& activityHost)
    : Owner(activityHost),
      app(activityHost.app()),
      host(activityHost),
      screen(app.state()),
      random(app.random()),
      layer(host.interactiveLayer()) {}

// The old timers are cancelled first, so that none of them acts on the new question.
void HostedActivity::reset() {
    cancelAll();
    popQuestion();
}

// `question` is an owner of its own, so its timers and tweens need a second call. Nothing is
// removed, and what is on the screen stays there. Expects `clearQuestion` to have run before.
void HostedActivity::onButtonBack() {
    cancelAll();
    question->cancelAll();
}

// `mascot` is added to the bottom left corner, so a negative y stands above the bottom edge. The
// effect is prepared before the first question, because `speakPrompt` asks the host for the
// current effect and its count.
void HostedActivity::startWithBalloons(Vec2 mascot, double runOffX) {
    host.prepareEffect({.position = Vec2{screen.sceneX, screen.maxContentY} + mascot,
                        .runOff = {runOffX, -screen.screenH},
                        .hideBalloons = true,
                        .popQuestionOnCompleteStep = true});
    popQuestion();
}

// There is nothing to remove on the first call. Emptying `spoken_` keeps `soundQuestion` silent
// until a new prompt is spoken.
void HostedActivity::clearQuestion() {
    if (question) question->remove();
    question = layer->add();
    spoken_ = {};
}

Ref<> HostedActivity::ask(const Prompt& prompt) {
    const auto text = showPrompt(prompt);
    speakPrompt(prompt);
    return text;
}

Ref<> HostedActivity::showPrompt(const Prompt& prompt) {
    const ActivityEntry& activity = host.activityData();
    // The same choice as in `addScenery`: an activity with its own picture gets no sun, whatever
    // `BGHasSun` says.
    const bool sunny = !activity.bg && activity.BGHasSun;
    const Ref<> text = write(app, question, prompt, sunny).with({.id = "question"});
    if (!prompt.popsIn) return text;

    // With the defaults the text goes from 0.8 up to 1 and back to 0.95, and then the host's wake
    // check starts afresh. A prompt that does not pop in has returned above, at full scale and
    // without the sound.
    text.with({.scale = 0.8, .alpha = 0.5});
    text->sequence()
        .tween(text, {.scale = prompt.grownScale, .alpha = 1, .time = consts::defDuration})
        .tween(text, {.scale = prompt.settledScale, .time = consts::backScaleDuration})
        .call([this] { host.resetWakeCheck(); });
    app.music().playEventSound("eqPop");
    return text;
}

void HostedActivity::speakPrompt(const Prompt& prompt) {
    spoken_ = prompt;
    soundQuestion(host.currEffect().get() ? host.currEffect()->count() : 0);
}

// With a threshold of 90 and a count of 3, draws above 90 - 30 = 60 give the short line, which is
// 40 in 100. Without a count or a threshold the full lines are spoken.
void HostedActivity::soundQuestion(std::optional<int> count) {
    if (spoken_.lines.empty()) return;
    const auto threshold = spoken_.alternativeThreshold;
    if (count && threshold && random.draw(1, 100) > *threshold - 10 * *count) {
        app.music().speak(*question, {"altQ" + std::to_string(random.draw(1, consts::numAltQuestions))});
    } else {
        app.music().speak(*question, spoken_.lines);
    }
}

// Records the topic as well as testing it, so ask once per question: topics 2, 2, 5 give false,
// true, false. `try_emplace` stores the first topic of an activity itself, and only later ones
// need the exchange.
bool HostedActivity::repeatsTopic(int topic) {
    const auto [last, isFirst] = app.module<LastTopics>().byActivity.try_emplace(host.activityData().id, topic);
    return !isFirst && std::exchange(last->second, topic) == topic;
}

std::unique_ptr<HostedActivity> HostedActivities::make(const std::string& id, ActivityHost& host) const {
    const auto found = entries_.find(id);
    return found == entries_.end() ? nullptr : found->second.make(host);
}

PhysicsSettings HostedActivities::physics(const std::string& id) const {
    const auto found = entries_.find(id);
    return found == entries_.end() ? PhysicsSettings{} : found->second.physics;
}

}  // namespace plimble
