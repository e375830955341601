#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/display/Image.h"
#include "engine/text/Text.h"
#include "toolkit/Pressable.h"

namespace plimble {

struct ButtonEvent {
    enum class Phase { Press, Release };

    std::string id;
    Phase phase = Phase::Press;
};

/// The makers of Buttons.h fill in what their kind of button has and the caller left out. C++ wants the fields named
/// in this order: pictures, text, scales, lettering, behaviour.
struct ButtonParams {
    // Asset ids.
    std::string skin;
    std::string over;       ///< The skin while pressed.
    std::string highlight;  ///< The skin while highlighted.
    std::string overlay;    ///< An icon over the skins.
    int overlayFrame = 1;   ///< Of the icon, where it is a sheet.
    std::string text;       ///< As it is shown: not a key.

    double scale = 1;                    ///< Of the skins and the text; the button's own scale stays 1.
    std::optional<double> overlayScale;  ///< `scale` unless given.
    double overlayOffset = 0;            ///< Moves the icon to the right.

    std::optional<double> size;  ///< Of the font, before scaling. A text that would not fit is made smaller.
    std::optional<Color> textColor;
    std::string font;           ///< `fontName` unless given.
    bool textOnBottom = false;  ///< On the icon's lower right corner, as a count is.
    bool wrapText = true;
    bool isLink = false;  ///< Underlined text with no skin.

    bool gated = false;     ///< Its release waits for the parental gate.
    bool isCustom = false;  ///< The skins are files of the user's, as in `ImageOptions`.
    std::string customPath;
    std::string id;

    Callback onPress;
    Callback onRelease;
    std::function<void(const ButtonEvent&)> onEvent;  ///< In place of the two above.
};

/// A button, placed by its centre. It clicks, sinks a little while pressed, and keeps touches and taps from what lies
/// under it. See Buttons.h for the makers.
class UiButton : public Pressable {
public:
    UiButton() = default;
    UiButton(Group& parent, App& app, ButtonParams params);

    /// A disabled button is faint, and still swallows taps.
    void Enable(bool on) override;
    /// For a button with a highlight skin.
    void Highlight(bool on);
    /// As it is shown: not a key.
    void setText(std::string text);
    /// Replaces `onRelease`: for a callback that needs the button's own handle.
    void whenReleased(Callback action) { params_.onRelease = std::move(action); }

    // Each is an empty handle where the button has no such part.
    const Ref<Image>& skin() const { return skin_; }
    const Ref<Image>& pressedSkin() const { return pressedSkin_; }
    const Ref<Image>& icon() const { return icon_; }
    const Ref<Text>& text() const { return text_; }
    /// Holds the parts. A decoration that is added here sinks with them.
    const Ref<Group>& face() const { return face_; }

    Bounds localBounds() const override { return face_->localBounds(); }

private:
    void showPressed(bool pressed) override;
    void onPressed() override;
    void onReleased() override;
    void onRemove() override;

    void addPictures();
    Bounds textRoom() const;
    void dressAsLink();
    void showState();
    void report(ButtonEvent::Phase phase, Callback plain) const;

    ButtonParams params_;
    Ref<Group> face_;
    Ref<Image> skin_, pressedSkin_, highlightSkin_, icon_;
    Ref<Text> text_;
    Ref<> underline_;
    bool pressed_ = false;
    bool highlighted_ = false;
};

}  // namespace plimble
