/*
 * Builds a tile as one group with a translucent rounded plate at the back, an image button over it
 * and, when a text key is given, a caption along the bottom. Both skins of the button, at rest and
 * pressed, go through the same masking and scaling, so a press does not change the picture's shape
 * or height.
 */
#include "toolkit/menus/PromoButton.h"

#include "app/consts/Consts.h"
#include "app/language/I10l.h"
#include "engine/display/Shapes.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Buttons.h"
#include "toolkit/Texts.h"

namespace plimble::utilsUI {
namespace {

constexpr Size kPlate{216, 160};
constexpr double kPictureHeight = 152;
constexpr double kPictureRise = 32;
constexpr double kMaskSide = 512;
constexpr double kCaptionMargin = 4;

void trimPicture(App& app, const Ref<>& picture) {
    if (!picture) return;
    Mask mask = app.assetLoader().loadMask(File::resource(consts::controlsDir) / "moreGamesMask.png");
    // The mask is fitted to the picture's own height before the picture is scaled. A picture 256
    // high takes the mask at 256 / 512 = 0.5 and is then shown at 152 / 256, about 0.59.
    mask.scale = Vec2{1, 1} * (picture->height() / kMaskSide);
    picture->setMask(std::move(mask));
    picture->setScale(kPictureHeight / picture->height());
}

// The text may be 216 - 16 = 200 wide, and its bottom edge lies at 160 / 2 - 4 = 76 below the
// tile's middle, 4 above the plate's edge.
void addCaption(App& app, const Ref<Group>& tile, const std::string& key) {
    const I10l& i10l = app.i10l();
    ui::newText(app, tile, i10l.hasString(key) ? i10l.getString(key) : key,
                {.size = consts::textFontSize,
                 .color = consts::getHeaderColor(),
                 .maxWidth = kPlate.width - 4 * kCaptionMargin,
                 .maxHeight = consts::textFontSize + 8})
        .with({.anchor = anchor::kBottom})
        .at(0, kPlate.height / 2 - kCaptionMargin);
}

}  // namespace

Ref<Group> createMenuPromoButton(App& app, const Ref<Group>& parent, PromoButtonOptions options) {
    const Ref<Group> tile = parent->add();
    tile->add<RoundedRect>(kPlate, 16, kWhite.withAlpha(0.7))->setStroke(4, kWhite);

    const auto button =
        ui::newImageButton(app, tile, options.image, std::move(options.onTap),
                           {.gated = options.gated, .isCustom = options.isCustom, .customPath = options.customPath});
    trimPicture(app, button->skin());
    trimPicture(app, button->pressedSkin());
    // Centred at -32, the picture reaches from -108 to 44: it stands 28 out over the plate's top
    // and leaves 36 below for the caption.
    button->setY(-kPictureRise);

    if (!options.textKey.empty()) addCaption(app, tile, options.textKey);
    return tile;
}

}  // namespace plimble::utilsUI
