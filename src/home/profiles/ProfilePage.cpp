#include "home/profiles/ProfilePage.h"

#include "app/AppState.h"
#include "home/profiles/ProfileEditor.h"
#include "toolkit/Buttons.h"

namespace plimble {

void ProfilePage::create() {
    constexpr double kCardsY = 320;
    constexpr double kAddButtonY = 590;
    addFrame({.titleKey = "profile", .dark = true});
    cards_ = view()->add<ProfileView>(ProfileViewOptions{
        .centerY = kCardsY, .allowRemove = true, .onSelect = [this](int position) { edit(position); }});
    ui::newDefaultButton(app(), view(), "addLabel", [this] { addProfile(); }).at(app().state().center.x, kAddButtonY);
}

void ProfilePage::edit(int position) {
    ProfileEditor::show(app(), {.position = position, .onComplete = [this] { cards_->update(); }});
}

void ProfilePage::addProfile() {
    ProfileEditor::show(app(), {.onComplete = [this] { cards_->addNewest(); }});
}

}  // namespace plimble
