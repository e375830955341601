#include "activities/music/RoomLayouts.h"

#include <array>
#include <cstddef>

#include <fmt/core.h>

#include "activities/music/Equaliser.h"
#include "activities/music/RoomInstruments.h"
#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "media/assets/AssetLoader.h"

namespace plimble::music {
namespace {

// Places below are in the units of the art, which is drawn for a screen of 2732 by 2048, unless they say otherwise.

/// Draws the instrument's pictures at the scale of the art.
class Painter {
public:
    Painter(App& app, const Ref<Group>& group, double artScale) : app_(app), group_(group), scale_(artScale) {}

    double scale() const { return scale_; }
    Vec2 center() const { return app_.state().center; }

    Ref<Image> image(std::string_view id, Vec2 at) const {
        return app_.assetLoader().NewImage(group_, id, {.scale = scale_}).at(at);
    }

    /// Its lit picture first, hidden, so that it may lie behind.
    RoomPart part(const PartArt& art, Vec2 at, bool showOnPress = false) const {
        RoomPart part{.sound = art.sound, .showOnPress = showOnPress};
        if (showOnPress) part.lit = image(art.lit, at);
        part.image = image(art.image, at);
        if (!showOnPress) part.lit = image(art.lit, at);
        if (part.lit) part.lit->setVisible(false);
        return part;
    }

    std::vector<RoomPart> pads(std::string_view instrument, const std::vector<Vec2>& places, Random& random) const {
        std::vector<RoomPart> pads;
        const std::vector<PartArt> art = loopPadsOf(instrument, random);
        for (std::size_t i = 0; i < art.size() && i < places.size(); ++i) pads.push_back(part(art[i], places[i]));
        return pads;
    }

private:
    App& app_;
    Ref<Group> group_;
    double scale_;
};

/// The screen is too narrow for what is spread out on a phone's, as on a tablet's.
bool isNarrow(App& app) {
    constexpr double kWideScreen = 1.5;
    const AppState& state = app.state();
    return app.consts().isIPad || state.screenW / state.screenH < kWideScreen;
}

RoomLayout guitar(const Painter& paint, Random& random) {
    constexpr double kTurn = -6;  // its neck rises to the right, as the pads below it do
    constexpr Size kBody{2400, 1200};
    constexpr double kSoundHole = 0.07;     // of its width, left of its middle
    constexpr double kStringsLeft = 30;     // of the middle
    constexpr double kFirstString = -250;   // from the middle
    constexpr double kStringStep = 100;     // down
    constexpr double kPadStep = 270;        // across
    constexpr double kPadRise = 2.5;        // in content units, from one pad to the next
    constexpr double kPadsBelow = 140;      // the body's lower edge to the pads' centres
    constexpr double kAboveCentre = 30;     // in content units, with the pads' row below it
    const double s = paint.scale();
    RoomLayout layout;
    const Vec2 middle = paint.center() - Vec2{0, kAboveCentre};
    const auto body = paint.image("guitar_base", middle);
    if (body) body->setRotation(kTurn);
    layout.speakers.push_back(middle + Vec2{-kSoundHole * kBody.width * s, 0}.rotated(kTurn));

    const std::vector<PartArt> strings = keysOf("guitar");
    for (std::size_t k = 0; k < strings.size(); ++k) {
        const Vec2 at = middle + Vec2{-kStringsLeft, kFirstString + kStringStep * static_cast<double>(k)} * s;
        layout.keys.push_back(paint.part(strings[k], at));
    }
    std::vector<Vec2> places;
    const double padsY = middle.y + (kBody.height / 2 + kPadsBelow) * s;
    for (int k = 0; k < 6; ++k) places.push_back({middle.x + (k - 2.5) * kPadStep * s, padsY - kPadRise * k});
    layout.pads = paint.pads("guitar", places, random);
    return layout;
}

RoomLayout drumKit(App& app, const Painter& paint, Random& random) {
    constexpr double kRowAbove = 30, kRowAboveOnIPad = 50;  // content units, above the centre
    constexpr double kRowStep = 600;
    constexpr double kGap = 60;                 // between two drums of a row
    constexpr double kHolderHangs = 50;         // content units below a drum's centre, less its lift
    constexpr double kHiHatLitRise = 20;
    constexpr double kPadColumns = 0.45;        // of the kit's width, either side of its centre
    constexpr double kPadRowStep = 300;
    const double s = paint.scale();
    RoomLayout layout;

    const Vec2 centre = paint.center();
    const double firstRow = centre.y - (app.consts().isIPad ? kRowAboveOnIPad : kRowAbove);
    // Each row is laid out from the widths of its drums, side by side.
    std::array<Vec2, drumKit.size()> places;
    double kitWidth = 0;
    for (std::size_t row = 0; row < 2; ++row) {
        std::array<double, 4> widths{};
        double width = -kGap;
        for (std::size_t i = 0; i < 4; ++i) {
            const auto asset = app.assetLoader().getAssetById(drumKit[row * 4 + i].id);
            widths[i] = asset ? asset->frameSize.width : 0;
            width += widths[i] + kGap;
        }
        if (row == 0) kitWidth = width * s;
        double left = centre.x - width * s / 2;
        for (std::size_t i = 0; i < 4; ++i) {
            places[row * 4 + i] = {left + widths[i] * s / 2, firstRow + kRowStep * s * static_cast<double>(row)};
            left += (widths[i] + kGap) * s;
        }
    }

    for (std::size_t i = 0; i < drumKit.size(); ++i) {
        const KitDrum& drum = drumKit[i];
        const Vec2 at = places[i];
        // The stand first, under the drum: its shadow on the floor, then the stand, hanging from under the drum.
        const auto shadow = paint.image("holder_shadow", at);
        const auto holder = paint.image(drum.holder, at);
        if (holder) {
            const double mirror = drum.holderMirrored ? -1 : 1;
            holder->setXScale(mirror);
            holder->setPosition({at.x + drum.holderOffset * holder->contentWidth(),
                                 at.y + kHolderHangs - drum.holderLift + holder->contentHeight() / 2});
            if (shadow) shadow->setPosition({holder->x(), holder->bounds().bottom});
        }
        RoomPart part = paint.part({std::string{drum.id}, std::string{drum.lit}, std::string{drum.id}}, at);
        if (part.lit && part.image) {
            if (drum.isHiHat()) {
                part.lit->setY(at.y - kHiHatLitRise * s);
                part.lit->setXScale(drum.holderMirrored ? -1 : 1);
            } else {
                part.lit->setY(part.image->bounds().top + part.lit->contentHeight() / 2);
            }
        }
        layout.drums.push_back(std::move(part));
    }

    std::vector<Vec2> pads;
    for (int k = 0; k < 6; ++k) {
        const double side = k % 2 == 0 ? -1 : 1;
        pads.push_back({centre.x + side * kPadColumns * kitWidth, firstRow + kPadRowStep * s * (k / 2)});
    }
    layout.pads = paint.pads("drum", pads, random);
    return layout;
}

RoomLayout saxophone(const Painter& paint, Random& random) {
    constexpr double kBelowCentre = 40;  // content units
    // Down the tube of "sax_base", from its centre: the first button and the last.
    constexpr Vec2 kFirstButton{-138, -530}, kLastButton{-72, 170};
    constexpr double kFirstTurn = 36, kTurnStep = -4;
    constexpr Vec2 kBell{335, 185};
    constexpr Vec2 kPad{-620, 250};
    const double s = paint.scale();
    RoomLayout layout;
    const Vec2 middle = paint.center() + Vec2{0, kBelowCentre};
    paint.image("sax_base", middle);
    paint.image("sax_cup", middle + kBell * s);
    layout.speakers.push_back(middle + kBell * s);

    const std::vector<PartArt> buttons = keysOf("saxophone");
    const auto last = static_cast<double>(buttons.size() - 1);
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        const double along = static_cast<double>(k) / last;
        const Vec2 at = middle + (kFirstButton + (kLastButton - kFirstButton) * along) * s;
        RoomPart part = paint.part(buttons[k], at);
        // Turned as the tube turns; a touch still finds a button by its upright box.
        for (const Ref<Image>& image : {part.image, part.lit}) {
            if (image) image->setRotation(kFirstTurn + kTurnStep * static_cast<double>(k));
        }
        layout.keys.push_back(std::move(part));
    }
    layout.pads = paint.pads("saxophone", {middle + kPad * s}, random);
    return layout;
}

RoomLayout xylophone(App& app, const Painter& paint, Random& random) {
    constexpr double kAboveCentre = 50;  // content units
    constexpr double kBarsUp = 10;       // of the frame's centre, between its rails
    constexpr double kBarStep = 236;
    constexpr double kLitRise = 4;  // content units
    constexpr double kColourOpacity = 0.85;
    constexpr double kPadsOut = 1400, kPadsOutNarrow = 1000;
    constexpr double kPadsBelow = 560;
    const double s = paint.scale();
    RoomLayout layout;
    const Vec2 middle = paint.center() - Vec2{0, kAboveCentre};
    paint.image("xyl_base", middle);

    const std::vector<PartArt> bars = keysOf("xylophone");
    const double first = -(static_cast<double>(bars.size()) - 1) / 2;
    for (std::size_t k = 0; k < bars.size(); ++k) {
        const Vec2 at = middle + Vec2{(first + static_cast<double>(k)) * kBarStep, -kBarsUp} * s;
        RoomPart part = paint.part(bars[k], at, true);
        if (part.lit) part.lit->setY(at.y - kLitRise);
        const auto colour = paint.image(fmt::format("xyl_key{}", k + 1), at);
        if (colour) colour->setAlpha(kColourOpacity);
        layout.keys.push_back(std::move(part));
    }
    const double out = (isNarrow(app) ? kPadsOutNarrow : kPadsOut) * s;
    const double padsY = middle.y + kPadsBelow * s;
    layout.pads = paint.pads("xylophone", {{middle.x + out, padsY}, {middle.x - out, padsY}}, random);
    return layout;
}

}  // namespace

RoomLayout layOutInstrument(App& app, const Ref<Group>& group, std::string_view instrument, double artScale,
                            Random& random) {
    const Painter paint(app, group, artScale);
    if (instrument == "guitar") return guitar(paint, random);
    if (instrument == "drum") return drumKit(app, paint, random);
    if (instrument == "saxophone") return saxophone(paint, random);
    if (instrument == "xylophone") return xylophone(app, paint, random);
    return {};
}

}  // namespace plimble::music
