/*
 * Places fruits, pops them in and lets them be eaten. CreateFruitBatch() settles layout, picture
 * and size, has layOut() compute all the places at once, and then queues one New() for each on the
 * batch's own sequence. New() passes the image to makeLive() for its body, tap and sound, and
 * consume() later takes that body away.
 */
#include "play/mascot/Fruit.h"

#include <algorithm>

#include "app/App.h"
#include "app/consts/Consts.h"
#include "engine/Random.h"
#include "engine/physics/Physics.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"

namespace plimble::fruit {
namespace {

constexpr double kSpacing = 140;
constexpr double kPyramidStep = 80;
constexpr Color kDark = Color::gray(0.157);

// Up to 7 fruits get a line, a pyramid or two lines at random, since the draw covers the first
// three values of Layout. 8 or 9 do too, unless the screen is narrow.
Layout chooseLayout(App& app, int count) {
    if (count > 15) return Layout::FourLines;
    if (count > 10) return Layout::ThreeLines;
    const bool tooWideForOneLine = count == 10 || (count > 7 && app.consts().screenRatio < 1.6);
    return tooWideForOneLine ? Layout::TwoLines : Layout{app.random().draw(0, 2)};
}

double fruitSize(App& app, int count, double scale) {
    // From 10 fruits on each is 0.1 smaller, and from 15 on 0.2; an iPad takes off another 0.1.
    return scale - (count >= 15 ? 0.2 : count >= 10 ? 0.1 : 0) - (app.consts().isIPad ? 0.1 : 0);
}

int columnsOf(int count, Layout layout) {
    // Relies on the order of Layout, where TwoLines to FourLines have the values 2 to 4. Line and
    // Pyramid, 0 and 1, both count as one row.
    const int rows = std::max(1, static_cast<int>(layout));
    return (count + rows - 1) / rows;
}

std::vector<Vec2> pyramid(int count, Vec2 first, double columnStep, double rowStep) {
    std::vector<Vec2> places;
    for (int i = 0; i < count; ++i) {
        // Rises to the middle fruit and falls again: 5 fruits stand at 0, 1, 2, 1, 0, and 4 at 0,
        // 1, 2, 1.
        const int height = i <= count / 2 ? i : count / 2 * 2 - i;
        places.push_back(first + Vec2{i * columnStep, -height * rowStep});
    }
    return places;
}

std::vector<Vec2> lines(int count, int rows, Vec2 first, Vec2 step) {
    std::vector<Vec2> places;
    for (int row = 0; row < rows; ++row) {
        // The running total after this row, rounded up, so that rows differ by one at most and the
        // first is never the shorter: 7 in two rows give 4 and 3, and 11 in three give 4, 4 and 3.
        const int upToThisRow = ((row + 1) * count + rows - 1) / rows;
        for (int column = 0; std::ssize(places) < upToThisRow; ++column) {
            places.push_back(first + Vec2{column * step.x, row * step.y});
        }
    }
    return places;
}

}  // namespace

Ref<> New(const Ref<Group>& parent, int frame, Vec2 position, double scale) {
    if (!parent) return {};
    App& app = App::of(*parent);
    const auto image =
        app.assetLoader().NewImage(parent, "fruits", {.frame = frame, .scale = scale}).at(position).with({.id = kId});
    makeLive(image);
    return image;
}

void makeLive(const Ref<>& image) {
    if (!image) return;
    App& app = App::of(*image);
    app.physics().addBody(image, {.density = 0.1, .friction = 1, .bounce = 0.1, .radius = image->height() / 2});
    image->onTap([&app, image](const Tap&) {
        app.music().playEventSound("partPick");
        image->tween({.dRotation = 180});
        return false;
    });
    app.music().playEventSound(app.random().coinFlip() ? "blup1" : "blup2");
}

void consume(const Ref<>& food) {
    if (!food) return;
    App& app = App::of(*food);
    // Without a body it cannot be eaten a second time while it fades.
    app.physics().bodyOf(food).remove();
    app.music().playEventSound("bite", {.startChannel = Music::treasureStartChannel});
    driftAway(food);
}

void driftAway(const Ref<>& taken) { taken->tween({.dx = 25, .dy = -75, .alpha = 0}); }

std::vector<Vec2> layOut(int count, Layout layout, Vec2 anchor, double scale, double size) {
    const Vec2 step{kSpacing * scale, kSpacing * size};
    // Centres the longest row on the anchor: 4 columns at scale 1 begin 210 to its left.
    const Vec2 lineStart = anchor + Vec2{-(columnsOf(count, layout) - 1) * step.x / 2, 20};
    if (layout == Layout::Line) return lines(count, 1, lineStart, step);
    if (layout == Layout::Pyramid)
        return pyramid(count, lineStart + Vec2{0, step.y * count / 8}, step.x, kPyramidStep * size);

    const int rows = static_cast<int>(layout);
    // Lifts the block by 0.4 of a row for each row: at size 1, two rows lie at 92 above the anchor
    // and 48 below it.
    return lines(count, rows, lineStart - Vec2{0, step.y * rows * 0.4}, step);
}

Ref<Group> CreateFruitBatch(const Ref<Group>& parent, int count, Vec2 anchor, const BatchOptions& options) {
    if (!parent) return {};
    App& app = App::of(*parent);
    const Layout layout = options.layout ? *options.layout : chooseLayout(app, count);
    const int frame = options.frame ? *options.frame : app.random().draw(1, consts::NUM_REG_FRUITS);
    double scale = options.scale;
    // 10 fruits in two lines need 5 columns, 700 wide at scale 1, so a maxWidth of 350 brings the
    // scale down to 0.5.
    if (options.maxWidth) scale = std::min(scale, *options.maxWidth / (kSpacing * columnsOf(count, layout)));
    // Measured from the scale asked for, so that the cuts for count and for width do not add up;
    // the smaller result holds.
    const double size = std::min(scale, fruitSize(app, count, options.scale));

    const auto batch = parent->add();
    Sequence steps = batch->sequence();
    int number = 0;
    for (const Vec2 place : layOut(count, layout, anchor, scale, size)) {
        // With darkFrom 3, fruits 4 and up are dark. Without it the limit is the count, which no
        // number exceeds.
        const bool dark = ++number > options.darkFrom.value_or(count);
        steps.call([=] {
            const auto image = New(batch, frame, place, size).with({.color = dark ? kDark : kWhite});
            image->sequence()
                .tween(image, {.scale = 1.2, .time = consts::appearDuration})
                .tween(image, {.scale = 1, .time = consts::backScaleDuration});
        });
        steps.wait(consts::fruitPopTimeDelay);
    }
    steps.call(options.onLast);
    return batch;
}

}  // namespace plimble::fruit
