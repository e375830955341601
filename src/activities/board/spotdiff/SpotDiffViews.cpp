/*
 * Builds the two pages on which a child chooses in the spot-the-difference pack: one for the part,
 * one for the level within it. Both take their counts from the current pack's data through one
 * helper; without that data the part page gets no buttons and the level view is null. The level
 * view learns its part from the profile's current zone, so that zone must be set before the view
 * is created.
 */
#include "activities/board/spotdiff/SpotDiffViews.h"

#include <array>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Colors.h"
#include "app/consts/Consts.h"
#include "app/consts/SceneNames.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "engine/display/Image.h"
#include "engine/render/Texture.h"
#include "media/assets/AssetLoader.h"
#include "play/levels/Finger.h"
#include "toolkit/Buttons.h"

namespace plimble {
namespace {

/// How many levels each part has, from the current pack's data.
const std::vector<int>& partLevels(App& app) {
    // Static because the function returns a reference, which must still be valid after the call
    // when there is no pack data.
    static const std::vector<int> kNone;
    const PackData* pack = app.packManager().GetCurrentPackData();
    return pack ? pack->subPackLevels : kNone;
}

/// The part of a zone "pack<N>", or nothing for a zone that names no part of the pack.
std::optional<int> partOf(App& app, const Zone& zone) {
    // A number that passes has an entry in the list of parts, so the level view can use it less 1
    // as an index without another check.
    const bool isPart = zone.isSubPack && zone.number >= 1 && zone.number <= std::ssize(partLevels(app));
    return isPart ? std::optional{zone.number} : std::nullopt;
}

/// A scene of each part stands for it, by its number in the whole pack.
std::optional<std::string> coverOf(int part) {
    constexpr std::array kCovers{2, 3, 46, 40};
    // A part beyond the covers listed gets nothing; its button is still made, only without a
    // picture.
    if (part < 1 || part > std::ssize(kCovers)) return {};
    return "levels/im" + std::to_string(kCovers[part - 1]) + "_1.jpg";
}

/// The middle square of a picture of the pack's own, such as a level's scene, so that it is not squeezed.
Ref<Image> addSquarePicture(App& app, const Ref<Group>& parent, const std::string& path, double side) {
    const auto texture = app.assetLoader().loadTexture(app.packManager().currentPackFolder() / path);
    if (!texture) return {};
    ImageFrame frame{texture};
    const Size size = texture->size();
    const double shorter = std::min(size.width, size.height);
    // The share to cut from each end of a side. A picture of 512 by 600 gives 0 across and (1 -
    // 512 / 600) / 2, about 0.073, down, so the region keeps the full width and the height from
    // 0.073 to 0.927.
    const double across = (1 - shorter / size.width) / 2, down = (1 - shorter / size.height) / 2;
    frame.region = {across, down, 1 - across, 1 - down};
    const auto picture = parent->add<Image>(frame, Size{side, side});
    picture->setAsset(path);
    return picture;
}

}  // namespace

Ref<Group> spotDiffItemSelectView::create(App& app, const LevelViewParams& params) {
    constexpr int kRows = 4, kColumns = 5;
    const auto part = partOf(app, app.character().currentGameZone());
    if (!part) return {};
    const Vec2 spacing = numberedLevelSpacing(app.state(), kRows, kColumns);
    const Color color = consts::getMenuColor(*part);

    const auto view = params.parent->add().at(app.state().center.x, params.center.y).with({.anchor = anchor::kCenter});
    // A part of more levels than a page holds goes on in more rows below.
    const int count = partLevels(app)[*part - 1];
    for (int level = 1; level <= count; ++level) {
        // Level 7 lands in column 1 and row 1, the second place of the second row. The row must be
        // divided as whole numbers before the cast, or the items would slope down across the row.
        const auto item =
            view->add().at((level - 1) % kColumns * spacing.x, static_cast<double>((level - 1) / kColumns) * spacing.y);
        fillNumberedLevel(app, item, level, color);
        // The choice is prepared here, once for each item, and kept in the handler; the touch only
        // runs it.
        followFinger(item, [choose = choosingLevel(app, params, level)](const Touch&) { choose(); });
    }
    return view;
}

LevelSelectView spotDiffLevelView() {
    constexpr Vec2 kOffset{0, -50};
    return {spotDiffItemSelectView::create, kOffset};
}

void SpotDiffPackSelectPage::addParts(const Ref<Group>& parts) {
    constexpr double kWideScreen = 1.7, kSpread = 1.2;
    const double s = app().state().screenW / 5;
    const bool inOneRow = app().consts().screenRatio >= kWideScreen;
    const std::vector<int>& levels = partLevels(app());
    std::vector<File> covers;
    for (int part = 1; part <= std::ssize(levels); ++part) {
        if (const auto cover = coverOf(part)) covers.push_back(app().packManager().currentPackFolder() / *cover);
    }
    // Kept in a variable so that it lives until the loop below ends, in which the buttons load the
    // same cover files.
    const auto readCovers = app().assetLoader().readAhead(covers);
    for (int part = 1; part <= std::ssize(levels); ++part) {
        const auto button = addButton(parts, part);
        const double step = kSpread * button->width();
        // In one row, part 1 stands one step across and the others follow. Otherwise the parts
        // stand in two columns, at 0 and at one step: parts 1 and 2 at the top, parts 3 and 4
        // lower by 1.5 times a fifth of the screen's width.
        button->setPosition(inOneRow ? Vec2{step * part, 0} : Vec2{step * ((part - 1) % 2), part <= 2 ? 0 : 1.5 * s});
        addProgress(parts, button, part, levels[part - 1]);
    }
}

Ref<UiButton> SpotDiffPackSelectPage::addButton(const Ref<Group>& parts, int part) {
    constexpr double kScale = 2, kPictureSide = 224;
    const auto button = ui::newCustomImageButton(
        app(), parts, "", [this, part] { open(part); },
        {.skin = "rectButton2", .over = "rectButton2", .scale = kScale, .id = Zone::subPack(part).key()});
    // Both skins get the part's colour, so that it does not change while the button is pressed.
    // Either may be null.
    for (const Ref<Image>& skin : {button->skin(), button->pressedSkin()}) {
        if (skin) skin->setColor(consts::getMenuColor(part));
    }
    if (const auto cover = coverOf(part)) addSquarePicture(app(), button->face(), *cover, kPictureSide);
    return button;
}

}  // namespace plimble
