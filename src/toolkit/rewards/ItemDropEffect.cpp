/*
 * Two effects that cover the screen with pictures, timed by tweens on the caller's owner. The
 * prize rain deals out frames, lays an invisible picture for each on a staggered grid, then
 * shuffles the pictures and gives each a turn, from which the times of its appearance and fall
 * follow. The overlay drops a heap of five by five copies from above and fades them as one group.
 */
#include "toolkit/rewards/ItemDropEffect.h"

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "app/AppState.h"
#include "engine/Random.h"
#include "media/Music.h"
#include "media/ParticleEffect.h"
#include "media/assets/AssetLoader.h"

namespace plimble::utils {
namespace {

constexpr int kMostItems = 40;
constexpr Size kItemSize{128, 128};
constexpr double kColumnWidth = 192;
constexpr int kRowsOnScreen = 5;
constexpr int kItemsPerPop = 6;
constexpr int kItemsPerWhoosh = 7;
constexpr Millis kFlashTime = 100ms;
constexpr Millis kFallDelay = 5000ms;
constexpr Millis kEndDelay = 6000ms;

std::vector<int> drawFrames(Random& random, const PrizePictures& prize) {
    std::vector<int> frames;
    for (int frame = 0; frame < prize.numFrames; ++frame) {
        // The frames share 40 places equally: three frames come 13 times each, 39 in all, and with
        // more than 40 frames each comes once. With no frames the loop does not run, so nothing is
        // divided by zero.
        frames.insert(frames.end(), std::max(kMostItems / prize.numFrames, 1), prize.startIndex + frame);
    }
    random.shuffle(frames);
    return frames;
}

/// A row holds a fractional number of items, so each row is staggered against the one below.
Vec2 placeOf(App& app, int index) {
    const AppState& state = app.state();
    const auto jitter = [&] { return app.random().draw(1, 50) - 25; };
    const double columns = state.screenW / kColumnWidth;
    // Rows count from the bottom. A screen 1024 wide has 5.33 columns: indexes 0 to 4 lie in row
    // 0, index 5 opens row 1 at 960 from the left, and index 6 follows at 128.
    const double row = std::floor((index + 1) / columns);
    return {state.sceneX + std::fmod(index, columns) * kColumnWidth + jitter(),
            state.screenH - (row + 0.5) * state.screenH / kRowsOnScreen + jitter()};
}

void burstWhenTapped(App& app, const Ref<>& item, const std::string& sound) {
    item->whenTapped([&app, item, sound] {
        // Cleared first, so that a second tap during the burst does not repeat the sound and the
        // stars.
        item->onTap({});
        app.music().playEventSound(sound);
        item->sequence()
            .tween(item, {.scale = 1.5, .time = kFlashTime})
            .call([&app, item] { app.particleEffect().addColoredStarsEffect(item); })
            .tween(item, {.alpha = 0, .time = kFlashTime});
    });
}

/// `turn` counts from 1.
void appearAndFall(Owner& owner, const Ref<>& item, int turn, const std::string& sound) {
    App& app = App::of(owner);
    const auto onShown = [&app, item, turn, sound] {
        // Turns 6, 12, 18 and so on are heard, 90 ms apart. The picture takes taps only from this
        // moment, when it is fully shown.
        if (turn % kItemsPerPop == 0) app.music().playEventSound("pop", {.startChannel = Music::treasureStartChannel});
        burstWhenTapped(app, item, sound);
    };
    const auto onFallen = [&app, turn] {
        if (turn % kItemsPerWhoosh == 0) app.music().playEventSound(app.random().coinFlip() ? "draw1" : "draw2");
    };
    owner.tween(item, {.alpha = 1, .time = kFlashTime, .delay = turn * 15ms, .onComplete = onShown});
    // Both tweens start now and touch different properties, so they do not disturb each other.
    // Turn 40 is shown by 700 ms, starts to fall at 5400 ms and is gone at 5750 ms, before the
    // group begins to fade at 6000 ms.
    owner.tween(item, {.y = app.state().maxContentY + 500,
                       .time = 350ms,
                       .delay = kFallDelay + turn * 10ms,
                       .onComplete = onFallen,
                       .thenRemove = true});
}

}  // namespace

void createItemDropEffect(Owner& owner, const Ref<Group>& group, const PrizePictures& prize, Callback onDone) {
    App& app = App::of(owner);
    std::vector<Ref<>> items;
    for (const int frame : drawFrames(app.random(), prize)) {
        const auto item = app.assetLoader().NewImageRect(group, prize.name, kItemSize, {.frame = frame});
        item->setPosition(placeOf(app, static_cast<int>(items.size())));
        items.push_back(item.with({.rotation = app.random().draw(-30, 30), .alpha = 0}));
    }
    // Shuffled only after each has its place, so that the pictures appear all over the screen and
    // not row by row.
    app.random().shuffle(items);
    for (int turn = 1; const Ref<>& item : items) appearAndFall(owner, item, turn++, prize.snd);
    // This does not depend on the pictures, so `onDone` also follows when the prize has no frames.
    owner.tween(group, {.alpha = 0, .time = 300ms, .delay = kEndDelay, .onComplete = std::move(onDone)});
}

void coverOverlay(Owner& owner, const Ref<Group>& parent, std::string_view image, Callback onDone) {
    constexpr int kSide = 5;
    App& app = App::of(owner);
    Random& random = app.random();
    const AppState& state = app.state();
    const Ref<Group> heap = parent->add();
    for (int column = 1; column <= kSide; ++column) {
        for (int row = 1; row <= kSide; ++row) {
            const auto copy = app.assetLoader().NewImage(heap, image, {.scale = 1.6});
            const Size pitch = copy->size() * 0.5;
            // Copies lie half a picture apart and so overlap. Odd rows are moved right by half a
            // pitch, like bricks.
            const double x = state.sceneX + (column - 1.2 + row % 2 / 2.0) * pitch.width + random.draw(-20, 20);
            const double y = state.sceneY + (row - 1.1) * pitch.height + random.draw(-20, 20);
            copy.at(x, state.sceneOriginY - copy->height())->setXScale(random.coinFlip() ? -1 : 1);
            // The heap grows from the bottom: row 5 waits only its random 1 to 200 ms and row 1
            // waits 800 ms more, so the last copy lands by 1400 ms, well before the fade at 3000
            // ms.
            owner.tween(copy, {.y = y, .time = 400ms, .delay = (kSide - row) * 200ms + random.draw(1, 200) * 1ms});
        }
    }
    owner.tween(heap, {.alpha = 0, .delay = 3000ms, .onComplete = std::move(onDone), .thenRemove = true});
}

}  // namespace plimble::utils
