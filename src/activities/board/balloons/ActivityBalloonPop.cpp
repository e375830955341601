/*
 * Runs one round of balloons that rise from below the screen, burst when a finger lifts off them,
 * and are swept away at the end. build() sets up layers, walls and spikes with the physics paused;
 * begin() resets the round and starts spawn(), which keeps scheduling itself. Taps and zaps meet
 * in pop(), spikes come in through onContact(), and both hand the balloon to removeBalloon(),
 * which takes it out of bubbles_ at once but off the screen a little later. The flags popped and
 * hit exclude each other and decide what follows.
 */
#include "activities/board/balloons/ActivityBalloonPop.h"

#include <algorithm>
#include <cmath>

#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Colors.h"
#include "app/consts/Consts.h"
#include "app/consts/Names.h"
#include "app/consts/Numbers.h"
#include "app/consts/Playroom.h"
#include "app/language/I10l.h"
#include "app/profiles/Character.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/scenes/SceneManager.h"
#include "media/Music.h"
#include "media/ParticleEffect.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Buttons.h"
#include "toolkit/Furniture.h"
#include "toolkit/Numerals.h"
#include "toolkit/Texts.h"
#include "toolkit/animation/Geometry.h"
#include "toolkit/animation/Transitions.h"

namespace plimble {
namespace {

constexpr double kForceGrowth = 0.2;  // per point of score
// The screen height at which forces count in full. A screen 660 high gives a speedScale_ of 0.5,
// so that a rise takes about as long there.
constexpr double kSpeedHeight = 1320;
constexpr double kActiveDrop = 160;  // the layer "active" starts so far up
constexpr Millis kArrival = 500ms;
constexpr Millis kFirstBalloon = 500ms;
constexpr double kSpikesTop = 70;  // below the top of the screen, in the themes that pop in order
constexpr double kSpikeWidth = 40;
constexpr double kWallWidth = 10;
constexpr double kDisplayWidth = 160;
constexpr double kDisplayFontSize = 56;
constexpr Size kDisplayRoom{140, 64};  // that the font size is chosen for
constexpr double kEdge = 12;
constexpr double kDotSpacing = 1.2;  // in dot widths
constexpr double kWrongTapBoost = 1.2;
constexpr double kSendOffSpin = 50;
constexpr double kContentWidth = 64;  // of a picture on a balloon, before the balloon's scale
constexpr Color kContentTint{0.157, 0.157, 0.157};
constexpr double kContentRise = -5;
constexpr Millis kRemoval = 300ms;
constexpr Millis kZapGap = 120ms;
constexpr Millis kZapTime = 600ms;
constexpr Millis kSweepGap = 120ms;
constexpr Millis kSweepTail = 500ms;
constexpr int kFreezeTicks = 15;
constexpr double kFrozen = 0.5;
constexpr int kBackgroundBubbles = 20;
constexpr Millis kDriftPerUnit = 20ms;
/// Toys of the catalogue, counted from 1, that bring a free zap.
constexpr std::array kStarToys{3, 88};

}  // namespace

// Returns false before making a layer if one of the pictures is missing, which leaves built_
// false. The order below matters: bgObjs_ must exist before the background bubbles, active_ before
// the walls and spikes, and fg_ before the header and the power-ups.
bool ActivityBalloonPop::build(const BalloonPopLevel& level) {
    level_ = level;
    // The pack's own pictures: without its spikes a round could never end.
    for (const char* picture : {"balloonBack", "balloonOverlay", "arrow", "border"}) {
        if (!app().assetLoader().getAssetById(picture)) return false;
    }
    bubbles_.clear();
    app().physics().pause();
    addBackground();
    addLayer("bg");
    bgObjs_ = addLayer("bgObjs");
    addBackgroundBubbles();
    active_ = addLayer("active");
    active_->setY(-kActiveDrop);
    addWallsAndSpikes();
    fg_ = addLayer("fg");
    if (inOrder()) {
        addHeader();
        addPowerups();
    }
    return built_ = true;
}

// Relies on build() having run, since level_ gives the mode and built_ tells whether it succeeded.
// After a failed build the base is asked for the control whatever the theme, as no round would end
// the scene.
Ref<> ActivityBalloonPop::addBackControl() {
    // The themes that pop in order end by themselves, and a child would only ever leave them by mistake.
    return inOrder() && built_ ? Ref<>{} : ActivityScene::addBackControl();
}

void ActivityBalloonPop::addBackground() { utils::coverKeepingShape(app().assetLoader().NewImage(view(), "bg")); }

// Shares the bubbles out over four ways by turns. The one with i = 5 has i % 4 = 1 and goes from
// right to left a quarter of the way down; i = 6 goes from top to bottom, 6/20 of the way across.
void ActivityBalloonPop::addBackgroundBubbles() {
    const Bounds screen = app().state().visible();
    Random& random = app().random();
    for (int i = 0; i < kBackgroundBubbles; ++i) {
        const auto bubble = app().assetLoader().NewImage(bgObjs_, "bubbles", {.frame = random.draw(1, 3)});
        bubble->setScale((10 - random.draw(1, 5)) / 20.0);
        bubble->setAlpha(0.3);
        const double margin = bubble->width();
        const double across = screen.left + i * screen.width() / kBackgroundBubbles;
        const double down = screen.top + i * screen.height() / kBackgroundBubbles;
        const Vec2 left{screen.left - margin, down}, right{screen.right + margin, down};
        const Vec2 top{across, screen.top - margin}, bottom{across, screen.bottom + margin};
        const std::array<std::pair<Vec2, Vec2>, 4> ways{{{left, right}, {right, left}, {top, bottom}, {bottom, top}}};
        const Vec2 from = ways[static_cast<std::size_t>(i % 4)].first,
                   to = ways[static_cast<std::size_t>(i % 4)].second;
        bubble->setPosition(from);
        drifters_.push_back({bubble, to});
    }
}

// The start of a way is read from where the bubble stands, so this must run before the bubbles
// move; drifters_ holds just the far side.
void ActivityBalloonPop::startDrifting() {
    for (const auto& drifter : drifters_) {
        const Ref<> bubble = drifter.first;
        const Vec2 from = bubble->position(), to = drifter.second;
        after(app().random().draw(1, 10) * 2000ms, [this, bubble, from, to] { drift(bubble, from, to); });
    }
}

// Goes back and forth without end: on arrival it calls itself with the two ends swapped, after
// drawing a new size.
void ActivityBalloonPop::drift(const Ref<>& bubble, Vec2 from, Vec2 to) {
    tween(bubble, {.position = to, .time = kDriftPerUnit * from.distanceTo(to), .onComplete = [this, bubble, from, to] {
                       bubble->setScale((10 - app().random().draw(1, 5)) / 15.0);
                       drift(bubble, to, from);
                   }});
}

void ActivityBalloonPop::addWallsAndSpikes() {
    const AppState& state = app().state();
    Physics& physics = app().physics();
    const double wallHeight = state.screenH + 200;
    for (const double x : {state.sceneX - kWallWidth, state.maxContentX + kWallWidth}) {
        const auto wall = active_->add<Rect>(Size{kWallWidth, wallHeight}, kTransparent).at(x, state.center.y);
        physics.addBody(wall, {.type = BodyType::Static, .density = 1000, .friction = 0, .bounce = 1});
    }
    // In order, the spikes stand 70 below the top, in sight. In the free themes they stand 160
    // higher, which is 90 above the top, so that a missed balloon leaves the view before it bursts
    // there.
    const double top = state.sceneOriginY + kSpikesTop - (inOrder() ? 0 : kActiveDrop);
    // Rounded up so that the row leaves no gap at the right: a width of 1334 gives 34 spikes, with
    // centres at 20, 60 and so on.
    const int count = static_cast<int>(std::ceil(state.screenFullW / kSpikeWidth));
    for (int i = 0; i < count; ++i) {
        const auto spike = app().assetLoader().NewImage(active_, "arrow");
        if (!spike) break;
        spike.at(state.sceneOriginX + kSpikeWidth * (i + 0.5), top + spike->height() / 2).with({.id = "spike"});
        physics.addBody(spike, {.type = BodyType::Static, .density = 1000, .friction = 0, .bounce = 0});
    }
    const auto border = app().assetLoader().NewImage(active_, "border");
    if (border) {
        border->setSize({state.screenFullW, border->height()});
        border->setPosition({state.center.x, top + border->height() / 2});
    }
}

void ActivityBalloonPop::addHeader() {
    const AppState& state = app().state();
    const double y = state.sceneOriginY + kSpikesTop / 2;
    counterDisplay_ = {.id = "score", .parent = fg_, .anchor = anchor::kLeft, .place = {state.sceneX + kEdge, y}};
    bestDisplay_ = {.id = "best", .parent = fg_, .anchor = anchor::kRight, .place = {state.maxContentX - kEdge, y}};

    points_ = fg_->add().at(state.center.x, y);
    AssetLoader& assets = app().assetLoader();
    highlight_ = assets.NewImage(points_, "stripPoint", {.frame = 2}).with({.scale = 2});
    highlight_->setColor(consts::getTransparentIntroGoColor());
    // At least one dot, because front() below and the modulo in pop() need one.
    const int count = std::clamp(level_.numColorsInSeq, 1, static_cast<int>(consts::colors.size()));
    for (int i = 0; i < count; ++i) {
        const auto dot = assets.NewImage(points_, "stripPoint", {.frame = 2}).with({.scale = 1.5});
        const double step = dot->contentWidth() * kDotSpacing;
        dot->setX((i - (count - 1) / 2.0) * step);
        dots_.push_back(dot);
    }
    highlight_->setPosition(dots_.front()->position());
}

// Builds the buttons below the screen, from where arrive() brings them up. begin() replaces the
// "0" with the level's stock.
void ActivityBalloonPop::addPowerups() {
    const AppState& state = app().state();
    powerups_ = fg_->add().at(state.center.x, state.maxContentFullY + 100);
    const auto button = [&](const char* icon, Callback action) {
        return ui::newHighlightedTextImageButton(app(), powerups_, "", icon, std::move(action),
                                                 {.skin = consts::RoundButtonImageName,
                                                  .over = consts::RoundButtonOverImageName,
                                                  .text = "0",
                                                  .scale = 0.9,
                                                  .overlayScale = 0.9,
                                                  .size = consts::messageTitleFontSize,
                                                  .textOnBottom = true,
                                                  .id = icon});
    };
    freezeButton_ = button("clock", [this] { freeze(); });
    zapButton_ = button("zap", [this] { zap(); });
    const double half = freezeButton_->contentWidth() / 2;
    // The group already stands at the middle of the screen, so that is taken off the wanted screen
    // position. Half the clock's width serves for both buttons.
    freezeButton_->setX(state.sceneX + kEdge + half - state.center.x);
    zapButton_->setX(state.maxContentX - kEdge - half - state.center.x);
}

// Keeps the text object while the new text is no longer than the one it was built for, and changes
// just its words. Going from 9 to 10 builds it again with a newly chosen font size; going from 10
// to 11 does not.
void ActivityBalloonPop::showScore(ScoreDisplay& display, const std::string& text) {
    if (!display.text || text.size() > display.builtFor) {
        if (display.text) display.text->remove();
        const double size = adjustFontSizeByHeight(app(), kDisplayFontSize, text, kDisplayRoom, FitBy::Width);
        display.text = ui::newText(app(), display.parent, text,
                                   {.size = size, .color = consts::getHeaderColor(), .maxWidth = kDisplayWidth})
                           .with({.anchor = display.anchor});
        display.text->setPosition(display.place);
        display.text->setId(display.id);
        display.builtFor = text.size();
    }
    display.text->setText(text);
    display.text->setVisible(true);
}

// Puts back what a round changes before scheduling anything. The colours must be drawn before the
// dots are painted and before the first spawn(), which picks from them.
void ActivityBalloonPop::begin() {
    AppState& state = app().state();
    gameOver_ = false;
    state.tPrevious = state.tSuspend = 0;
    expected_ = 1;
    speedScale_ = state.screenH / kSpeedHeight;
    freezeCounter_ = 0;
    zapState_ = false;
    counter_ = 0;
    freezes_ = level_.freezes;
    zaps_ = level_.zaps;
    spawnQueue_ = {};
    spawnDelay_ = level_.mode().bubbleDelay;

    setTimeFactor(1);
    app().physics().start();
    colors_ = balloonColors(level_, app().random());

    if (inOrder()) {
        const double best = app().character().GetCurrentActivityBestScore(static_cast<int>(level_.theme));
        if (best > 0) showScore(bestDisplay_, utils::GroupDigits(app(), best));
        freezeButton_->setText(std::to_string(freezes_));
        zapButton_->setText(std::to_string(zaps_));
        for (std::size_t i = 0; i < dots_.size() && i < colors_.size(); ++i) dots_[i]->setColor(colors_[i].color);
    }
    tween(active_, {.y = 0, .time = kArrival, .onComplete = [this] { arrive(); }});
    startDrifting();
    after(kFirstBalloon, [this] { spawn(); });
    state.externalActionActive = false;
}

// Runs once the layer has come down. The free themes have no header or power-ups, so the
// references used below are empty there.
void ActivityBalloonPop::arrive() {
    if (!inOrder()) return;
    const AppState& state = app().state();
    const double rest = state.maxContentY - kEdge - freezeButton_->contentHeight() / 2;
    powerups_->setY(state.maxContentY + freezeButton_->contentHeight());
    utils::moveTransition(*this, powerups_, {powerups_->x(), rest}, {0, kEdge}, {.time = 150ms, .sound = "jump"});
    showScore(counterDisplay_, "0");
    pointIndex_ = 1;
    highlight_->setPosition(dots_.front()->position());
}

void ActivityBalloonPop::stop() { spawnTimer_.cancel(); }

// At 60 frames a second the step is 16.67 ms, and a factor of 0.5 makes it 8.33 ms, so that bodies
// cover half the way per step. The delay between balloons is not changed here.
void ActivityBalloonPop::setTimeFactor(double factor) {
    app().physics().setTimeStep(Millis{1000.0 / app().consts().gameFPS * factor});
}

// Makes one balloon and sets the timer for the next. The queue's index counts from 1, as expected_
// does, hence the 1 taken off for the table.
void ActivityBalloonPop::spawn() {
    if (gameOver_) return;
    const AppState& state = app().state();
    const int index = spawnQueue_.next(app().random(), static_cast<int>(colors_.size()));
    const BalloonColor& color = colors_[static_cast<std::size_t>(index - 1)];
    const auto balloon = active_->add<RisingBalloon>(index, color.id);
    balloon->setId("balloon");
    const double scale = level_.mode().balloonScale;
    AssetLoader& assets = app().assetLoader();
    assets.NewImage(balloon, "balloonBack", {.scale = scale})->setColor(color.color);
    fill(*balloon);
    assets.NewImage(balloon, "balloonOverlay", {.scale = scale})->setAlpha(0.5);

    const Size size = balloon->size();
    Random& random = app().random();
    // Negative when the balloon is wider than the screen, which max() below turns into 0. With a
    // width of 1000 and a balloon of 120, the centre lies 60 to 940 from the left.
    const int room = static_cast<int>(state.screenW - size.width);
    balloon->setPosition(
        {state.sceneX + size.width / 2 + random.draw(0, std::max(room, 0)), state.maxContentFullY + size.height / 2});
    balloon->force = (level_.mode().baseForce + kForceGrowth * counter_) * speedScale_;
    const Body body =
        app().physics().addBody(balloon, {.density = 1, .friction = 0, .bounce = 1, .radius = size.width / 2});
    body.setVelocity(utils::forcesByAngle(balloon->force, random.between(60, 120)));
    body.onContact([this, balloon](const Contact& contact) { onContact(balloon, contact); });
    // On a popped or hit balloon just the start of a touch is refused. Later events of a finger
    // that already holds it still reach touch(), which has to let go of it.
    balloon->onTouch([this, balloon](const Touch& event) {
        // One on its way out lets the finger through to whatever lies below.
        if (!takesTouches() || (event.began() && (balloon->popped || balloon->hit))) return false;
        touch(balloon, event);
        return true;
    });
    bubbles_.push_back(balloon);

    spawnTimer_ = after(spawnDelay_, [this] { spawn(); });
    // Changed after the timer is set, so the first gap is the mode's own. A delay of 2000 ms with
    // a factor of 0.9 would give gaps of 2000, 1800 and 1620.
    spawnDelay_ *= level_.mode().bubbleDelayFactor;
}

// Sets what the balloon shows and the number or name that showName() reads later. A plain colour
// leaves item empty, and releaseItem() allows for that.
void ActivityBalloonPop::fill(RisingBalloon& balloon) {
    Random& random = app().random();
    const double scale = level_.mode().balloonScale;
    const Ref<Group> self{&balloon};
    const auto write = [&](const std::string& text) {
        return ui::newText(app(), self, text,
                           {.size = consts::headerFontSize * scale, .font = app().consts().gameFontName});
    };
    switch (level_.theme) {
        case BalloonTheme::Colors: balloon.name = balloon.colorId; return;
        case BalloonTheme::Shapes:
            balloon.name = random.draw(1, static_cast<int>(consts::shapeNames.size()));
            balloon.item = app().assetLoader().NewImage(self, "shapes", {.frame = balloon.name});
            break;
        case BalloonTheme::Numbers:
            balloon.name = random.draw(0, 9);
            balloon.item = write(utils::num2Text(balloon.name));
            break;
        case BalloonTheme::Letters:
            balloon.name = random.draw(1, 26);
            balloon.item = write(utils::num2Text(balloon.name, SeqMode::EnABC));
            break;
        case BalloonTheme::Toys: {
            const std::size_t entry = random.index(consts::toys.size());
            const Toy& toy = consts::toys[entry];
            balloon.toy = toy.name;
            balloon.hasStar = std::ranges::find(kStarToys, static_cast<int>(entry) + 1) != kStarToys.end();
            balloon.item = app().assetLoader().NewImage(self, toy.imageName, {.frame = toy.imageIndex});
            break;
        }
    }
    if (!balloon.item) return;
    // On the middle of the round body, which stands a little above that of the picture with its knot.
    balloon.item->setY(kContentRise * scale);
    // Brings pictures to one width whatever their own: 128 wide on a balloon of scale 1 gives 0.5.
    // Texts already got their size from the font.
    if (balloon.item.as<Image>()) balloon.item->setScale(kContentWidth * scale / balloon.item->width());
    if (level_.theme != BalloonTheme::Toys) {
        balloon.item->setColor(kContentTint);
        balloon.item->setBlend(Blend::Multiply);
    }
}

// The balloon pops when the finger lifts, not when it lands. A second finger landing on it
// replaces the first, whose lifting is then ignored.
void ActivityBalloonPop::touch(const Ref<RisingBalloon>& balloon, const Touch& event) {
    if (event.began()) {
        balloon->capture(event);
        balloon->finger = event.id;
        return;
    }
    if (!event.over() || balloon->finger != event.id) return;
    // This comes before the check for popped, or a balloon taken by a zap would keep hold of the
    // finger.
    balloon->finger.reset();
    balloon->releaseTouches();
    // A zap may have taken it while the finger was down.
    if (balloon->popped) return;
    if (!inOrder() || balloon->index == expected_) {
        pop(balloon);
    } else {
        sendOff(balloon);
    }
}

// Makes a balloon tapped out of turn fly faster, within 45 degrees of upright. The boost stays in
// force, so two wrong taps give 1.2 * 1.2 = 1.44 times the speed.
void ActivityBalloonPop::sendOff(const Ref<RisingBalloon>& balloon) {
    if (balloon->hit) return;
    balloon->force *= kWrongTapBoost;
    const Body body = app().physics().bodyOf(balloon);
    body.setVelocity(utils::forcesByAngle(balloon->force, app().random().between(45, 135)));
    body.applyAngularImpulse(kSendOffSpin);
}

void ActivityBalloonPop::pop(const Ref<RisingBalloon>& balloon) {
    // One that is already on its way out scores nothing more, whether tapped again or chosen by a zap.
    if (!balloon->alive() || balloon->hit || balloon->popped) return;
    // Set before removeBalloon(), which reads it for the flash and the star's zap.
    balloon->popped = true;
    if (inOrder()) {
        // Wraps from the last colour to the first: with four colours, 4 % 4 + 1 = 1. The step does
        // not look at the balloon's index, so choosing the right balloon is up to the caller.
        expected_ = expected_ % static_cast<int>(colors_.size()) + 1;
        ++counter_;
        showScore(counterDisplay_, utils::GroupDigits(app(), counter_));
        pointIndex_ = pointIndex_ % static_cast<int>(dots_.size()) + 1;
        const Ref<>& dot = dots_[static_cast<std::size_t>(pointIndex_ - 1)];
        highlight_->setPosition(dot->position());
        utils::scaleTransition(*this, dot, dot->xScale(), 0.2, {.time = 120ms});
        utils::scaleTransition(*this, counterDisplay_.text, 1, 0.2, {.time = 120ms});
    }
    releaseItem(*balloon);
    showName(*balloon);
    removeBalloon(balloon);
}

// Moves the contents from the balloon to the view, because they take 800 ms to grow and fade while
// the balloon is gone after 300. Place and scale are worked out first, while the item still hangs
// in the balloon.
void ActivityBalloonPop::releaseItem(const RisingBalloon& balloon) {
    const Ref<> item = balloon.item;
    if (!item) return;
    const Vec2 place = view()->toLocal(item->toScreen());
    const double scale = item->xScale() * balloon.xScale();
    view()->insert(item);
    item->setPosition(place);
    item->setScale(scale);
    // Holds back tall items: a height of 400 gives 0.64, one of 100 gives 1.25. The inner max()
    // prevents a division by zero.
    const double grown = std::min(1.25, 256 / std::max(item->height(), 1.0));
    sequence()
        .tween(item, {.scale = grown, .time = 500ms})
        .tween(item, {.alpha = 0, .time = 300ms, .thenRemove = true});
}

// Numbers and letters are spoken and return early, without a label; toys get a label but no voice
// here. Names count from 1, and at() throws on one outside its table.
void ActivityBalloonPop::showName(const RisingBalloon& balloon) {
    std::string text;
    // voiceOver is looked up when the sound is due, so turning it off within the 100 ms after a
    // pop still counts.
    const auto sayLater = [this](std::string name, const char* folder) {
        after(100ms, [this, name = std::move(name), folder] {
            const AppState& state = app().state();
            if (state.voiceOver) app().music().playEventSoundOnce(name, folder, {.volume = state.VoiceVolume});
        });
    };
    switch (level_.theme) {
        case BalloonTheme::Colors: {
            const char* name = consts::colorNames.at(static_cast<std::size_t>(balloon.name - 1));
            text = app().i10l().getString(name);
            sayLater(name, "colors");
            break;
        }
        case BalloonTheme::Shapes: {
            const char* name = consts::shapeNames.at(static_cast<std::size_t>(balloon.name - 1));
            text = app().i10l().getString(name);
            sayLater(name, "shapes");
            break;
        }
        case BalloonTheme::Numbers: utils::num2voice(app(), balloon.name); return;
        case BalloonTheme::Letters: utils::num2voice(app(), balloon.name, SeqMode::EnABC); return;
        case BalloonTheme::Toys: text = app().i10l().getMapItem("toys", balloon.toy); break;
    }
    const Vec2 place = view()->toLocal(balloon.toScreen()) + Vec2{0, balloon.contentHeight() / 2};
    const auto label =
        ui::newText(app(), view(), text, {.size = 22 * app().consts().screenRatio, .color = consts::getHeaderColor()})
            .at(place)
            .with({.scale = 0.3, .alpha = 0});
    label->setId("name");
    sequence()
        .tween(label, {.scale = 1, .alpha = 0.75, .time = 500ms})
        .wait(500ms)
        .tween(label, {.alpha = 0, .time = 300ms, .thenRemove = true});
}

// The way out for popped, hit and swept balloons alike. One no longer in bubbles_ is left alone,
// so a second call does nothing. The balloon leaves the list at once, so that later zaps and the
// sweep pass over it, though it stays on screen for another 300 ms.
void ActivityBalloonPop::removeBalloon(const Ref<RisingBalloon>& balloon) {
    const auto found = std::ranges::find(bubbles_, balloon);
    if (found == bubbles_.end()) return;
    bubbles_.erase(found);
    const Body body = app().physics().bodyOf(balloon);
    if (balloon->popped) {
        const auto flash = app().assetLoader().NewImage(active_, "consumeEffect");
        if (flash) {
            flash->setPosition(balloon->position() + body.velocity() / 10);
            flash->setBlend(Blend::Add);
            flash->setAlpha(0.1);
            sequence()
                .tween(flash, {.alpha = 0.8, .time = 200ms})
                .tween(flash, {.alpha = 0, .time = 200ms, .thenRemove = true});
        }
    }
    app().particleEffect().addPopColoredBubbleEffect(EffectSource(balloon), balloon->colorId);
    // At most one of the two flags is set, as pop() refuses a hit balloon and onContact() a popped
    // one. A swept balloon has neither, and nothing follows.
    after(kRemoval, [this, balloon] {
        balloon->remove();
        if (balloon->hit && inOrder()) return endGame();
        if (balloon->popped && balloon->hasStar) runZap();
    });
}

// Walls and other balloons just make the bump. In the free themes a spike removes the balloon but
// does not end the round.
void ActivityBalloonPop::onContact(const Ref<RisingBalloon>& balloon, const Contact& contact) {
    if (!takesTouches() || !contact.began) return;
    app().music().playEventSound("bump");
    if (contact.other && contact.other->id() == "spike" && !balloon->popped && !balloon->hit) {
        balloon->hit = true;
        removeBalloon(balloon);
    }
}

void ActivityBalloonPop::freeze() {
    if (!takesTouches() || freezes_ <= 0 || freezeCounter_ > 0) return;
    freezeButton_->setText(std::to_string(--freezes_));
    app().music().playEventSound("invisible");
    setTimeFactor(kFrozen);
    freezeCounter_ = kFreezeTicks;
    tickFreeze();
    freezeButton_->Highlight(true);
    freezePulse_ = utils::scaleButton(*this, freezeButton_, {.scale = 0.9});
    // tickFreeze() has already taken one of the 15 ticks, so this waits 14 seconds. The delay is
    // worked out now, before further ticks lower the counter.
    after(freezeCounter_ * 1000ms, [this] {
        setTimeFactor(1);
        freezeCounter_ = 0;
        freezeButton_->Highlight(false);
        freezePulse_.cancel();
        freezeButton_->setScale(1);
    });
}

void ActivityBalloonPop::tickFreeze() {
    app().music().playEventSound("timer");
    if (--freezeCounter_ > 0 && !gameOver_)
        after(1000ms, [this] {
            // This last tick and the end of the freeze fall due together. If the end ran first,
            // the counter is 0 and the tick is dropped.
            if (freezeCounter_ > 0) tickFreeze();
        });
}

// zapState_ keeps further taps from spending a zap for 600 ms. A star's zap goes straight to
// runZap() and costs nothing from the stock.
void ActivityBalloonPop::zap() {
    if (!takesTouches() || zaps_ <= 0 || zapState_) return;
    zapButton_->setText(std::to_string(--zaps_));
    zapState_ = true;
    zapButton_->Highlight(true);
    zapPulse_ = utils::scaleButton(*this, zapButton_, {.scale = 0.9});
    after(kZapTime, [this] {
        zapState_ = false;
        zapButton_->Highlight(false);
        zapPulse_.cancel();
        zapButton_->setScale(1);
    });
    runZap();
}

// The candidates stand in the order of bubbles_, so a target is also a place in that list. A step
// with an empty target pops nothing.
void ActivityBalloonPop::runZap() {
    std::vector<ZapCandidate> candidates;
    for (const Ref<RisingBalloon>& balloon : bubbles_)
        candidates.push_back({balloon->index, !balloon->popped && !balloon->hit});
    const auto targets = zapTargets(candidates, expected_, static_cast<int>(colors_.size()));
    for (int step = 1; step <= kZapSteps; ++step) {
        const auto& target = targets[static_cast<std::size_t>(step - 1)];
        // Holds the balloon itself, not its place, because earlier pops shift the list. pop()
        // ignores one that has gone meanwhile.
        if (target) after(kZapGap * step, [this, balloon = bubbles_[*target]] { pop(balloon); });
    }
}

// Two balloons may reach the spikes close together; the guard keeps the second from reporting the
// score again.
void ActivityBalloonPop::endGame() {
    if (gameOver_) return;
    gameOver_ = true;
    spawnTimer_.cancel();
    // A copy, since removeBalloon() shortens bubbles_ during the sweep.
    const std::vector<Ref<RisingBalloon>> left = bubbles_;
    for (std::size_t i = 0; i < left.size(); ++i)
        after(kSweepGap * static_cast<double>(i + 1), [this, balloon = left[i]] { removeBalloon(balloon); });
    // Reported before the sweep, so leaving during it does not lose the score.
    app().character().ReportCurrentActivityScore(counter_, static_cast<int>(level_.theme));
    // These belong to the scene, so that a child who leaves during the sweep sees no level end over another screen.
    after(kSweepGap * static_cast<double>(left.size()) + kSweepTail, [this] {
        // With four balloons left this runs after 4 * 120 + 500 = 980 ms, with none after 500 ms.
        // The tail outlasts the 300 ms that the last balloon needs to go.
        app().physics().pause();
        app().state().runMode = false;
        if (engine().scenes().overlay()) engine().scenes().hideOverlay();
        endLevel();
    });
}

}  // namespace plimble
