/*
 * Asks for the time in one of two ways: a clock is shown and labels rise to choose from, or a time
 * is given in words and clocks rise. buildQuestion draws four times and picks the way, and both
 * ways meet in raiseChoices, which hands the row to the base class for judging. The choices are
 * made in the order of the drawn times, so that one answer index serves for both.
 */
#include "activities/learn/rows/ActivityTellTime.h"

#include "activities/learn/rows/TimeQuestion.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/language/I10l.h"
#include "app/language/Phrases.h"
#include "engine/Random.h"
#include "media/assets/AssetLoader.h"
#include "play/host/ActivityHost.h"

namespace plimble {
namespace {

constexpr int kAlternativeThreshold = 60;
constexpr double kChoiceScale = 0.7;
constexpr double kShownClockScale = 1.5;

// Hours 1 to 12 become 0 to 11 here, while the prompt takes its colour from the hour itself.
Color rimColorOf(ClockTime time) { return gameColorOf(time.hour - 1); }

// The scale goes to the parts and not to the group, so a later scale of the group multiplies it.
// The hands are anchored at their lower end and turn about the middle: at 3:30 the minute hand
// stands at 180 degrees and the hour hand at 105.
Ref<> addClock(App& app, const Ref<Group>& parent, ClockTime time, Color rim, double scale = 1) {
    const auto clock = parent->add();
    const auto addPart = [&](const char* id) { return app.assetLoader().NewImage(clock, id, {.scale = scale}); };
    addPart("clockBG")->setColor(rim);
    addPart("clockNums");
    addPart("clockM").with({.anchor = anchor::kBottom, .rotation = time.minuteHand()});
    addPart("clockH").with({.anchor = anchor::kBottom, .rotation = time.hourHand()});
    addPart("clockDot");
    return clock;
}

// The order of the words changes with the time: the number leads at 4:00 and follows "halfPast" at
// 4:30.
std::vector<SpokenLine> spoken(ClockTime time) {
    if (time.minutes == 0) return {spokenNumber(time.hour), "oclock"};
    return {"halfPast", spokenNumber(time.hour)};
}

}  // namespace

void ActivityTellTime::buildQuestion() {
    choices_.clear();
    const TimeQuestion times = drawTimeQuestion(random, host.currLevelIndex());
    const bool repeated = repeatsTopic(static_cast<int>(times.kind));
    Prompt prompt{.color = gameColorOf(times.target().hour), .grownScale = 0.95, .settledScale = 0.9};
    if (times.kind == TimeQuestion::Kind::WhichClockShows) return askWhichClockShows(times, prompt);
    if (repeated) prompt.alternativeThreshold = kAlternativeThreshold;
    askWhatIsTheTime(times, prompt);
}

// The question comes first, then the clock fades in and grows, and only then do the labels rise.
void ActivityTellTime::askWhatIsTheTime(const TimeQuestion& times, Prompt prompt) {
    prompt.text = app.i10l().getString("questionWhatIsTheTime");
    prompt.size = consts::titleFontSize - 4;
    prompt.lines = {"WhatIsTheTime"};
    const Ref<> text = ask(prompt);

    const Ref<> clock = addClock(app, question, times.target(), rimColorOf(times.target()));
    // The height is taken before the clock grows. At 1.5 times its size it reaches three quarters
    // of that height above its middle, which is less than the whole height allowed for here.
    clock.at(text->position() + Vec2{0, text->height() / 2 + clock->height() - 12}).with({.alpha = 0, .id = "clock"});
    // The steps run after this method has returned, so `times` is captured as a copy.
    question->sequence()
        .wait(consts::defDuration)
        .tween(clock, {.scale = kShownClockScale, .alpha = 1})
        .call([this, times] { raiseLabels(times); })
        .tween(text, {.scale = 1, .time = consts::backScaleDuration});
}

void ActivityTellTime::askWhichClockShows(const TimeQuestion& times, Prompt prompt) {
    const ClockTime time = times.target();
    prompt.text = app.i10l().getString("questionWhichClockShows") +
                  fillIn(app.i10l().getString(time.minutes == 0 ? "timeLevel1" : "timeLevel2"), time.hour);
    prompt.size = consts::titleFontSize - 8;
    prompt.lines = spoken(time);
    prompt.lines.emplace(prompt.lines.begin(), "WhichClockShows");
    ask(prompt);
    question->after(consts::defDuration, [this, times] { raiseClocks(times); });
}

void ActivityTellTime::raiseLabels(const TimeQuestion& times) {
    const CloudLook look{
        .scale = 1, .drop = 16, .fontSize = times.hasHalfHours ? consts::headerFontSize : consts::answerFontSize};
    for (const auto& [hour, minutes] : times.times) {
        // Once a level has half hours, whole hours are written out too, as 4:00 beside 4:30.
        // Otherwise the label is just 4.
        const char* ending = !times.hasHalfHours ? "" : minutes == 0 ? ":00" : ":30";
        choices_.push_back(addCloud(std::to_string(hour) + ending, look));
    }
    raiseChoices(times, {60, screen.maxContentY - 80});
}

void ActivityTellTime::raiseClocks(const TimeQuestion& times) {
    // One colour for all, so that only the hands tell them apart.
    const Color rim = rimColorOf(times.times.front());
    for (const ClockTime time : times.times) {
        // raiseChoices scales the group by 0.7 as well, so 1.4 here comes out at 0.98.
        choices_.push_back(addClock(app, question, time, rim, app.consts().isIPad ? 1 : 1.4));
    }
    raiseChoices(times, {0, screen.center.y - 40});
}

// A pitch of a fifth of the width spreads four choices evenly: on a width of 1000 they stand at
// 200, 400, 600 and 800, moved by `first.x`.
void ActivityTellTime::raiseChoices(const TimeQuestion& times, Vec2 first) {
    for (const Ref<>& choice : choices_) choice->setScale(kChoiceScale);
    const double pitch = screen.screenW / 5;
    raiseRow({.choices = choices_,
              .place = {.first = first + Vec2{screen.sceneX + pitch, 0}, .pitch = pitch},
              .sink = 240,
              .answer = times.answer,
              .spokenAnswer = spoken(times.target()),
              .speaksAtOnce = true});
}

Ref<> ActivityTellTime::getSampleObj() {
    // A wrong choice is removed once it has fallen, and its reference is then empty. Erasing it
    // here leaves the base class's own list alone, whose indices must go on matching the answer.
    std::erase_if(choices_, [](const Ref<>& choice) { return !choice; });
    return choices_.empty() ? Ref<>{} : random.pick(choices_);
}

}  // namespace plimble
