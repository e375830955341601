#pragma once

#include <memory>
#include <string>

#include "engine/display/Node.h"
#include "engine/render/ImageSheet.h"
#include "engine/text/TextStyle.h"

namespace plimble {

class TextLayout;

/// Plain or embossed text: `layer->add<Text>("Hello", TextStyle{.size = 40, .embossed = true})`.
///
/// It is measured as soon as it is set, spaces included, and an empty one is a line high. It is turned into pixels only
/// when drawn, at the scale at which it is shown. `setColor` costs nothing.
class Text : public Node {
public:
    Text();
    Text(Group& parent, std::string text, TextStyle style = {});
    ~Text() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    double fontSize() const { return style_.size; }
    void setFontSize(double size);
    /// Makes the letters of an unwrapped text smaller if it is wider than that.
    void shrinkToWidth(double limit);
    /// Sets the width to wrap to and the height of the box; the letters keep their size.
    void setSize(Size size) override;

    /// Where a caret before the byte `index` of the first line stands, from the text's left edge.
    double caretX(std::size_t index) const;

    void draw(Painter& painter) const override;
    Description describe() const override { return {.kind = "text", .text = text_}; }

private:
    /// The letters in white, to be drawn in any colour.
    struct Stencil {
        ImageFrame frame;
        Bounds area;
    };

    void layOut();
    void prepareStencils(double pixelsPerUnit) const;
    void onRemove() override;

    std::string text_;
    TextStyle style_;
    std::unique_ptr<TextLayout> layout_;
    mutable Stencil face_;
    mutable Stencil rim_;
    mutable double stencilScale_ = 0;
};

}  // namespace plimble
