/*
 * Runs a dot-to-dot level from loading to its closing show. The level is found by its place in the
 * shared list, build() lays out the layers and the hidden picture, and begin() draws the dots
 * after a short delay. Touches or taps then move currNum_ forward through advance(), which draws
 * the lasting line and pulses the dot it reached. When that pulse ends, it either marks the next
 * dot or starts the end sequence. The hint, the line under the finger and the end flags are shared
 * by these steps, so their order matters.
 */
#include "activities/board/dots/ActivityDots.h"

#include "activities/board/dots/BgManagerDots.h"
#include "app/App.h"
#include "app/consts/Colors.h"
#include "app/consts/Consts.h"
#include "app/consts/Numbers.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/render/Textures.h"
#include "engine/storage/Storage.h"
#include "engine/text/Text.h"
#include "engine/widgets/Alerts.h"
#include "media/Music.h"
#include "media/ParticleEffect.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Numerals.h"
#include "toolkit/animation/Geometry.h"
#include "toolkit/animation/Transitions.h"

namespace plimble {
namespace {

constexpr double kJoinDistance = 24;
constexpr Millis kDotDelay = 100ms;
constexpr Millis kDrawDelay = 300ms;
constexpr Millis kFirstHint = 5000ms;
constexpr double kHintScale = 0.7;
constexpr double kHintSpeed = 20;
constexpr Millis kStep = 1000ms;
constexpr int kRedLine = 1;
constexpr double kMaskAlpha = 0.5;

constexpr double kTitleSize = 1.2 * consts::headerFontSize;
constexpr Size kTitlePadding{48, 32};
constexpr double kTitleAlpha = 0.8;
constexpr double kTitleMargin = 12;

constexpr int kFireworks = 4;
constexpr Vec2 kFireworksReach{360, 240};
constexpr double kHop = 250;
constexpr Millis kBounceUp = 300ms, kBounceDown = 250ms;

}  // namespace

// The level ID is used as a 1-based place in availableMazes, so place 3 reads index 2. A place
// outside the list, an ID that is no number or a record that does not load gives no level.
std::optional<DotsLevel> DotsLevel::current(App& app) {
    AppState& state = app.state();
    // Only an empty list is filled, so one that a level page has already put there keeps its order
    // and sizes.
    if (state.availableMazes.empty())
        state.availableMazes =
            bgManagerDots::levelRefs(bgManagerDots::getThumbnails(app, state.dotsNumSize), state.dotsNumSize);
    const std::optional<std::int64_t> position = app.character().GetLevelID().number();
    if (!position || *position < 1 || *position > std::ssize(state.availableMazes)) return std::nullopt;
    const MazeLevelRef& ref = state.availableMazes[static_cast<std::size_t>(*position - 1)];
    auto record = bgManagerDots::loadMaze(app, ref);
    if (!record) return std::nullopt;
    return DotsLevel{ref, std::move(*record)};
}

// The layers are added back to front: background, picture with lines, dots, then name plate and
// fireworks. A missing image raises an alert but does not stop the level, so picture_ may stay
// empty and later steps test it.
bool ActivityDots::build(const DotsLevel& level) {
    record_ = level.record;
    const AppState& state = app().state();
    const PackManager& packs = app().packManager();
    const auto background = addLayer("bg");
    objects_ = addLayer("backgroundObjs");
    dotLayer_ = addLayer("interactive");
    front_ = addLayer("fg");

    if (record_.bg) {
        const Ref<Image> image = app().assetLoader().NewImageRect(
            background, record_.backgroundId(), {state.screenFullW, state.screenFullH}, {.mayBeMissing = true});
        if (image) {
            image->setPosition(state.center);
        } else {
            app().engine().alerts().show(
                {.title = "Can't find image", .text = "Image " + record_.bg->id + " may have been deleted"});
        }
    }
    if (record_.player) {
        // A picture that is not the pack's own is looked for under the base directory instead of
        // the pack's folder.
        const File folder =
            record_.player->isPreDefined ? packs.currentPackFolder() : File{packs.GetCurrentPackBaseDirectory()};
        picture_ = addPicture(objects_, *record_.player, folder / "player" / record_.player->id, consts::designSize);
    }
    if (!record_.displayName.empty()) addNamePlate(record_.displayName);
    return true;
}

Ref<Image> ActivityDots::addPicture(const Ref<Group>& layer, const DotsPicture& picture, const File& file, Size size) {
    // The id comes from level data, so it must be a plain name before the path built from it is
    // loaded. A refused name ends in the same alert as a missing file.
    const std::shared_ptr<Texture> texture =
        isPlainName(picture.id) ? app().engine().textures().load(app().engine().storage().absolutePath(file)) : nullptr;
    if (!texture) {
        app().engine().alerts().show(
            {.title = "Can't find image", .text = "Image " + file.path + " may have been deleted"});
        return {};
    }
    const auto image = layer->add<Image>(texture, size).at(picture.place.value_or(app().state().center));
    image->setId("picture");
    // Alpha 0 hides the picture until runEndSequence() fades it in; with showMask on, it shows at
    // half strength as a guide.
    image->setAlpha(app().state().showMask ? kMaskAlpha : 0);
    return image;
}

void ActivityDots::addNamePlate(const std::string& name) {
    const AppState& state = app().state();
    title_ = front_->add();
    title_->setId("title");
    // Added before the text so that it lies beneath it, and sized afterwards because its size
    // depends on the text's width and height.
    const auto plate = app().assetLoader().NewImage(title_, "popup2").with({.alpha = kTitleAlpha});
    const auto text = title_->add<Text>(name, TextStyle{.font = app().consts().gameFontName,
                                                        .size = kTitleSize,
                                                        .color = consts::headerColor,
                                                        .align = Align::Center,
                                                        .embossed = true});
    if (plate) plate->setSize({text->width() + kTitlePadding.width, text->height() + kTitlePadding.height});
    // Measured after the plate has its size, since the plate is wider and taller than the text and
    // the position is worked out from half of the whole.
    const Size size = title_->size();
    title_->setPosition(
        {state.sceneOriginX - size.width / 2 - kTitleMargin, state.maxContentFullY - size.height / 2 - kTitleMargin});
}

void ActivityDots::begin() {
    after(kDrawDelay, [this] { drawDots(); });
}

// This timer is started on dotLayer_ and not on the scene, so it is cancelled here by hand.
void ActivityDots::stop() { firstNumberTimer_.cancel(); }

void ActivityDots::drawDots() {
    const AppState& state = app().state();
    // Listeners and count() depend on dots_, so the dots are drawn before either is used.
    dots_ = lineDrawerDots::drawPoints(app(), record_, dotLayer_, kDotDelay, false, state.seqMode);
    for (int number = 1; number <= count(); ++number) listen(number);
    // With nothing reached yet, the waiting hint below points at dot 1.
    currNum_ = 0;
    // Not in the scene's registry: the layer's own, which goes with it.
    firstNumberTimer_ = dotLayer_->after(kFirstHint, [this] {
        showHint(currNum_ + 1);
        app().music().playEventSound("pop");
    });
}

// The method is read once, when the listeners are attached, so a change of the setting during a
// level does not reach dots already drawn.
void ActivityDots::listen(int position) {
    const Ref<Sprite>& sprite = dot(position).sprite;
    if (app().state().connectDotsMethod == ConnectDotMethod::Tap) {
        sprite->onTap([this, position](const Tap&) { return onDotTap(position); });
    } else {
        sprite->onTouch([this, position](const Touch& touch) { return onDotTouch(position, touch); });
    }
}

void ActivityDots::reachFirst() {
    firstNumberTimer_.cancel();
    currNum_ = 1;
}

// A touch that begins on the current dot is captured by that dot's sprite, and its later moves
// arrive here through the holding branch. Touching dot 1 first makes it current; touching another
// dot out of turn is refused.
bool ActivityDots::onDotTouch(int position, const Touch& touch) {
    const Ref<Sprite>& sprite = dot(position).sprite;
    const int number = dot(position).number;
    if (sprite->holds(touch)) {
        // Lifting the finger drops only the loose line. currNum_ stays, so the child can go on by
        // touching the current dot again.
        if (touch.over()) {
            sprite->releaseTouches();
            if (line_) line_->remove();
            line_ = {};
        } else if (touch.moved() && !levelEnded_) {
            const Vec2 finger = objects_->toLocal(touch.position);
            if (line_) line_->remove();
            // Starts from the current dot and not from the one first touched: one unbroken drag
            // can join several dots, while the first sprite still holds the touch.
            line_ = lineDrawerDots::drawLine(app(), dot(currNum_).sprite->position(), finger, objects_,
                                             BarrierType::user, kRedLine);
            // The count test comes first because dot() does no range check. A finger 20 units from
            // the next dot joins it; one exactly 24 away does not.
            if (currNum_ < count() &&
                utils::pointDistance(finger, dot(currNum_ + 1).sprite->position()) < kJoinDistance)
                advance();
        }
        return true;
    }
    if (!touch.began()) return false;
    if (number == 1 && currNum_ == 0) reachFirst();
    if (number != currNum_ || levelEnded_) return false;
    sprite->capture(touch);
    app().music().playEventSound("buttonSelect");
    sayCurrent();
    makeCurrent(currNum_);
    return true;
}

// Accepts only the dot after the current one. The first tap has no earlier dot to draw a line
// from, so it marks dot 1 itself; later taps leave the line and the pulse to advance().
bool ActivityDots::onDotTap(int position) {
    const int number = dot(position).number;
    if (number == 1 && currNum_ == 0) firstNumberTimer_.cancel();
    if (number != currNum_ + 1 || levelEnded_) return false;
    if (currNum_ == 0) {
        app().music().playEventSound("buttonSelect");
        currNum_ = 1;
        sayCurrent();
        makeCurrent(1);
    } else {
        dot(currNum_).sprite->setSequence("empFrom");
        showHint(number);
        advance();
    }
    return true;
}

void ActivityDots::makeCurrent(int number) {
    dot(number).sprite->setSequence("empFrom");
    showHint(number + 1);
}

void ActivityDots::showHint(int number) {
    if (!app().state().showNextHint) return;
    removeHint();
    // The old hint is gone by now, so a number past the last dot, such as 2 in a level of one dot,
    // just leaves none.
    if (number < 1 || number > count()) return;
    const Ref<Sprite>& target = dot(number).sprite;
    target->setSequence("empTo");
    hint_ = objects_->add().at(target->position()).with({.scale = kHintScale});
    hint_->setId("hint");
    app().assetLoader().NewImage(hint_, "consumeEffect");
    app().assetLoader().NewImage(hint_, "ring");
    utils::rotateButton(hint_, {.rotate = true, .speed = kHintSpeed, .scale = kHintScale});
}

void ActivityDots::removeHint() {
    if (hint_) hint_->remove();
    hint_ = {};
}

void ActivityDots::sayCurrent() {
    const SeqMode mode = app().state().seqMode;
    // Numbers are spoken up to twenty, and the dots beyond say nothing.
    if (mode == SeqMode::Numbers && !app().music().hasSound("num" + std::to_string(currNum_))) return;
    utils::num2voice(app(), currNum_, mode);
}

// Needs a dot after the current one. levelEnded_ is set before the pulse begins, so touches and
// taps are refused while the last dot is still pulsing.
void ActivityDots::advance() {
    const int previous = currNum_;
    if (++currNum_ == count()) levelEnded_ = true;
    if (line_) line_->remove();
    line_ = {};
    const Ref<Sprite>& reached = dot(currNum_).sprite;
    lines_.push_back(lineDrawerDots::drawLine(app(), dot(previous).sprite->position(), reached->position(), objects_,
                                              BarrierType::change, kRedLine));
    dot(previous).sprite->setSequence("select");
    app().music().playEventSound("partSnap");
    removeHint();
    sayCurrent();

    constexpr double kPulse = 0.2;
    // Captured by value because a quick drag can reach a further dot before this pulse ends; the
    // comparison below then keeps the older pulse from moving the hint back.
    const int number = currNum_;
    utils::scaleTransition(*this, reached, 1, kPulse).call([this, number] {
        // Pulses of two dots can both end after the last join. The exchange lets only the first of
        // them close the outline and start the end sequence.
        if (levelEnded_ && !std::exchange(onLevelEndSeq_, true)) {
            dot(count()).sprite->setSequence("select");
            lines_.push_back(lineDrawerDots::drawLine(app(), dot(count()).sprite->position(), dot(1).sprite->position(),
                                                      objects_, BarrierType::change, kRedLine));
            runEndSequence();
        } else if (!levelEnded_ && number == currNum_) {
            makeCurrent(number);
        }
    });
}

// The times count from the last pulse: picture and numbers fade for 1 s, the title moves from 1 s
// to 2 s, and the fireworks sound plays at 2 s. Lines and dots fade from 3 s to 4 s, and the level
// ends at 5 s.
void ActivityDots::runEndSequence() {
    const AppState& state = app().state();
    // The drag that joined the last dot may still hold a sprite, so every dot lets go of its
    // touches first.
    for (const auto& each : dots_) each.sprite->releaseTouches();
    tween(backControl(), {.alpha = 0, .time = kStep / 2});
    removeHint();
    if (picture_) {
        picture_->setAlpha(0);
        tween(picture_, {.alpha = 1, .time = kStep});
    }
    for (const auto& each : dots_) tween(each.text, {.alpha = 0, .time = kStep});
    app().music().playSuccessEventSound({}, kStep / 2);

    if (title_) tween(title_, {.x = state.sceneX + title_->width() / 2 + kTitleMargin, .time = kStep, .delay = kStep});
    after(2 * kStep, [this] { app().music().playEventSound("fireworks"); });
    for (int i = 0; i < kFireworks; ++i) {
        // With i from 0 to 3 the bursts come at 2.5, 3, 3.5 and 4 s, each at a random place up to
        // 360 across and 240 up or down from the centre.
        after(2 * kStep + kStep / 2 * (i + 1), [this] {
            Random& random = app().random();
            const Vec2 offset{random.between(-kFireworksReach.x, kFireworksReach.x),
                              random.between(-kFireworksReach.y, kFireworksReach.y)};
            app().particleEffect().addPuzzleCompleteFireworks({front_, app().state().center + offset});
        });
    }
    after(3 * kStep, [this] {
        if (picture_) {
            bounce();
            picture_->onTouch([this](const Touch& touch) {
                // bouncing_ stays set until settle clears it, so further touches do not pile a
                // second bounce on one that a touch started.
                if (touch.ended() && !bouncing_) {
                    bouncing_ = true;
                    bounce();
                }
                return true;
            });
        }
        for (const auto& line : lines_) tween(line, {.alpha = 0, .time = kStep});
        for (const auto& each : dots_) tween(each.group, {.alpha = 0, .time = kStep});
    });
    after(5 * kStep, [this] { endLevel(); });
}

// Picks a full turn or a hop at random. The wait after the turn makes both last 550 ms before
// settle runs.
void ActivityDots::bounce() {
    const auto settle = [this] { bouncing_ = false; };
    if (app().random().coinFlip()) {
        sequence().tween(picture_, {.dRotation = 360, .time = kBounceUp}).wait(kBounceDown).call(settle);
    } else {
        sequence()
            .tween(picture_, {.dy = -kHop, .time = kBounceUp})
            .tween(picture_, {.dy = kHop, .rotation = 0, .time = kBounceDown})
            .call(settle);
    }
    // The display name becomes part of a sound's file name, so it is spoken only when it is a
    // plain name.
    if (app().state().voiceOver && isPlainName(record_.displayName)) {
        app().music().playItemEventSound(record_.displayName, app().packManager().GetCurrentPackPath() + "sound",
                                         {.volume = app().state().VoiceVolume});
    }
}

}  // namespace plimble
