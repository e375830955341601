/*
 * Draws the frame and the sheets of a page and keeps its title in place. addFrame() makes the
 * title and settles its drop, and placeTitle() reuses both whenever the window changes.
 */
#include "home/parents/ParentsScene.h"

#include "app/AppState.h"
#include "app/language/I10l.h"
#include "toolkit/Furniture.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

constexpr Size kTitleRoom{600, 96};  // between the corner buttons

}  // namespace

void ParentsScene::addFrame(const PageFrame& frame) {
    constexpr double kDyslexicDrop = 4;
    utils::createBG(app(), view());
    // Settled once, when the frame is built; a later change of font does not move the title.
    titleDrop_ = frame.lowerForDyslexicFont && app().state().useDyslexicFont ? kDyslexicDrop : 0;
    title_ = ui::newText(app(), view(), getString(frame.titleKey),
                         {.size = frame.titleSize,
                          .color = consts::headerColor,
                          .maxWidth = kTitleRoom.width,
                          .maxHeight = kTitleRoom.height});
    placeTitle();
    // The handler keeps a view of the target's name and not a copy, so backTo must refer to text
    // that outlives the page.
    utils::addBackButton(app(), view(), [this, target = frame.backTo, loading = frame.loadingOnBack] {
        if (goBackTo(target) && loading) showLeaving();
    });
}

void ParentsScene::onDeviceSizeChange() { placeTitle(); }

void ParentsScene::placeTitle() {
    // The title is centred in a strip 96 high at the top of the scene: with sceneY at 0 it stands
    // at 48, or at 52 when lowered.
    title_.at(app().state().center.x, app().state().sceneY + kTitleRoom.height / 2 + titleDrop_);
}

void ParentsScene::addSheet(const Bounds& bounds) {
    constexpr double kCornerRadius = 26;
    constexpr double kRim = 4;
    constexpr Color kPaper = Color::hex(0xf4fbff, 0.94);
    view()->add<RoundedRect>(bounds.size(), kCornerRadius, kPaper).at(bounds.center())->setStroke(kRim, kWhite);
}

std::string ParentsScene::getString(std::string_view key) const { return app().i10l().getString(key); }

}  // namespace plimble
