/*
 * Builds the furniture that screens share: backgrounds, dimmers, the back button, the pinboard and
 * plates behind texts. Whatever depends on the window's size goes through nowAndOnResize(), which
 * lays it out once and again at each resize. The plates all come from addPlate(), and their
 * callers differ in how they find the bounds and put the plate beneath the content.
 */
#include "toolkit/Furniture.h"

#include <algorithm>
#include <array>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "engine/Engine.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Buttons.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

constexpr double kPlateMargin = 12;

void coverScreen(const Ref<>& object) {
    if (!object) return;
    // The callback holds a bare pointer; it is connected through the object itself, so it is not
    // called once the object is gone.
    utils::nowAndOnResize(object, [node = object.get()] { node->setSize(node->engine().screen().visible().size()); });
    object.at(object->engine().screen().center());
}

Ref<RoundedRect> addPlate(const Ref<Group>& parent, const Bounds& content, PlateOptions options) {
    constexpr double kCornerRadius = 16;
    constexpr double kBorder = 4;
    const auto plate = parent->add<RoundedRect>(content.grown(kPlateMargin).size(), kCornerRadius)
                           .at(content.center())
                           .with({.alpha = 0.6});
    if (options.stroke) plate->setStroke(kBorder, kBlack);
    return plate;
}

/// The edges of a length's three slices, of which the outer two are `corner` long.
std::array<double, 4> sliced(double from, double to, double corner) { return {from, from + corner, to - corner, to}; }

}  // namespace

void utils::nowAndOnResize(const Ref<>& object, const Callback& layOut) {
    // With a null object the layout is not run even once.
    if (!object) return;
    layOut();
    object->engine().resized.connect(*object, layOut);
}

void utils::coverKeepingShape(const Ref<>& object) {
    if (!object) return;
    nowAndOnResize(object, [node = object.get()] {
        const Size visible = node->engine().screen().visible().size();
        // The larger ratio wins, so one side fits and the other sticks out. A 500 by 400 picture
        // in a 1000 by 600 window has ratios 2 and 1.5, and at scale 2 it measures 1000 by 800.
        node->setScale(std::max(visible.width / node->width(), visible.height / node->height()));
    });
    object.at(object->engine().screen().center());
}

Ref<Image> utils::createBG(App& app, const Ref<Group>& group, const BackgroundOptions& options) {
    const auto image = app.assetLoader().NewImage(group, options.image);
    coverScreen(image);
    // Added after the picture, so that it lies over it and darkens it.
    if (options.darken) addDimmer(app, group);
    return image;
}

Ref<Rect> utils::addDimmer(App& /*app*/, const Ref<Group>& group) {
    // It starts without a size, because coverScreen() gives it one straight away.
    const auto dimmer = group->add<Rect>(Size{}, consts::getTransparentOverlayColor());
    dimmer->setBlend(Blend::Multiply);
    coverScreen(dimmer);
    return dimmer;
}

Ref<UiButton> utils::addBackButton(App& app, const Ref<Group>& group, Callback onRelease,
                                   const BackButtonOptions& options) {
    // At the default 0.6 this makes 0.51 on an iPad.
    const double scale = options.scale * (app.consts().isIPad ? 0.85 : 1);
    const auto button = ui::newRoundImageButton(app, group, options.icon, std::move(onRelease), {.scale = scale});
    keepInBackCorner(app, button);
    return button;
}

void utils::keepInBackCorner(App& app, const Ref<>& button) {
    constexpr double kMargin = 10;
    nowAndOnResize(button, [&state = app.state(), node = button.get()] {
        // Moves the button over 70% of the gap between the scene's x and its origin. With sceneX
        // 0, sceneOriginX -100 and a width of 60, x becomes 0 + 30 + 10 - 70 = -30. The state is
        // captured by reference, so each resize reads its current values.
        const double towardsEdge = 0.7 * (state.sceneX - state.sceneOriginX);
        node->setPosition(
            {state.sceneX + node->width() / 2 + kMargin - towardsEdge, state.sceneY + node->height() / 2 + kMargin});
    });
}

Ref<Group> utils::addPinboard(App& app, const Ref<Group>& parent, Size size) {
    constexpr double kCorner = 32;
    const auto board = parent->add().with({.id = "pinboard"});
    const ImageFrame whole = app.assetLoader().getFrame("pinboard");
    // Without the picture the caller still gets a group, but an empty one.
    if (!whole) return board;

    const Bounds& source = whole.region;
    // The corner is converted from the picture's units to those of its region. If the region runs
    // from 0 to 0.5 and the picture is 256 wide, 32 becomes 0.0625 and the edges are 0, 0.0625,
    // 0.4375 and 0.5.
    const auto us = sliced(source.left, source.right, source.width() * kCorner / whole.size.width);
    const auto vs = sliced(source.top, source.bottom, source.height() * kCorner / whole.size.height);
    // The board is centred on its own origin: a width of 300 gives -150, -118, 118 and 150. Only
    // the middle slices stretch, and the size must be at least 64 each way to leave room for the
    // corners.
    const auto xs = sliced(-size.width / 2, size.width / 2, kCorner);
    const auto ys = sliced(-size.height / 2, size.height / 2, kCorner);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            ImageFrame slice = whole;
            slice.region = {us[column], vs[row], us[column + 1], vs[row + 1]};
            const Bounds place{xs[column], ys[row], xs[column + 1], ys[row + 1]};
            board->add<Image>(slice, place.size()).at(place.center());
        }
    }
    return board;
}

Ref<RoundedRect> utils::createBGForObj(const Ref<>& object, const Ref<Group>& parent, PlateOptions options) {
    // The object's transform takes its bounds into its parent's coordinates, so `parent` has to
    // share these for the plate to fit.
    const auto plate = addPlate(parent, object->transform()(object->localBounds()), options);
    parent->insert(plate, parent->indexOf(object).value_or(0));
    return plate;
}

Ref<RoundedRect> utils::createBGForDisplayGroup(const Ref<Group>& group, PlateOptions options) {
    // Measured before the plate is added, or the plate would count as content.
    const Bounds content = group->localBounds();
    const auto plate = addPlate(group, Bounds::at({0, content.top}, content.size()), options);
    plate->toBack();
    return plate;
}

TextWithBG utils::createTextWithBG(App& app, const Ref<Group>& parent, std::string text, double size, Vec2 position,
                                   bool fit) {
    TextParams params{.size = app.consts().isIPad ? size - 4 : size,
                      .color = consts::getHeaderColor(),
                      .maxWidth = 0.9 * app.state().screenW};
    // The size is fitted before wrapping is switched on, and before the text is moved away below.
    if (fit) params.size = ui::fittedSize(app, text, params);
    params.wrap = true;

    const auto view = parent->add().at(position);
    const auto caption = ui::newText(app, view, std::move(text), params);
    createBGForObj(caption, view);
    return {view, caption};
}

}  // namespace plimble
