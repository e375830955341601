#include "activities/music/room/RoomLayouts.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include <fmt/core.h>

#include "activities/music/PianoKeyboard.h"
#include "activities/music/room/Equaliser.h"
#include "activities/music/room/RoomInstruments.h"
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

    Painter rescaled(double artScale) const { return {app_, group_, artScale}; }

    Ref<Image> image(std::string_view id, Vec2 at) const {
        return app_.assetLoader().NewImage(group_, id, {.scale = scale_}).at(at);
    }

    /// Numbered from 1 in its list, which is also its id: "key3", "pad1". The lit picture is made hidden, and behind
    /// the key where the key stays in sight.
    MusicKey part(const PartArt& art, Vec2 at, std::string_view kind, int number, bool showOnPress = false) const {
        MusicKey part{.soundName = art.sound, .noteID = number, .showOnPress = showOnPress};
        if (showOnPress) part.onKey = image(art.lit, at);
        part.key = image(art.image, at).with({.id = fmt::format("{}{}", kind, number).c_str()});
        if (!showOnPress) part.onKey = image(art.lit, at);
        if (part.onKey) part.onKey->setVisible(false);
        return part;
    }

    std::vector<MusicKey> pads(std::string_view instrument, const std::vector<Vec2>& places, Random& random) const {
        std::vector<MusicKey> pads;
        const std::vector<PartArt> art = loopPadsOf(instrument, random);
        for (std::size_t i = 0; i < art.size() && i < places.size(); ++i)
            pads.push_back(part(art[i], places[i], "pad", static_cast<int>(i) + 1));
        return pads;
    }

    /// A point that notes fly out of, where there is no picture of a speaker.
    Ref<> point(Vec2 at) const { return group_->add().at(at); }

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

RoomLayout piano(App& app, const Painter& paint, const Ref<Group>& group, Random& random) {
    constexpr double kBelowCentre = 70;  // content units, of the case's centre
    constexpr double kSpeakerSpread = 0.37;
    constexpr double kDisplayUp = 302;  // from the case's centre: the middle of the panel above the keys
    constexpr double kBarStep = 110, kRowStep = 52;
    constexpr double kPadsOut = 466;  // either side of the display's centre
    constexpr std::array kPadRows{-460.0, -215.0};
    const double s = paint.scale();
    RoomLayout layout;
    const PianoKeyboard keyboard = addPianoKeyboard(
        app, group, {.scale = s, .center = paint.center() + Vec2{0, kBelowCentre}, .speakerSpread = kSpeakerSpread});
    layout.keys = keyboard.keys;
    layout.speakers = keyboard.speakers;
    const Vec2 base = paint.center() + Vec2{0, kBelowCentre};

    const Vec2 display = base - Vec2{0, kDisplayUp * s};
    paint.image("piano_display", display);
    for (int column = 0; column < Equaliser::kColumns; ++column) {
        for (int row = 0; row < Equaliser::kRows; ++row) {
            const double lowest = (Equaliser::kRows - 1) / 2.0;
            const Vec2 at{(column - (Equaliser::kColumns - 1) / 2.0) * kBarStep, (lowest - row) * kRowStep};
            layout.eqBars.push_back(paint.image("piano_eq_bar", display + at * s));
        }
    }
    std::vector<Vec2> pads;
    for (const double side : {-1.0, 1.0}) {
        for (const double row : kPadRows) pads.push_back({display.x + side * kPadsOut * s, base.y + row * s});
    }
    layout.pads = paint.pads("piano", pads, random);
    return layout;
}

RoomLayout guitar(const Painter& paint, Random& random) {
    constexpr double kTurn = -6;  // its neck rises to the right, as the pads below it do
    constexpr Size kBody{2400, 1200};
    constexpr double kSoundHole = 0.07;    // of its width, left of its middle
    constexpr double kStringsLeft = 30;    // of the middle
    constexpr double kFirstString = -250;  // from the middle
    constexpr double kStringStep = 100;    // down
    constexpr double kPadStep = 270;       // across
    constexpr double kPadRise = 2.5;       // in content units, from one pad to the next
    constexpr double kPadsBelow = 140;     // the body's lower edge to the pads' centres
    constexpr double kAboveCentre = 30;    // in content units, with the pads' row below it
    const double s = paint.scale();
    RoomLayout layout;
    const Vec2 middle = paint.center() - Vec2{0, kAboveCentre};
    const auto body = paint.image("guitar_base", middle);
    if (body) body->setRotation(kTurn);
    layout.speakers.push_back(paint.point(middle + Vec2{-kSoundHole * kBody.width * s, 0}.rotated(kTurn)));

    const std::vector<PartArt> strings = keysOf("guitar");
    for (std::size_t k = 0; k < strings.size(); ++k) {
        const Vec2 at = middle + Vec2{-kStringsLeft, kFirstString + kStringStep * static_cast<double>(k)} * s;
        layout.keys.push_back(paint.part(strings[k], at, "key", static_cast<int>(k) + 1));
    }
    std::vector<Vec2> places;
    const double padsY = middle.y + (kBody.height / 2 + kPadsBelow) * s;
    for (int k = 0; k < 6; ++k) places.push_back({middle.x + (k - 2.5) * kPadStep * s, padsY - kPadRise * k});
    layout.pads = paint.pads("guitar", places, random);
    return layout;
}

RoomLayout drums(App& app, const Painter& stage, Random& random) {
    constexpr double kRowAbove = 30, kRowAboveOnIPad = 50;  // content units, above the centre
    constexpr double kRowStep = 600;
    constexpr double kGap = 60;          // between two drums of a row
    constexpr double kHolderHangs = 50;  // content units below a drum's centre, less its lift
    constexpr double kHiHatLitRise = 20;
    constexpr double kPadsClear = 40;  // of the kit's widest row, either side
    constexpr double kPadRowStep = 300;
    const Vec2 centre = stage.center();
    const double firstRow = centre.y - (app.consts().isIPad ? kRowAboveOnIPad : kRowAbove);
    // On a wide screen the art grows with the width, and the stands of the lower row would reach past the bottom.
    const auto stand = app.assetLoader().getAssetById("holder1");
    const auto shadow = app.assetLoader().getAssetById("holder_shadow");
    const double standsDown =
        kRowStep + (stand ? stand->frameSize.height : 0) + (shadow ? shadow->frameSize.height : 0);
    const double room = app.state().maxContentFullY - firstRow - kHolderHangs;
    const Painter paint = stage.rescaled(std::min(stage.scale(), room / standsDown));
    const double s = paint.scale();
    RoomLayout layout;
    // Each row is laid out from the widths of its drums, side by side.
    std::array<Vec2, drumKit.size()> places;
    double kitWidth = 0;  // of its widest row
    for (std::size_t row = 0; row < 2; ++row) {
        std::array<double, 4> widths{};
        double width = -kGap;
        for (std::size_t i = 0; i < 4; ++i) {
            const auto asset = app.assetLoader().getAssetById(drumKit[row * 4 + i].id);
            widths[i] = asset ? asset->frameSize.width : 0;
            width += widths[i] + kGap;
        }
        kitWidth = std::max(kitWidth, width * s);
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
        const PartArt art{std::string{drum.id}, std::string{drum.lit}, std::string{drum.id}};
        MusicKey part = paint.part(art, at, "drum", static_cast<int>(i) + 1);
        part.key->setId(art.image);
        if (drum.isHiHat()) {
            part.onKey->setY(at.y - kHiHatLitRise * s);
            part.onKey->setXScale(drum.holderMirrored ? -1 : 1);
        } else {
            part.onKey->setY(part.key->bounds().top + part.onKey->contentHeight() / 2);
        }
        layout.drums.push_back(std::move(part));
    }

    // The pads stand in a column either side, the odd ones at the left, clear of the cymbals that reach out at the
    // ends of the upper row.
    const auto padArt = app.assetLoader().getAssetById("button_off1");
    const double out = kitWidth / 2 + ((padArt ? padArt->frameSize.width / 2 : 0) + kPadsClear) * s;
    std::vector<Vec2> pads;
    for (int k = 0; k < 6; ++k) {
        const double side = k % 2 == 0 ? -1 : 1;
        pads.push_back({centre.x + side * out, firstRow + kPadRowStep * s * (k / 2)});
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
    layout.speakers.push_back(paint.image("sax_cup", middle + kBell * s));

    const std::vector<PartArt> buttons = keysOf("saxophone");
    const auto last = static_cast<double>(buttons.size() - 1);
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        const double along = static_cast<double>(k) / last;
        const Vec2 at = middle + (kFirstButton + (kLastButton - kFirstButton) * along) * s;
        MusicKey part = paint.part(buttons[k], at, "key", static_cast<int>(k) + 1);
        // Turned as the tube turns; a touch still finds a button by its upright box.
        for (const Ref<>& image : {part.key, part.onKey})
            image->setRotation(kFirstTurn + kTurnStep * static_cast<double>(k));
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
        MusicKey part = paint.part(bars[k], at, "key", static_cast<int>(k) + 1, true);
        part.onKey->setY(at.y - kLitRise);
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
    if (instrument == "piano") return piano(app, paint, group, random);
    if (instrument == "guitar") return guitar(paint, random);
    if (instrument == "drum") return drums(app, paint, random);
    if (instrument == "saxophone") return saxophone(paint, random);
    if (instrument == "xylophone") return xylophone(app, paint, random);
    return {};
}

}  // namespace plimble::music
