#pragma once

#include <string>
#include <vector>

#include "engine/display/Group.h"
#include "engine/text/TextStyle.h"

namespace plimble {

struct BitmapTextStyle {
    std::string charset;   ///< As given to `Fonts::addCharset`.
    double wrapWidth = 0;  ///< 0 for no wrapping.
    Align align = Align::Center;
    double characterSpacing = 0;
    double lineSpacing = 0;
    bool dropShadow = false;
};

/// The order in which the characters of a text take their turn.
enum class CharacterOrder { LeftToRight, RightToLeft, Random, AllAtOnce };

struct CharacterAnimation {
    /// Where each character comes from or goes to, and how. Places are measured from the centre of the text.
    Tween pose;
    CharacterOrder order = CharacterOrder::LeftToRight;
    Millis delay{};          ///< Before the first character.
    Millis interval = 60ms;  ///< From one character to the next.
    Callback onCharacter;    ///< As each one starts: the place for a sound.
    Callback onComplete;
};

/// Each character sways by itself. A range is how far it strays from rest, either way.
struct Wobble {
    Millis time = 3s;
    double frequency = 100;  ///< Swings a minute.
    double scaleRange = 0.1;
    double rotationRange = 5;
    double yRange = 2;
};

/// A text in a bitmap font, whose characters can move one by one. It is placed by its centre, and keeps its size while
/// they move. Starting an animation ends the one before it.
class BitmapText : public Group {
public:
    BitmapText() = default;
    BitmapText(Group& parent, std::string text, BitmapTextStyle style);

    const std::string& text() const { return text_; }
    void setText(std::string text);

    /// Hides the characters, then brings each from the pose to its place.
    void animateIn(CharacterAnimation animation);
    /// Sends each character from its place to the pose, where it vanishes.
    void animateOut(CharacterAnimation animation);
    void wobble(const Wobble& wobble);
    /// Ends the animation and shows every character in its place.
    void settle();

    Bounds localBounds() const override { return Node::localBounds(); }
    Description describe() const override { return {.kind = "bitmapText", .text = text_, .whole = true}; }

private:
    struct Character {
        Ref<Group> view;
        Vec2 home;
    };

    std::vector<Ref<Group>> inOrder(CharacterOrder order) const;
    void animateCharacters(CharacterAnimation animation, bool comingIn);

    std::string text_;
    BitmapTextStyle style_;
    std::vector<Character> characters_;
    Owner animation_{*this};
};

}  // namespace plimble
