/*
 * Stacks a card from back to front: shadow, frame, picture, prize and, last, the cover that hides
 * them. The prize is fixed from the start, and scratching only uncovers it. When the cover has
 * gone, `reveal` tells the listener.
 */
#include "play/prizes/ScratchView.h"

#include <array>

#include "app/App.h"
#include "app/consts/Consts.h"
#include "engine/Random.h"
#include "engine/display/Shapes.h"
#include "media/assets/AssetLoader.h"
#include "play/prizes/Sticker.h"
#include "play/scratch/ScratchCover.h"

namespace plimble {
namespace {

constexpr Size kPictureSize{860, 500};
// Larger than the picture by 8 each way, which leaves a border of 4 on every side.
constexpr Size kFrameSize{868, 508};
constexpr Vec2 kShadowOffset{8, 8};
constexpr std::array kPictures{"bg1.jpg", "bg2.jpg", "bg3.jpg",  "bg4.jpg",  "bg5.jpg",
                               "bg6.jpg", "bg7.jpg", "bg16.jpg", "bg18.jpg", "food1.jpg"};

constexpr int kHandful = 7;
constexpr Size kHandfulItemSize{96, 96};

}  // namespace

ScratchView::ScratchView(Group& parent, PrizeItem prize, PrizeListener onResult)
    : Group(parent), prize_(std::move(prize)), onResult_(std::move(onResult)) {
    add<Rect>(kFrameSize, consts::getTransparentTextBackgroundColor()).at(kShadowOffset);
    add<Rect>(kFrameSize);
    addPicture();
    addPrize();
    addCover();
}

void ScratchView::addPicture() {
    App& app = App::of(*this);
    const std::string path = std::string{consts::bgDir} + app.random().pick(kPictures);
    add<Image>(app.assetLoader().loadTexture(File::resource(path)), kPictureSize);
}

void ScratchView::addPrize() {
    if (prize_.isKeepsake()) {
        add<Sticker>(prize_.picture, kPictureSize * 0.8);
        return;
    }
    Random& random = App::of(*this).random();
    // Integer division gives the columns -3 to 3, seven in all. The number has to be odd, as 6
    // would give the same seven. The first column is centred at -288, give or take 50.
    for (int column = -kHandful / 2; column <= kHandful / 2; ++column) {
        const Vec2 place{column * kHandfulItemSize.width + random.draw(-50, 50), random.draw(-200, 200)};
        handful_.push_back(
            add<Sticker>(prize_.picture, kHandfulItemSize).at(place).with({.rotation = random.draw(-30, 30)}));
    }
}

void ScratchView::addCover() {
    AssetLoader& assets = App::of(*this).assetLoader();
    const auto face = add();
    assets.NewImageRect(face, "woodBG", kPictureSize);
    assets.NewImageRect(face, "scratchWrapping", kPictureSize);
    const ScratchCoverOptions options{
        .givesWayBelow = 0.2, .margin = 10, .holdsTouch = true, .plate = false, .onGone = [this] { reveal(); }};
    add<ScratchCover>(face, options)->promptSoon();
}

void ScratchView::reveal() {
    // The handful gathers in the centre while the listener is already at work, as nothing waits
    // for these tweens. For a keepsake the list is empty.
    for (const Ref<>& item : handful_) item->tween({.position = Vec2{}, .time = 300ms, .ease = Ease::InBack});
    onResult_(prize_);
}

}  // namespace plimble
