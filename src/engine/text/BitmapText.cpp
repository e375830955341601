/*
 * Shows a text as one small group per character, so that each can be moved, scaled and faded by
 * itself. `setText` builds the groups from the layout and notes their home positions in
 * `characters_`. The animations run through `animation_` and first call `settle`, which cancels
 * what is running and puts the characters back in place, so a new animation replaces the one
 * before.
 */
#include "engine/text/BitmapText.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/display/Image.h"
#include "engine/text/BitmapLayout.h"
#include "engine/text/Charset.h"
#include "engine/text/Fonts.h"
#include "engine/text/Text.h"

namespace plimble {
namespace {

constexpr Color kShadow = Color::gray(0, 0.35);
constexpr Vec2 kShadowOffset{0.04, 0.08};  // of the letters' size
constexpr Millis kWobbleFade = 250ms;

void addShadow(Group& view, const BitmapLayout::Character& character, TextStyle fallback) {
    const Vec2 offset = kShadowOffset * fallback.size;
    // The style was passed by value, so these colours do not reach the face.
    fallback.color = kTransparent;
    fallback.outlineColor = kShadow;
    if (character.glyph) {
        view.add<Image>(character.glyph).at(offset).with({.color = kShadow});
    } else {
        view.add<Text>(character.text, fallback).at(offset);
    }
}

void addFace(Group& view, const BitmapLayout::Character& character, const TextStyle& fallback) {
    if (character.glyph) {
        view.add<Image>(character.glyph);
    } else {
        view.add<Text>(character.text, fallback);
    }
}

}  // namespace

BitmapText::BitmapText(Group& parent, std::string text, BitmapTextStyle style)
    : Group(parent), style_(std::move(style)) {
    setText(std::move(text));
}

void BitmapText::setText(std::string text) {
    if (!alive()) return;
    text_ = std::move(text);
    // Animations hold on to the characters' views, so they are cancelled before the views are
    // removed.
    animation_.cancelAll();
    removeChildren();
    characters_.clear();

    const auto charset = engine().fonts().charset(style_.charset);
    // By now the old characters are gone, so a missing charset leaves the text blank.
    if (!charset) return engine().reportMissing("charset " + style_.charset);
    const BitmapLayout layout = layOutBitmapText(engine().fonts(), *charset, text_, style_);
    Node::setSize(layout.size);
    for (const BitmapLayout::Character& character : layout.characters) {
        const Ref<Group> view = add().at(character.center);
        // The shadow is added first, so that the face lies over it.
        if (style_.dropShadow) addShadow(*view, character, charset->fallback);
        addFace(*view, character, charset->fallback);
        characters_.push_back({view, character.center});
    }
}

void BitmapText::settle() {
    animation_.cancelAll();
    for (const Character& character : characters_) {
        character.view.at(character.home).with({.scale = 1, .rotation = 0, .alpha = 1, .visible = true});
    }
}

void BitmapText::animateIn(CharacterAnimation animation) { animateCharacters(std::move(animation), true); }

void BitmapText::animateOut(CharacterAnimation animation) { animateCharacters(std::move(animation), false); }

std::vector<Ref<Group>> BitmapText::inOrder(CharacterOrder order) const {
    std::vector<Ref<Group>> views;
    for (const Character& character : characters_) views.push_back(character.view);
    if (order == CharacterOrder::RightToLeft) std::ranges::reverse(views);
    if (order == CharacterOrder::Random) engine().random().shuffle(views);
    return views;
}

void BitmapText::animateCharacters(CharacterAnimation animation, bool comingIn) {
    if (!alive()) return;
    settle();
    // With no characters there is no last tween to report the end, so a timer does it.
    if (characters_.empty()) animation_.after(animation.delay, animation.onComplete);

    const std::vector<Ref<Group>> views = inOrder(animation.order);
    Millis delay = animation.delay;
    for (const Ref<Group>& view : views) {
        Tween tween = animation.pose;
        tween.from = comingIn;
        tween.delay = delay;
        tween.onStart = [view, then = animation.onCharacter] {
            view->setVisible(true);
            if (then) then();
        };
        // `onComplete` goes to the last view alone, so that it is called once and not for each
        // character.
        tween.onComplete = [view, comingIn, then = view == views.back() ? animation.onComplete : nullptr] {
            view->setVisible(comingIn);
            if (then) then();
        };
        // A character coming in stays hidden until its own delay is over; one going out stays
        // visible until its tween ends.
        view->setVisible(!comingIn);
        animation_.tween(view, std::move(tween));
        // With a delay of 100 ms and an interval of 50 ms, three characters start at 100, 150 and
        // 200 ms.
        if (animation.order != CharacterOrder::AllAtOnce) delay += animation.interval;
    }
}

void BitmapText::wobble(const Wobble& wobble) {
    settle();
    for (const Character& character : characters_) {
        const double phase = engine().random().between(0, 360);
        const auto sway = [=](double milliseconds) {
            const Millis time{milliseconds};
            // The sway swells and dies away over 250 ms: in a wobble of 2000 ms the strength is
            // 0.5 at 125 ms, 1 at 1000 ms and 0.5 again at 1875 ms. It ends at 0, which brings the
            // character home.
            const double strength = std::min({time / kWobbleFade, (wobble.time - time) / kWobbleFade, 1.0});
            // `frequency` counts turns per minute: at 120, 500 ms make one full turn. The swing's
            // x and y are a quarter turn apart, so width and height do not peak together.
            const Vec2 swing = Vec2{strength, 0}.rotated(phase + 360 * wobble.frequency * (time / 1min));
            character.view->setScale(1 + wobble.scaleRange * swing.x, 1 + wobble.scaleRange * swing.y);
            character.view->setRotation(wobble.rotationRange * swing.y);
            character.view->setY(character.home.y + wobble.yRange * swing.x);
        };
        animation_.animate({.to = wobble.time.count(), .time = wobble.time, .onValue = sway});
    }
}

}  // namespace plimble
