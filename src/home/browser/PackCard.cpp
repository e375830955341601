#include "home/browser/PackCard.h"

#include "app/App.h"
#include "app/consts/Consts.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "engine/display/Shapes.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Controls.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

constexpr double kCardWidth = 1.2;  // in units
constexpr double kLipShare = 0.075;
constexpr double kPictureMargin = 8;
constexpr double kNameMargin = 14;
/// A name that would be smaller than this on one line is wrapped instead.
constexpr double kLeastShrink = 0.7;
constexpr Vec2 kBadgeInset{7, 7};
constexpr double kBadgeTextSize = 22;
/// A progress bar is so much wider than it is asked to be.
constexpr double kBarOverhang = 1.2;

}  // namespace

PackCard::PackCard(Group& parent, CardParams params, double stretch)
    : Group(parent), params_(std::move(params)), face_(add()) {
    setId(packName());
    const Ref<> card = app().assetLoader().NewImage(face_, "card");
    const double scale = kCardWidth * params_.unit / card->width();
    card->setScale(scale, scale + stretch);
    box_ = Bounds::around({}, {card->width() * card->xScale(), card->height() * card->yScale()});
    faceBottom_ = box_.bottom - kLipShare * box_.height();
    pictureBox_ = Bounds::at({-params_.unit / 2, box_.top + kPictureMargin}, {params_.unit, params_.unit});
    app()
        .assetLoader()
        .NewImageRect(face_, packName(), pictureBox_.size(), {.isShipped = true})
        .at(pictureBox_.center());
}

App& PackCard::app() const { return App::of(*this); }

const PackEntry& PackCard::entry() const { return *app().packManager().findEntry(packName()); }

void PackCard::addName(double bottom) {
    const Bounds room{box_.left + kNameMargin, pictureBox_.bottom - kPictureMargin / 2, box_.right - kNameMargin,
                      bottom};
    TextParams text{.size = (consts::textFontSize - 8) * app().consts().screenRatio,
                    .color = consts::headerColor,
                    .maxWidth = room.width(),
                    .maxHeight = room.height()};
    text.wrap = ui::fittedSize(app(), entry().displayName, text) < kLeastShrink * text.size;
    ui::newText(app(), face_, entry().displayName, text).at(room.center());
}

void PackCard::addAgeBadge(double radius) {
    if (!entry().age) return;
    // In the corner, where it hides none of the picture's figures.
    const Ref<Group> badge = face_->add().at(box_.right - radius - kPictureMargin, box_.top + radius + kPictureMargin);
    badge->add<Circle>(radius, consts::getMenuColor(7))->setStroke(3, kWhite);
    ui::newText(app(), badge, std::to_string(*entry().age) + "+", {.size = radius, .color = consts::ColorWhiteDim});
}

Ref<> PackCard::addLevelBadge() {
    constexpr Vec2 kPadding{9, 1};
    const PackEntry& pack = entry();
    if (pack.levels <= 1) return {};
    std::string count = std::to_string(pack.levels);
    if (pack.status == PackStatus::Available)
        count = std::to_string(app().character().GetPackNumCompletedItems(packName())) + "/" + count;

    const Ref<Group> badge = face_->add().with({.anchor = anchor::kTopLeft});
    const Size text =
        ui::newText(app(), badge, count, {.size = kBadgeTextSize, .color = levelBadgeColor(), .embossed = false})
            ->size();
    const Size plate{text.width + 2 * kPadding.x, text.height + 2 * kPadding.y};
    badge->add<RoundedRect>(plate, plate.height / 2, kWhite)->toBack();
    return badge.at(box_.topLeft() + kBadgeInset);
}

void PackCard::refresh() {
    if (!alive()) return;
    if (const auto old = std::exchange(levelBadge_, addLevelBadge())) old->remove();
    if (const auto old = std::exchange(control_, addControl(offerOf(entry(), params_.mode)))) old->remove();
}

/// Each part of an archive has a bar of its own.
void PackCard::showDownload(const PackEvent& event) {
    using enum PackEvent::Phase;
    if (!alive() || event.phase == Unpacked) return;
    if (!progressBar_ && event.phase != Ended) {
        hideControl();
        const double total =
            event.bytesEstimated > 0 ? static_cast<double>(event.bytesEstimated) : ProgressParams::kNoTotal;
        progressBar_ = utils::createProgressBar(app(), this,
                                                {.end = total,
                                                 .width = progressBox_.width() / kBarOverhang,
                                                 .size = progressBox_.height(),
                                                 .showText = true,
                                                 .percent = true})
                           .at(progressBox_.center())
                           .with({.id = "progress"});
    }
    progressBar_->setProgressValue(static_cast<double>(event.bytesTransferred));
    if (event.phase == Ended) std::exchange(progressBar_, {})->tween({.alpha = 0, .time = 500ms, .thenRemove = true});
}

}  // namespace plimble
