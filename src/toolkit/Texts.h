#pragma once

#include <string>
#include <string_view>

#include "engine/display/Group.h"
#include "engine/text/Text.h"

namespace plimble {

class App;

/// For the texts that are made from now on.
void setDyslexicFont(App& app, bool on);

enum class FitBy { Height, Width };

/// An estimate from the number of characters: `size`, or less for a text that looks wider than `room`. It does not
/// promise a fit; `ui::newText` does.
double adjustFontSizeByHeight(App& app, double size, std::string_view text, Size room, FitBy by = FitBy::Height);

struct TextParams {
    double size = 24;  ///< The largest; the letters shrink until the text lies within the limits below.
    Color color;
    double maxWidth = 0;   ///< 0 for no limit.
    double maxHeight = 0;  ///< 0 for no limit.
    bool wrap = false;     ///< Breaks into lines, between words; the text is then exactly `maxWidth` wide.
    Align align = Align::Center;
    bool embossed = true;
    std::string font;   ///< `fontName` unless given.
    bool halo = false;  ///< A contrasting rim in place of the embossing, for a text that stands on scenery.
};

struct LabelParams {
    Bounds bounds;
    std::string text;
    Align align = Align::Center;
    double size = 20;
    Color textColor;
    std::string font;
};

/// A plain text that keeps its alignment along the top of a box.
class Label : public Group {
public:
    Label() = default;
    Label(Group& parent, const LabelParams& params);

    void setText(std::string text) { text_->setText(std::move(text)); }
    void setTextColor(Color color) { text_->setColor(color); }

private:
    Ref<Text> text_;
};

namespace ui {

/// A text in the app's font that is measured to fit, in any language. It is placed by its centre.
///
///     ui::newText(app, panel, app.i10l().getString("settings"), {.size = 40, .maxWidth = 300}).at(0, -120);
Ref<Text> newText(App& app, const Ref<Group>& parent, std::string text, const TextParams& params = {});
/// The font size that `newText` would use, such as to give a row of labels one size.
double fittedSize(App& app, std::string_view text, const TextParams& params);

Ref<Label> newLabel(App& app, const Ref<Group>& parent, LabelParams params);

}  // namespace ui
}  // namespace plimble
