#include "home/profiles/ProfilePage.h"

#include "app/AppState.h"
#include "app/consts/Colors.h"
#include "app/consts/Numbers.h"
#include "engine/display/Shapes.h"
#include "home/profiles/ProfileEditor.h"
#include "toolkit/Buttons.h"

namespace plimble {
namespace {

constexpr double kCardsY = 316;
constexpr double kAddButtonY = 590;
constexpr int kColumns = 3;
constexpr double kPitch = 1.25 * consts::thumbImageWidth;
/// Room for a card that is selected, and so enlarged.
constexpr Size kSlot{consts::thumbImageWidth + 34, consts::thumbImageHeight + 64};
/// Below the cards' centres, since their captions hang over their feet.
constexpr double kSlotDrop = 8;
constexpr Bounds kShelf = Bounds::around({consts::designSize.width / 2, kCardsY + 18},
                                         {(kColumns - 1) * kPitch + kSlot.width + 60, kSlot.height + 100});

}  // namespace

void ProfilePage::create() {
    addFrame({.titleKey = "profile"});
    addShelf();
    // The pages beside the one shown stay out of sight, behind the edges of the sheet.
    const auto window = view()->add<Container>(kShelf.size()).at(kShelf.center());
    cards_ = window->add()
                 .at(-kShelf.center())
                 ->add<ProfileView>(ProfileViewOptions{
                     .centerY = kCardsY, .cols = kColumns, .allowRemove = true, .onSelect = [this](int position) {
                         edit(position);
                     }});
    ui::newDefaultButton(app(), view(), "addLabel", [this] { addProfile(); }).at(app().state().center.x, kAddButtonY);
}

/// A place on the sheet for each card of a page, so that a page with few children still looks laid out for more.
void ProfilePage::addShelf() {
    constexpr double kCornerRadius = 22, kRim = 3;
    constexpr Color kPlace = kWhite.withAlpha(0.55);
    addSheet(kShelf);
    for (int column = 0; column < kColumns; ++column) {
        const double x = app().state().center.x + (column - (kColumns - 1) / 2.0) * kPitch;
        view()
            ->add<RoundedRect>(kSlot, kCornerRadius, kPlace)
            .at(x, kCardsY + kSlotDrop)
            ->setStroke(kRim, consts::getMenuSkyColor().withAlpha(0.35));
    }
}

void ProfilePage::edit(int position) {
    ProfileEditor::show(app(), {.position = position, .onComplete = [this] { cards_->update(); }});
}

void ProfilePage::addProfile() {
    ProfileEditor::show(app(), {.onComplete = [this] { cards_->addNewest(); }});
}

}  // namespace plimble
