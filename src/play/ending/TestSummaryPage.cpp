/*
 * Builds a board with a greeting, a score and a mascot, then counts the score up with a repeating
 * task. The last tick calls finishCounting(), which makes the mascot jump and later adds the back
 * button. Each jump sets off the fireworks at its top, whether the count or a tap started it.
 */
#include "play/ending/TestSummaryPage.h"

#include <algorithm>
#include <cmath>

#include "app/AppState.h"
#include "app/consts/Numbers.h"
#include "app/language/I10l.h"
#include "engine/Random.h"
#include "media/Music.h"
#include "media/ParticleEffect.h"
#include "media/assets/AssetLoader.h"
#include "play/ending/Rewards.h"
#include "play/levels/CornerButton.h"
#include "toolkit/Furniture.h"
#include "toolkit/animation/AnimatedText.h"
#include "toolkit/animation/Transitions.h"
#include "toolkit/rewards/EndSetEffect.h"

namespace plimble {
namespace {

// With 75 ms to a tick, a full count takes 1.5 seconds.
constexpr int kCountTicks = 20;
constexpr Millis kTickTime = 75ms;
constexpr Millis kPause = 300ms;
constexpr Millis kBackButtonDelay = 2000ms;
constexpr double kJumpHeight = 60;

/// One line of animated text, made smaller where it would be wider than `room`.
Ref<BitmapText> addLine(TrackedScene& scene, const Ref<Group>& parent, std::string text, double room) {
    const auto line = utils::createAnimatedText(scene, parent, std::move(text), {.wrapWidth = 0, .font = "FONT2"});
    constexpr double kLargest = 0.7;
    return line.with({.scale = std::min(kLargest, room / line->width())});
}

}  // namespace

int successRate(int starCount, int qCount) {
    if (qCount <= 0) return 0;
    // If a question were worth 3 stars, 24 stars from 10 questions would give 24 / 10 / 3 = 0.8,
    // so 80 percent. The clamp below keeps surplus stars from going over 100.
    const double share = static_cast<double>(starCount) / qCount / consts::defaultQuestionStarValue;
    return static_cast<int>(std::lround(100 * std::clamp(share, 0.0, 1.0)));
}

void TestSummaryPage::create() {
    const Vec2 center = app().state().center;
    utils::createBG(app(), view());
    bubbles_ = view()->add();
    const auto board = app().assetLoader().NewImage(view(), "pinboard", {.scale = 0.7}).at(center);
    addGreeting(board->bounds().top + 24);
    addLine(*this, view(), app().i10l().getString("yourScore"), 0.85 * board->width()).at(center + Vec2{0, -24});
    score_ =
        utils::createAnimatedText(*this, view(), "0", {.font = "FONT2"}).at(center + Vec2{0, 64}).with({.id = "score"});
    addMascot();
    after(kPause, [this] { counting_ = every(kTickTime, [this] { countUp(); }); });
}

void TestSummaryPage::enter() {
    app().state().runMode = false;
    app().particleEffect().Begin();
}

void TestSummaryPage::exit() { app().particleEffect().End(); }

void TestSummaryPage::addGreeting(double y) {
    const auto greetings = app().i10l().getList("salutations");
    // Without greetings there is no position to draw, so both the title and its sound are left
    // out.
    if (greetings.empty()) return;
    // One position, counted from 1, picks both the sound and the text. The list itself counts from
    // 0, hence the - 1 below.
    const int position = app().random().draw(1, static_cast<int>(greetings.size()));
    app().music().playSuccessEventSound(position);

    const auto title = view()->add().at(app().state().center.x, y).with({.scale = 0.8});
    const auto ribbon = app().assetLoader().NewImage(title, "titleBG", {.scale = 1.5});
    addLine(*this, title, greetings[position - 1], 0.72 * ribbon->width()).at(0, -8);
    utils::scaleTransition(*this, title, 1, 0.1);
}

void TestSummaryPage::addMascot() {
    constexpr int kBalloons = 4;
    constexpr double kMargin = 12;
    AssetLoader& assets = app().assetLoader();
    mascot_ = view()->add().with({.anchor = anchor::kBottomLeft, .id = "mascot"});
    utils::nowAndOnResize(mascot_, [this, &screen = app().state()] {
        mascot_.at(screen.sceneX + kMargin, screen.maxContentY - kMargin);
    });
    const int firstColor = app().random().draw(0, kBalloons - 1);
    for (int balloon = 1; balloon <= kBalloons; ++balloon) {
        // The random start shifts the colours, yet each of the four frames comes once: from 2 they
        // run 4, 1, 2, 3. The balloons fan out at -30, -15, 0 and 15 degrees.
        assets.NewImage(mascot_, "balloons", {.frame = (firstColor + balloon) % kBalloons + 1, .scale = 0.75})
            .at(0, -5 * (balloon < kBalloons ? balloon : 1))
            .with({.anchor = anchor::kBottom, .rotation = -45 + 15 * balloon});
    }
    assets.NewImage(mascot_, "zubo");
    mascot_->whenTapped([this] { jump(); });
}

void TestSummaryPage::countUp() {
    const int rate = successRate(params().starCount, params().qCount);
    ++ticks_;
    // Worked out from the tick number rather than added up, so rounding errors do not pile up and
    // the last tick shows the rate itself. With a rate of 85, tick 7 gives 595 / 20 = 29.75, shown
    // as 30.
    score_->setText(std::to_string(std::lround(static_cast<double>(rate * ticks_) / kCountTicks)));
    app().music().playEventSound("count", {.startChannel = Music::treasureStartChannel});
    // A rate of 0 has nothing to count, so it ends after a single tick.
    if (ticks_ == kCountTicks || rate == 0) finishCounting();
}

void TestSummaryPage::finishCounting() {
    // The task repeats without limit; left running, it would count past the rate.
    counting_.cancel();
    after(kPause, [this] {
        jump();
        utils::scaleButton(*this, score_, {.scale = 1.2, .time = 300ms});
    });
    // Counted from the end of the count, not from the jump, so the button comes 1.7 seconds after
    // the jump begins.
    after(kBackButtonDelay, [this] { addCornerBackButton(*this); });
}

void TestSummaryPage::jump() {
    // Further taps are ignored until the mascot has landed. The two moves are relative, 60 up and
    // 60 down, and bring it back to where it stood.
    if (jump_.active()) return;
    app().music().playEventSound("jump");
    jump_ = sequence()
                .tween(mascot_, {.dy = -kJumpHeight, .ease = Ease::OutCirc})
                .call([this] { celebrate(); })
                .tween(mascot_, {.dy = kJumpHeight, .ease = Ease::OutBounce});
}

void TestSummaryPage::celebrate() {
    // Eight bursts at 250 ms take 2 seconds, as long as the default four at 500 ms, but they lie
    // closer together.
    launchFireworks(*this, view(), {.bursts = 8, .interval = 250ms, .reachX = 200, .reachY = 120});
    utils::showEndSetEffect(*this, bubbles_);
    app().music().playEventSound("cheer");
}

}  // namespace plimble
