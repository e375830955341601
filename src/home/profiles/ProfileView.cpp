/*
 * Shows the list of profiles as cards on a paged strip and keeps the two in step. The card at
 * index i of cards_ stands for position i + 1, and adding, filling and removing rely on this
 * order. A tap runs through positionOf() and select() to highlight(), and after a short wait to
 * onSelect. Removing takes away the profile and its card and resets the selection in one go, and
 * the remaining cards slide together once the removed one has faded.
 */
#include "home/profiles/ProfileView.h"

#include <algorithm>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Numbers.h"
#include "app/profiles/Character.h"
#include "home/profiles/PhotoCard.h"
#include "home/profiles/PhotoMgr.h"
#include "home/profiles/ProfileRules.h"
#include "play/levels/PagedStrip.h"
#include "toolkit/Buttons.h"

namespace plimble {
namespace {

constexpr Size kCard{consts::thumbImageWidth, consts::thumbImageHeight};
constexpr Size kPitch{1.25 * kCard.width, 1.4 * kCard.height};
constexpr double kBandHeight = 2.25 * kCard.height;
constexpr double kDotsDrop = 72;  // under the cards
constexpr Vec2 kErasePlace{kCard.width / 2 - 8, -kCard.height / 2};
constexpr double kSelectedScale = 1.1;
constexpr Millis kSelectTime = 150ms;
constexpr Millis kRemoveTime = 300ms;

}  // namespace

ProfileView::ProfileView() = default;
ProfileView::~ProfileView() = default;

ProfileView::ProfileView(Group& parent, ProfileViewOptions options) : Group(parent), options_(std::move(options)) {
    App& app = App::of(*this);
    const int count = static_cast<int>(app.character().GetList().size());
    // The page on which the last card lies is also the number of pages.
    strip_ = add<PagedStrip>(StripLayout{
        .band = Bounds::around({app.state().center.x, options_.centerY}, {app.state().screenW, kBandHeight}),
        .pageWidth = options_.cols * kPitch.width,
        .pageCount = pageOf(count),
        .dotsY = placeOf(options_.rows).y + kCard.height / 2 + kDotsDrop});
    while (cardCount() < count) addCard();
    highlight(app.character().GetCurrentId(), 0ms);
    strip_->turnTo(pageOf(selected_));
    strip_->Show();
}

void ProfileView::addCard() {
    const Ref<PhotoCard> face = add<PhotoCard>().with({.id = "profileCard"});
    // The new card's position is cardCount() + 1 here, before it joins cards_, and cardCount()
    // afterwards. The callbacks hold its face and look the position up when tapped, since removing
    // a card renumbers those after it.
    const auto item =
        strip_->addItem(placeOf(cardCount() + 1), [this, card = face.get()] { select(positionOf(*card)); });
    cards_.push_back({item, face.into(item)});
    fill(cardCount());
    if (!options_.allowRemove) return;
    const auto erase = [this, card = face.get()] { removeProfile(positionOf(*card)); };
    ui::newImageButton(App::of(*this), face, "erase", erase, {.scale = 0.5}).at(kErasePlace);
}

void ProfileView::fill(int position) {
    App& app = App::of(*this);
    const CharacterProfile& profile = app.character().GetList().at(position - 1);
    PhotoCard& face = *cards_.at(position - 1).face;
    face.setPhoto(photoMgr::readPhoto(app, profile.imageURL));
    face.setCaption(profile.name + " ," + formatAge(app.character().CalculateCurrentAge(position)));
}

void ProfileView::addNewest() {
    const int pagesBefore = pageOf(cardCount());
    addCard();
    const int pages = pageOf(cardCount());
    if (pages == pagesBefore) return;
    // The count grows first, so that the page to turn to exists. With three cards a page this
    // happens for the fourth card.
    strip_->setPageCount(pages);
    strip_->turnTo(pages);
}

void ProfileView::update() { fill(selected_); }

void ProfileView::removeProfile(int position) {
    Character& character = App::of(*this).character();
    if (!character.Remove(position)) return;

    // The cards are renumbered at once, so that a tap while they move still means the child whom it hits.
    cards_[position - 1].item->tween({.alpha = 0, .time = kRemoveTime, .thenRemove = true});
    cards_.erase(cards_.begin() + position - 1);
    // An announcement still waiting would report selected_, which the next line sets to the
    // current child, and so a card that nobody tapped.
    announcement_.cancel();
    highlight(character.GetCurrentId(), kSelectTime);
    after(kRemoveTime, [this] { closeRanks(); });
}

void ProfileView::closeRanks() {
    for (int position = 1; const Card& card : cards_) {
        card.item->cancelAll();
        card.item->tween({.position = placeOf(position++), .time = kRemoveTime});
    }
    strip_->setPageCount(pageOf(cardCount()));
}

void ProfileView::select(int position) {
    if (position == 0) return;
    highlight(position, kSelectTime);
    announcement_.cancel();
    // The wait lets the card grow first; a tap within it replaces the announcement, so the last
    // card tapped is the one reported.
    if (options_.onSelect) announcement_ = after(kSelectTime, [this] { options_.onSelect(selected_); });
}

void ProfileView::highlight(int position, Millis time) {
    selected_ = position;
    for (int each = 1; const Card& card : cards_) {
        const bool selected = each++ == position;
        card.face->cancelAll();
        card.face->tween({.scale = selected ? kSelectedScale : 1, .time = time});
        card.face->setBright(selected);
    }
}

int ProfileView::positionOf(const Node& face) const {
    const auto card = std::ranges::find_if(cards_, [&](const Card& each) { return each.face.get() == &face; });
    return card == cards_.end() ? 0 : static_cast<int>(card - cards_.begin()) + 1;
}

Vec2 ProfileView::placeOf(int position) const {
    // Positions run down a column, then on to the right without a limit. With one row and three
    // columns, position 1 lies one pitch left of the centre and position 4 two pitches right of
    // it, which is three pitches, or one page width, further on.
    const int column = (position - 1) / options_.rows;
    const int row = (position - 1) % options_.rows;
    return {App::of(*this).state().center.x + (column - (options_.cols - 1) / 2.0) * kPitch.width,
            options_.centerY + (row - (options_.rows - 1) / 2.0) * kPitch.height};
}

int ProfileView::pageOf(int position) const { return pagesFor(position, options_.rows * options_.cols); }

}  // namespace plimble
