/*
 * Runs letter tracing as a loop driven by callbacks. The layers and mascot made in build are
 * needed by begin, which lays the row of letters and starts the first one. A finished ink trace
 * leads to a stamp trace, and that to a mini-game, which hands control back through endOfLetter.
 * There the level moves on and is stored with the character, and after a pause startLetter reads
 * it back. The steps that carry the loop on test alive_ first, since the scene may have been
 * stopped while they waited.
 */
#include "activities/words/traceabc/ActivityTraceABC.h"

#include <algorithm>

#include "app/App.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Colors.h"
#include "app/consts/Consts.h"
#include "app/consts/Numbers.h"
#include "app/profiles/Character.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/physics/Physics.h"
#include "engine/text/Text.h"
#include "media/Music.h"
#include "media/ParticleEffect.h"
#include "toolkit/Furniture.h"
#include "toolkit/Numerals.h"
#include "toolkit/Texts.h"
#include "toolkit/Walls.h"

namespace plimble {
namespace {

/// How each case's letters are shown and traced.
struct CaseLesson {
    double scale;
    double width;  ///< Of the ink, before scaling.
    double dotscale;
};
// The ink comes out nearly as thick in both cases: 70 * 0.8 = 56 for capitals, 60 * 1 = 60 for
// small letters.
constexpr CaseLesson kCapitals{0.8, 70, 1};
constexpr CaseLesson kSmallLetters{1, 60, 0.8};

constexpr Vec2 kMascotPlace{120, 252};  ///< From the screen's left edge, and below the centre.
constexpr double kHop = 60;
constexpr Millis kBetweenLessons = 1000ms;
constexpr Millis kBeforeNextLetter = 2000ms;
constexpr int kFireworks = 4;
constexpr Millis kFireworksApart = 250ms;
constexpr Vec2 kFireworksReach{360, 240};

constexpr double kStripSpacing = 36;
constexpr double kStripMargin = 8;
/// The row's middle, from the top of the screen: below the stitched edge of the mat, on which it reads.
constexpr double kStripBelowEdge = 70;
/// The stitched edge's distance from either side of the screen, as a share of its width: the mat is stretched.
constexpr double kMatEdgeShare = 50.0 / 1280;

}  // namespace

std::string traceABC::letterOf(int level) { return utils::num2Text(level, SeqMode::EnABC); }

// Folds both cases onto 1 to 26, so that it can pick a place in the row and a game: 26 stays 26,
// 27 gives 1 and 52 gives 26.
int traceABC::letterNumberOf(int level) { return level > kLetters ? level - kLetters : level; }

int traceABC::nextLevel(int level) {
    if (level == kLetters) return 1;
    if (level == 2 * kLetters) return kLetters + 1;
    return level + 1;
}

Vec2 ActivityTraceABC::runOffset() const { return {app().state().screenFullW, 0}; }

bool ActivityTraceABC::build() {
    const AppState& state = app().state();
    engine().physics().start();
    // A level that is no number counts as 1, and others are brought into 1 to 52, which keeps the
    // later lookups in the row within its 26 letters.
    level_ =
        std::clamp(static_cast<int>(app().character().GetLevelID().number().value_or(1)), 1, 2 * traceABC::kLetters);
    // Chosen once for the visit. The row is built from it, and nextLevel stays within the same
    // case.
    case_ = level_ <= traceABC::kLetters ? LetterCase::Upper : LetterCase::Lower;

    background_ = addLayer("bg");
    utils::createBG(app(), background_, {.image = "tableMapBG"});
    interactive_ = addLayer("interactive");
    mascotHome_ = {state.sceneOriginX + kMascotPlace.x, state.center.y + kMascotPlace.y};
    mascot_ = interactive_->add<PlayerInstance>(mascotHome_);
    mascot_->onTap([this](const Tap&) {
        hop();
        return true;
    });
    front_ = addLayer("fg");
    return true;
}

Ref<> ActivityTraceABC::addBackControl() {
    return utils::addBackButton(app(), front_, [this] { app().navigation().returnTo(params().fromScene); });
}

void ActivityTraceABC::begin() {
    AppState& state = app().state();
    // Has to come before startLetter, which returns at once while this is false.
    alive_ = true;
    state.externalActionActive = false;
    state.tPrevious = 0;
    state.tSuspend = 0;
    addStrip();
    playGroup_ = interactive_->add();
    playGroup_->setId("playGroup");
    utils::addBorders(app(), playGroup_);
    engine().physics().setGravity({0, 0});
    // The world rests while the child traces; a mini-game starts it again once its stamps have
    // bodies to move.
    engine().physics().pause();
    startLetter();
}

void ActivityTraceABC::stop() {
    alive_ = false;
    engine().physics().pause();
}

void ActivityTraceABC::addStrip() {
    const AppState& state = app().state();
    const int first = case_ == LetterCase::Upper ? 1 : traceABC::kLetters + 1;
    // The mat fills the screen's height, and its stitched edge runs at the same height on every screen.
    const double y = state.sceneOriginY + kStripBelowEdge;
    for (int i = 0; i < traceABC::kLetters; ++i) {
        strip_.push_back(ui::newText(app(), background_, traceABC::letterOf(first + i),
                                     {.size = consts::messageTitleFontSize, .color = traceABC::kStripColor}));
    }
    // On a narrow screen the row moves right of the back button, and closes up if it must to stay within the mat.
    const double half = strip_.back()->contentWidth() / 2;
    // Positions are those of the letters' middles, so half a letter is kept free at both ends; the
    // last letter's width stands for both. Without a back button the row may begin at the screen's
    // edge.
    const double left = (backControl() ? backControl()->bounds().right : state.sceneOriginX) + kStripMargin + half;
    const double right = state.maxContentFullX - state.screenFullW * kMatEdgeShare - kStripMargin - half;
    // 26 letters have 25 gaps. At the full 36 the row is 900 wide; with only 800 between the
    // limits the spacing drops to 32.
    const double spacing = std::min(kStripSpacing, (right - left) / (traceABC::kLetters - 1));
    const double rowWidth = (traceABC::kLetters - 1) * spacing;
    double start = app().consts().isIPad ? right - rowWidth : state.center.x - rowWidth / 2;
    // Both limits can hold together, because the spacing above never makes the row wider than the
    // room between them.
    start = std::max(left, std::min(start, right - rowWidth));
    for (int i = 0; i < traceABC::kLetters; ++i)
        strip_[static_cast<std::size_t>(i)]->setPosition({start + i * spacing, y});
}

void ActivityTraceABC::startLetter() {
    if (!alive_) return;
    iteration_ = 1;
    endingLetter_ = false;
    // Read again for each letter, as endOfLetter stores the next level there; the current level
    // serves if no number is found.
    level_ = std::clamp(static_cast<int>(app().character().GetLevelID().number().value_or(level_)), 1,
                        2 * traceABC::kLetters);
    if (app().state().voiceOver) utils::num2voice(app(), level_, SeqMode::EnABC);
    strip_[static_cast<std::size_t>(letterNumber() - 1)]->setColor(consts::getRedColor());
    makeLesson(true, [this](const Ref<TraceObject>&) { firstTraceDone(); });
}

// Reads iteration_ and level_ as they stand, so both must be set before the call. An earlier
// lesson must be removed first, because lesson_ is overwritten here and would no longer lead to
// it.
void ActivityTraceABC::makeLesson(bool showStrokes, std::function<void(const Ref<TraceObject>&)> onComplete) {
    const CaseLesson& settings = case_ == LetterCase::Upper ? kCapitals : kSmallLetters;
    lesson_ = playGroup_->add<LetterLesson>(
        *this,
        LessonOptions{.appLetter = traceABC::letterOf(level_),
                      .letterCase = case_,
                      .position = app().state().center,
                      .scale = settings.scale,
                      .width = settings.width,
                      .dotscale = settings.dotscale,
                      .hue = consts::traceColor::ltrblue,
                      .showStrokes = showStrokes,
                      .audio = true,
                      .iteration = iteration_,
                      .onComplete = [this, onComplete = std::move(onComplete)](bool, const Ref<TraceObject>& trace) {
                          if (alive_) onComplete(trace);
                      }});
}

void ActivityTraceABC::firstTraceDone() {
    app().music().playSuccessEventSound();
    after(kBetweenLessons, [this] {
        if (!alive_) return;
        removeLesson();
        // From 2 on a trace lays stamps instead of ink, and those are what the mini-game plays
        // with.
        iteration_ = 2;
        makeLesson(false, [this](const Ref<TraceObject>& trace) { secondTraceDone(trace); });
    });
}

void ActivityTraceABC::secondTraceDone(const Ref<TraceObject>& trace) {
    app().music().playSuccessEventSound();
    // Marked before the game starts, so it does not depend on the game being played to its end.
    app().character().SetCompletedItem();
    if (const LetterMiniGame game = letterMiniGameFor(letterNumber())) {
        // From here the game has to call endOfLetter itself, or no further letter starts.
        game(*this, trace);
    } else {
        endOfLetter();
    }
}

// Numbers count the stamps given up as well, so gaps show where an attempt was lost. If the third
// of five is gone, the rest are 1, 2, 4 and 5, and the fruit game does not tie 4 to 2. The result
// is the activity's own list, so endOfLetter sees what a game changes in it.
std::vector<PlayStamp>& ActivityTraceABC::takeStamps(const TraceObject& trace) {
    stamps_.clear();
    for (int number = 1; number <= std::ssize(trace.players); ++number) {
        const Ref<Image>& stamp = trace.players[static_cast<std::size_t>(number - 1)];
        if (!stamp) continue;  // of an attempt given up
        // Taken before the stamp changes parent, since its position is told in its parent's
        // coordinates.
        const Vec2 onScreen = stamp->toScreen();
        playGroup_->insert(stamp);
        stamp->setPosition(playGroup_->toLocal(onScreen));
        stamps_.push_back({.image = stamp, .number = number, .home = onScreen});
    }
    return stamps_;
}

void ActivityTraceABC::endOfLetter() {
    // Only the first call for a letter goes through, until startLetter clears the flag; a second
    // would skip a letter.
    if (!alive_ || std::exchange(endingLetter_, true)) return;
    engine().physics().pause();
    if (mascot_) {
        // Undoes what the games do to the mascot's body: one makes it kinematic, another a static
        // sensor.
        mascot_->body().setType(BodyType::Dynamic);
        mascot_->body().setSensor(false);
        mascot_->setPosition(mascotHome_);
    }
    if (touchCatcher) touchCatcher->remove();
    touchCatcher = {};
    // Must come before level_ changes, or the wrong letter of the row would lose its red.
    strip_[static_cast<std::size_t>(letterNumber() - 1)]->setColor(traceABC::kStripColor);
    level_ = traceABC::nextLevel(level_);
    app().character().SetLevel(level_);
    celebrate();
    after(kBeforeNextLetter, [this] {
        if (!alive_) return;
        removeLesson();
        std::erase_if(stamps_, [](const PlayStamp& stamp) {
            // An unset isAlive also differs from false, so stamps left unset stay along with those
            // still marked true.
            if (stamp.isAlive != false) return false;
            stamp.image->remove();
            return true;
        });
        startLetter();
    });
}

void ActivityTraceABC::celebrate() {
    app().music().playEventSound("cheer");
    for (int i = 1; i <= kFireworks; ++i) {
        // Counting from 1 gives bursts at 250, 500, 750 and 1000 ms, all before the next letter
        // starts at 2000 ms.
        after(kFireworksApart * i, [this] {
            Random& random = app().random();
            const Vec2 offset{random.between(-kFireworksReach.x, kFireworksReach.x),
                              random.between(-kFireworksReach.y, kFireworksReach.y)};
            app().particleEffect().addPuzzleCompleteFireworks({view(), app().state().center + offset});
        });
    }
    app().music().playEventSound("fireworks");
}

void ActivityTraceABC::hop() {
    // The moves are relative, 60 up and then 60 down, so a hop ends where it began. Taps during a
    // hop are dropped so that two do not mix.
    if (hopping_ || !alive_) return;
    hopping_ = true;
    app().music().playEventSound("jump");
    sequence()
        .tween(mascot_, {.dy = -kHop, .ease = Ease::OutCirc})
        .call([this] {
            // Spoken at the top of the hop, with the level as it is by then.
            if (app().state().voiceOver) utils::num2voice(app(), level_, SeqMode::EnABC);
        })
        .tween(mascot_, {.dy = kHop, .ease = Ease::OutBounce})
        .call([this] { hopping_ = false; });
}

void ActivityTraceABC::removeLesson() {
    // There may be no lesson; clearing the reference afterwards makes a second call do nothing.
    if (lesson_) lesson_->remove();
    lesson_ = {};
}

}  // namespace plimble
