/*
 * Builds a framed photo with a caption plate out of display objects. The constructor lays down the
 * parts that stay, from back to front: the background, the masked window and the plate's outline.
 * setPhoto and setCaption then swap out what lies in the window and on the plate, so both can be
 * called again when the content changes.
 */
#include "home/profiles/PhotoCard.h"

#include <algorithm>

#include "app/App.h"
#include "app/consts/Consts.h"
#include "engine/display/Shapes.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

constexpr Size kWindow{consts::thumbImageWidth - 2 * consts::userImageSizeXOffset,
                       consts::thumbImageHeight - 2 * consts::userImageSizeYOffset};
// Its centre is 6 above the card's foot, so with a height of 40 it reaches from 26 above the foot
// to 14 below it.
constexpr Bounds kPlate = Bounds::around({0, consts::thumbImageHeight / 2 - 6}, {kWindow.width, 40});
constexpr double kPlateMargin = 12;
constexpr double kBrightening = 0.2;  // in stops

}  // namespace

PhotoCard::PhotoCard(Group& parent) : Group(parent) {
    AssetLoader& assets = App::of(*this).assetLoader();
    background_ = assets.NewImage(this, "profileBG");
    window_ = add<Container>(kWindow).at(consts::userImageXOffset, 0);
    window_->setMask(assets.loadMask(File::resource(consts::controlsDir) / "profileMask.png"));
    add<RoundedRect>(kPlate.size(), kPlate.height() / 2).at(kPlate.center())->setStroke(2, consts::getMenuSkyColor());
}

void PhotoCard::setPhoto(const ImageFrame& photo) {
    window_->removeChildren();
    if (photo) {
        // The larger ratio wins, so no strip stays bare: for a window of 100 by 100, a photo of
        // 200 by 50 gives max(0.5, 2) = 2 and becomes 400 by 100, and the mask cuts its sides.
        const double scale = std::max(kWindow.width / photo.size.width, kWindow.height / photo.size.height);
        window_->add<Image>(photo, photo.size * scale)->setId("photo");
    } else {
        App::of(*this).assetLoader().NewImage(window_, "profileSilhouette");
    }
}

void PhotoCard::setCaption(std::string text) {
    if (caption_) caption_->remove();
    caption_ = ui::newText(App::of(*this), this, std::move(text),
                           {.size = consts::textFontSize,
                            .color = consts::titleColor,
                            .maxWidth = kPlate.width() - 2 * kPlateMargin,
                            .maxHeight = kPlate.height()})
                   .at(kPlate.center());
}

void PhotoCard::setBright(bool bright) { background_->setFilter(bright ? Filter::exposure(kBrightening) : Filter{}); }

}  // namespace plimble
