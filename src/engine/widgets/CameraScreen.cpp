/*
 * Shows the camera's picture and hands over one frame of it as the photo. Each tick fetches a
 * frame, if there is one, into `latest_` and the preview, and the shutter or Enter passes
 * `latest_` on. Closing passes an empty bitmap instead, which stands for no photo.
 */
#include "engine/widgets/CameraScreen.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/device/Camera.h"
#include "engine/device/Device.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/render/Textures.h"
#include "engine/widgets/PushButton.h"
#include "engine/widgets/Theme.h"

namespace plimble {
namespace {

constexpr Size kCard{940, 630};
constexpr Size kViewfinder{760, 570};
// The viewfinder spans x from -440 to 320, which leaves the right edge of the card for the
// buttons.
constexpr Vec2 kViewfinderCenter{-60, 0};
constexpr double kButtonsX = 395;
constexpr Color kShutterRed = Color::hex(0xef4a4a);

// Reorders RGBA bytes into the pixel's fields. The frame must hold four bytes for each pixel, with
// no padding between rows.
Bitmap bitmapOf(const CameraFrame& frame) {
    Bitmap bitmap{frame.width, frame.height};
    const std::uint8_t* rgba = frame.rgba.data();
    for (Pixel& pixel : bitmap.pixels()) {
        pixel = {.b = rgba[2], .g = rgba[1], .r = rgba[0], .a = rgba[3]};
        rgba += 4;
    }
    return bitmap;
}

}  // namespace

CameraScreen::CameraScreen(Group& stage, std::function<void(Bitmap)> onDone)
    : Modal(stage, 0.5), onDone_(std::move(onDone)), camera_(engine().device().openCamera()) {
    setId("camera");
    const Ref<Group> card = addCard(kCard);
    card->add<Rect>(kViewfinder, theme::kInk).at(kViewfinderCenter);
    // Mirrored, as people expect of their own face. The photo is not.
    preview_ = card->add<Image>(ImageFrame{}).at(kViewfinderCenter).with({.xScale = -1});

    PushButton::addClose(*card, [this] { onDone_({}); }).at(kButtonsX, 30 - kViewfinder.height / 2);
    const auto shutter = card->add<PushButton>(Size{104, 104}, kShutterRed, [this] { shoot(); }).at(kButtonsX, 0);
    shutter.with({.id = "shutter"})->face()->add<Circle>(34, kTransparent)->setStroke(8, kWhite);
    whenKeyPressed([this](Key key) {
        if (key == Key::Enter) shoot();
        if (key == Key::Back) onDone_({});
    });
    eachFrame([this] { showLatestFrame(); });
}

// Defined here because the header only declares `Camera`, and `unique_ptr` needs the whole type to
// delete it.
CameraScreen::~CameraScreen() = default;

void CameraScreen::showLatestFrame() {
    if (!camera_ && !engine().device().hasNextPhoto()) return onDone_({});
    const auto frame = camera_ ? camera_->takeFrame() : std::nullopt;
    // With no new frame the preview and `latest_` keep the previous one.
    if (!frame) return;
    latest_ = bitmapOf(*frame);
    preview_->setImageFrame(engine().textures().fromBitmap(latest_));
    // The smaller ratio keeps the whole frame inside: 1280 by 720 is scaled by 0.59375 to 760 by
    // 427.5.
    preview_->setSize(latest_.size() * std::min(kViewfinder.width / frame->width, kViewfinder.height / frame->height));
}

void CameraScreen::shoot() {
    // Before the first frame there is nothing to hand over, and an empty bitmap would read as a
    // cancel.
    if (!latest_.empty()) onDone_(latest_);
}

void CameraScreen::onRemove() {
    // The camera goes off on removal, without waiting for the destructor.
    camera_.reset();
    Modal::onRemove();
}

}  // namespace plimble
