#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/Text.h"
#include "toolkit/Button.h"

namespace plimble {

struct CheckBoxParams {
    std::string skin;  ///< The asset id of the box, which is drawn at half of `scale`.
    std::string text;  ///< As it is shown: not a key.
    bool state = false;
    double scale = 1;
    double offset = 0;  ///< Moves the text and the tick right and down.
    std::optional<double> size;
    std::optional<Color> textColor;
    std::string font;
    std::optional<double> textWidth;  ///< 0.4 of the screen's width unless given.
    bool gated = false;
    std::string id;
    std::function<void(bool ticked)> onRelease;
    std::function<void(const ButtonEvent&)> onEvent;  ///< In its place.
};

/// A box with a text to its right; a touch on either toggles the tick. The two are placed by their common centre, and
/// are as wide whatever the text, so boxes of one x line up.
class UiCheckBox : public Pressable {
public:
    UiCheckBox() = default;
    UiCheckBox(Group& parent, App& app, CheckBoxParams params);

    bool State() const { return params_.state; }
    void setText(std::string text);

private:
    void onReleased() override;
    void onRemove() override;

    CheckBoxParams params_;
    Ref<> box_, tick_;
    Ref<Text> text_;
};

namespace ui {

Ref<UiCheckBox> newCheckBoxButton(App& app, const Ref<Group>& parent, CheckBoxParams params);
/// In the standard look. The key is also its id.
Ref<UiCheckBox> newDefaultCheckBoxButton(App& app, const Ref<Group>& parent, std::string_view textKey, bool state,
                                         std::function<void(bool ticked)> onRelease, CheckBoxParams params = {});

}  // namespace ui
}  // namespace plimble
