/*
 * Builds the two views through which a child reaches a level of the path-joining pack: a page of
 * buttons for its parts, and a paged grid of numbered levels for one part. Neither view hands
 * anything to the other here: the grid finds its part again from the character's current game
 * zone, and both read the pack's data afresh. Parts, sub-packs and level numbers count from 1
 * while the pack's vectors count from 0, hence the subtractions at the look-ups.
 */
#include "activities/board/flow/FlowViews.h"

#include <algorithm>
#include <array>

#include "activities/board/flow/FlowLevel.h"
#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Colors.h"
#include "app/consts/Consts.h"
#include "app/profiles/Character.h"
#include "toolkit/Buttons.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

constexpr int kRows = 4, kColumns = 5;
constexpr int kLevelsOnPage = kRows * kColumns;
constexpr Color kDotColor{0.6, 0.1, 0.1};

}  // namespace

// Returns an empty reference, with nothing added to the parent, when the pack cannot be read or
// the current zone names no part of it.
Ref<PagedStrip> flowItemSelectView::create(App& app, const LevelViewParams& params) {
    constexpr double kTitleRise = 20;
    const AppState& state = app.state();
    const auto pack = FlowPack::current(app);
    const auto part = pack ? pack->partOf(app.character().currentGameZone()) : std::nullopt;
    if (!part) return {};

    // `first` is the centre of the top left item on the first page. Five columns have four gaps
    // and four rows have three, so it lies 2 spacings left of the centre and 1.5 above it.
    const Vec2 spacing = numberedLevelSpacing(state, kRows, kColumns);
    const Vec2 first =
        Vec2{state.center.x, params.center.y} - Vec2{(kColumns - 1) * spacing.x, (kRows - 1) * spacing.y} / 2;
    // A part without levels still gets one page. The last row lies 3 spacings below `first`, so
    // the dots at 4 spacings take the place of a fifth row.
    const auto strip = params.parent->add<PagedStrip>(
        StripLayout{.band = Bounds::around({state.center.x, params.center.y}, {state.screenFullW, state.screenFullH}),
                    .pageWidth = state.screenW,
                    .pageCount = std::max(1, pagesFor(pack->levelCount(*part), kLevelsOnPage)),
                    .dotsY = first.y + kRows * spacing.y,
                    .dotColor = kDotColor,
                    .dotForOnePage = true});

    const auto& subPacks = pack->levels[*part - 1];
    for (int subPack = 1; subPack <= std::ssize(subPacks); ++subPack) {
        const Vec2 page = first + Vec2{state.screenW * (subPack - 1), 0};
        // The pack may name fewer sizes than it has sub-packs; a page beyond them goes without a
        // title.
        if (subPack <= std::ssize(pack->packageSizes)) {
            const auto title = strip->addItem(page - Vec2{0, spacing.y / 2 + kTitleRise});
            ui::newText(
                app, title, pack->packageSizes[subPack - 1],
                {.size = consts::messageTitleFontSize, .color = consts::titleColor, .font = app.consts().gameFontName});
        }
        // The cap keeps a long sub-pack from running on into the row of the dots.
        const int count = std::min(static_cast<int>(subPacks[subPack - 1].size()), kLevelsOnPage);
        for (int k = 1; k <= count; ++k) {
            // Numbers advance by the pack's figure, not by the names a sub-pack really has: at 20
            // to a sub-pack, the third item of the second one is level 23, even if the first holds
            // fewer.
            const int level = (subPack - 1) * pack->numLevelsInSubPack + k;
            // Items fill row by row: k = 7 gives column 6 % 5 = 1 and row 6 / 5 = 1, the second
            // item of the second row.
            const Vec2 place = page + Vec2{(k - 1) % kColumns * spacing.x, (k - 1) / kColumns * spacing.y};
            fillNumberedLevel(app, strip->addItem(place, choosingLevel(app, params, level)), level,
                              consts::getMenuColor(subPack));
        }
    }
    if (params.visible) strip->Show();
    return strip;
}

LevelSelectView flowLevelView() {
    constexpr Vec2 kOffset{0, 30};
    return {[](App& app, const LevelViewParams& params) -> Ref<> { return flowItemSelectView::create(app, params); },
            kOffset};
}

void FlowPackSelectPage::addParts(const Ref<Group>& parts) {
    constexpr double kWideScreen = 1.7;
    constexpr double kCircleSize = 200, kButtonShare = 0.8, kMostButtonScale = 2;
    const AppState& state = app().state();
    const auto pack = FlowPack::current(app());
    const double s = state.screenW / 5;
    const bool inOneRow = app().consts().screenRatio >= kWideScreen;
    // The art's circle is larger than the spacing allows at twice its size: the buttons take most of the spacing.
    const double spacing = inOneRow ? s : 1.5 * s;
    const double scale = std::min(kMostButtonScale, kButtonShare * spacing / kCircleSize);
    const int count = pack ? static_cast<int>(pack->packsInfo.size()) : 0;
    for (int part = 1; part <= count; ++part) {
        Vec2 place{s * part, 0};
        // On a narrower screen two parts stand above the rest. Parts 1 and 2 lie at 0.75 s and
        // 2.25 s, parts 3 to 5 at 0, 1.5 s and 3 s, so with five parts both rows share the middle
        // 1.5 s.
        if (!inOneRow) place = part <= 2 ? Vec2{s * (part - 0.5) * 1.5, 0} : Vec2{s * (part - 3) * 1.5, 1.5 * s};
        addPart(*pack, parts, part, place, scale);
    }
}

void FlowPackSelectPage::addPart(const FlowPack& pack, const Ref<Group>& parts, int part, Vec2 place, double scale) {
    constexpr std::array kIconFigures{1, 1, 2, 6, 2};
    constexpr double kIconShare = 0.6;
    const FlowPart& info = pack.packsInfo[part - 1];
    // The table is used in rotation, so a sixth part takes the first entry again; part 4 shows
    // figure 6 of its own set.
    const int figure = kIconFigures[static_cast<std::size_t>(part - 1) % kIconFigures.size()];
    const auto button =
        ui::newCustomImageButton(app(), parts, info.fg + std::to_string(figure), [this, part] { open(part); },
                                 {.skin = "circle",
                                  .over = "circle",
                                  .scale = scale,
                                  .overlayScale = kIconShare * scale,
                                  .id = Zone::subPack(part).key()})
            .at(place);
    // Both states get the part's colour, so that pressing the button does not change it.
    for (const Ref<Image>& skin : {button->skin(), button->pressedSkin()}) {
        if (skin) skin->setColor(consts::getMenuColor(part));
    }
    addProgress(parts, button, part, pack.levelCount(part));
}

}  // namespace plimble
