/*
 * Shows two pictures side by side, with a hidden ring over each difference in both, and counts the
 * differences as they are tapped. The layout comes first because the pictures and the rings are
 * placed by it, and the background lies beneath to answer the taps that no ring takes. A tapped
 * ring leads by its index to its difference, which shows that ring, retires the pair and lights
 * the next star. When the count reaches the number of differences, the ending starts, and its
 * effect ends the level.
 */
#include "activities/board/spotdiff/ActivitySpotDiff.h"

#include <algorithm>
#include <array>

#include "app/AppState.h"
#include "app/packs/PackManager.h"
#include "engine/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Texture.h"
#include "media/Music.h"
#include "media/ParticleEffect.h"
#include "media/assets/AssetLoader.h"
#include "play/mascot/AvatarEffect.h"
#include "toolkit/Furniture.h"
#include "toolkit/Numerals.h"

namespace plimble {
namespace {

constexpr double kStarRowY = 70;
constexpr double kRingScale = 1.2;
constexpr Millis kCountDelay = 100ms;
constexpr int kHighestSpokenNumber = 20;
constexpr Millis kBurstInterval = 500ms;
constexpr int kBursts = 4;
constexpr int kBurstAcross = 250, kBurstDown = 150;  // either way from the middle

}  // namespace

bool ActivitySpotDiff::build(const SpotDiffLevel& level) {
    layout_ = SpotDiffLayout::of(app().state());
    // The mascot's run at the end asks for the world.
    app().physics().start();
    const File folder = app().packManager().currentPackFolder();
    const std::array pictures{folder / level.leftPicture, folder / level.rightPicture};
    // Both files are asked for before the first is loaded, and the result is held until `build`
    // returns, past both uses.
    const auto readPictures = app().assetLoader().readAhead(pictures);
    addBackground(level.id);
    // Either picture missing fails the build, before any star or ring is added.
    if (!addPicture(level.leftPicture, layout_.left) || !addPicture(level.rightPicture, layout_.right)) return false;
    addStars(static_cast<int>(level.dots.size()));
    addRings(level.dots);
    return true;
}

void ActivitySpotDiff::addBackground(int levelId) {
    const auto bg = app().assetLoader().NewImage(view(), spotDiffBackground(levelId));
    if (!bg) return;
    utils::coverKeepingShape(bg);
    // Whatever no difference takes comes here: beside them, on a picture, or on one already found.
    bg->whenTapped([this] { app().music().playEventSound("count"); });
}

bool ActivitySpotDiff::addPicture(const std::string& path, double left) {
    const auto texture = app().assetLoader().loadTexture(app().packManager().currentPackFolder() / path);
    if (!texture) return false;
    const Size pixels = texture->size();
    // A picture is shown at half its pixel size, so that one of 800 by 600 pixels takes 400 by 300
    // units.
    const auto picture = view()->add<Image>(ImageFrame{texture}, Size{pixels.width / 2, pixels.height / 2});
    picture.at(left, layout_.top).with({.anchor = anchor::kTopLeft});
    picture->setAsset(path);
    return true;
}

void ActivitySpotDiff::addStars(int count) {
    // `minmax` below needs at least one place, so a level without differences has to leave here.
    if (count == 0) return;
    std::vector<Vec2> places;
    for (int star = 1; star <= count; ++star) places.push_back(spotDiffStarPlace(star, count));
    // Both results are whole places, the ones with the smallest and the largest x, hence the `.x`
    // below.
    const auto [left, right] = std::ranges::minmax(places, {}, &Vec2::x);
    const auto [top, bottom] = std::ranges::minmax(places, {}, &Vec2::y);
    // Centred by hand rather than by an anchor, which would follow the bursts that fly from the stars.
    const Vec2 middle{(left.x + right.x) / 2, (top.y + bottom.y) / 2};
    // Shifts the row so that its middle lands on the wanted point. Places from (0, 0) to (200, 10)
    // have the middle (100, 5); with the screen's centre at x = 240 the row goes to (140, 65).
    const auto row = view()->add().at(Vec2{app().state().center.x, kStarRowY} - middle);
    row->setId("stars");
    AssetLoader& assets = app().assetLoader();
    for (const Vec2 place : places) {
        assets.NewImage(row, "starEmpty").at(place);
        // The full star lies unseen over its empty one. They are kept in the order of their
        // places, which is the order in which they light up.
        fullStars_.push_back(assets.NewImage(row, "starFull").at(place).with({.alpha = 0}));
    }
}

void ActivitySpotDiff::addRings(const std::vector<SpotDiffDot>& dots) {
    AssetLoader& assets = app().assetLoader();
    for (std::size_t index = 0; index < dots.size(); ++index) {
        // The dot counts from a picture's top left corner; the layout's top is added here and the
        // left or right edge for each ring below.
        const Vec2 dot{dots[index].x, dots[index].y + layout_.top};
        Difference& difference = differences_.emplace_back();
        for (const bool onLeft : {true, false}) {
            const auto ring = assets.NewImage(view(), "flatRing", {.scale = kRingScale});
            ring.at(dot + Vec2{onLeft ? layout_.left : layout_.right, 0}).with({.alpha = 0, .id = "ring"});
            // An unfound ring has an alpha of 0 and would otherwise miss the tap that is to find
            // it.
            ring->setHitWhenHidden(true);
            // The handler keeps the index and not the reference, which may no longer hold once
            // further differences are added.
            ring->whenTapped([this, index, onLeft] { find(index, onLeft); });
            (onLeft ? difference.left : difference.right) = ring;
        }
    }
}

void ActivitySpotDiff::find(std::size_t index, bool onLeft) {
    Difference& difference = differences_[index];
    difference.found = true;
    // Both rings lose their handler, so that a difference found on one side cannot be counted
    // again on the other. Just the tapped ring becomes visible.
    for (const Ref<Image>& ring : {difference.left, difference.right}) ring->onTap({});
    tween(onLeft ? difference.left : difference.right, {.alpha = 1});

    const int count = ++found_;
    // The count starts at 1 and the list at 0: the third find lights star 2, whichever difference
    // it was.
    const Ref<Image>& star = fullStars_[static_cast<std::size_t>(count - 1)];
    tween(star, {.alpha = 1});
    app().particleEffect().addPartPlacementEffect(star);
    app().music().playEventSoundOnce("coinsfx", "words");
    // The count is captured by value, so that another find within the delay does not change the
    // number spoken.
    if (count <= kHighestSpokenNumber) after(kCountDelay, [this, count] { utils::num2voice(app(), count); });
    if (count == std::ssize(differences_)) complete();
}

void ActivitySpotDiff::complete() {
    constexpr double kStartOffset = 60, kStartRise = 140, kRunBeyond = 120;
    const AppState& state = app().state();
    // The mascot starts 60 units left of the scene's edge and its run is longer than the screen is
    // wide. The level ends when this effect completes, not with the last burst.
    showCompleteEffect(view(),
                       {.id = EffectType::zuboBalloons,
                        .position = Vec2{state.sceneX - kStartOffset, state.maxContentFullY - kStartRise},
                        .runOff = {state.screenFullW + kRunBeyond, 0},
                        .runSeq = PlayerSeqName::run,
                        .onComplete = [this] { endLevel(); }},
                       {.setSize = 1});
    app().music().playEventSound("fireworks");
    every(
        kBurstInterval,
        [this] {
            Random& random = app().random();
            // Each burst draws a place of its own: around a centre of (240, 160), x lies from -10
            // to 490 and y from 10 to 310.
            const Vec2 offset{static_cast<double>(random.draw(-kBurstAcross, kBurstAcross)),
                              static_cast<double>(random.draw(-kBurstDown, kBurstDown))};
            app().particleEffect().addPartPlacementEffect({view(), app().state().center + offset});
        },
        kBursts);
}

}  // namespace plimble
