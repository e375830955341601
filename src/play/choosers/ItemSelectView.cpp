/*
 * Lays out the activities of one type as cards on a strip of pages, three by three. Real cards get
 * a picture, an icon, a title and a tap handler that passes their entry to `onChosen`. The places
 * left over on the last page are filled with cards that only announce more to come.
 */
#include "play/choosers/ItemSelectView.h"

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/language/I10l.h"
#include "engine/display/Shapes.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

constexpr int kRows = 3;
constexpr int kColumns = 3;
constexpr int kCardsPerPage = kRows * kColumns;
constexpr int kBackdrops = 4;
constexpr Size kCard{consts::thumbImageWidth, consts::thumbImageHeight};
// The gaps are part of the cell. A card of 200 by 160 would get a cell of 250 by 180, leaving 50
// between columns and 20 between rows.
constexpr Size kCell{1.25 * kCard.width, 1.125 * kCard.height};
constexpr double kDotsRoom = 40;

Ref<Text> addTitle(App& app, const Ref<Group>& card, const std::string& key, double height) {
    return ui::newText(
        app, card, app.i10l().getString(key),
        {.size = consts::messageTitleFontSize - 12, .maxWidth = kCard.width - 24, .maxHeight = height, .wrap = true});
}

// Adds the overlay after the backdrop, so it lies on top of it. The icon and title are added later
// still and stay above both.
void frame(App& app, const Ref<Group>& card, const Ref<>& backdrop) {
    backdrop->setMask(app.assetLoader().loadMask(File::resource(consts::controlsDir) / "introMask.png"));
    app.assetLoader().NewImageRect(card, "introOverlay", kCard);
}

// Backdrops take turns by `index`: cards 0 to 3 get "intro1" to "intro4", and card 4 begins again
// with "intro1".
void fillCard(App& app, const Ref<Group>& card, const ActivityEntry& activity, int index) {
    constexpr Size kIcon{112, 112};
    constexpr double kTitleHeight = 56;
    AssetLoader& assets = app.assetLoader();
    card->setId(activity.id);
    // By file, since the ids "intro1" and so on are those of the thumbnails while a picture pack is current.
    const File backdrop =
        File::resource(consts::controlsDir) / ("intro" + std::to_string(index % kBackdrops + 1) + ".png");
    frame(app, card, card->add<Image>(assets.loadTexture(backdrop), kCard));
    assets.NewImageRect(card, activity.id, kIcon).at(0, -30);
    // The text key is made from the id, so a new activity needs a string under "activity", its id
    // and "Text".
    addTitle(app, card, "activity" + std::string{activity.id} + "Text", kTitleHeight).at(0, 58);
}

// Has neither an id nor a tap handler, unlike a real card.
void fillSpareCard(App& app, const Ref<Group>& card) {
    frame(app, card, card->add<Rect>(kCard, consts::getTransparentIntroGoColor()));
    addTitle(app, card, "comingSoon", kCard.height / 2)->setAlpha(0.8);
}

}  // namespace

Ref<PagedStrip> ItemSelectView::create(App& app, const Ref<Group>& parent, ActivityType type,
                                       std::function<void(const ActivityEntry&)> onChosen) {
    const auto activities = consts::activitiesOf(type);
    const int count = static_cast<int>(activities.size());
    const int pageCount = pagesFor(count, kCardsPerPage);
    const double pageWidth = app.state().screenFullW;
    // Moved up by half the room for the dots. The dots' centre line then lies the other half below
    // the band, so cards and dots together stay centred.
    const Vec2 center = app.state().center - Vec2{0, kDotsRoom / 2};
    const Bounds band = Bounds::around(center, {pageWidth, kRows * kCell.height});

    const auto strip = parent->add<PagedStrip>(StripLayout{.band = band,
                                                           .pageWidth = pageWidth,
                                                           .pageCount = pageCount,
                                                           .dotsY = band.bottom + kDotsRoom / 2,
                                                           .dotColor = consts::getDarkRedColor()});
    // Runs over every place and not just every activity. With 11 activities on two pages there are
    // 18 places, and the last 7 get spare cards.
    for (int index = 0; index < pageCount * kCardsPerPage; ++index) {
        // Cards fill a column from top to bottom before the next one begins. Index 5 is page 0,
        // column 1, row 2; index 13 is page 1, column 1, row 1.
        const int page = index / kCardsPerPage, column = index / kRows % kColumns, row = index % kRows;
        // The middle cell of page 0 lies on `center`, and each further page lies one whole page
        // width to the right.
        const Vec2 place = center + Vec2{page * pageWidth + (column - 1) * kCell.width, (row - 1) * kCell.height};
        if (index < count) {
            const ActivityEntry& activity = activities[index];
            // The handler keeps a reference to the entry and not a copy, so the entries behind
            // `activities` must outlive the strip.
            fillCard(app, strip->addItem(place, [onChosen, &activity] { onChosen(activity); }), activity, index);
        } else {
            fillSpareCard(app, strip->addItem(place));
        }
    }
    strip->Show();
    return strip;
}

}  // namespace plimble
