/*
 * Builds the lawn and stands the child's belongings on it, in three groups by kind. The
 * constructor reads them from the profile through the catalogue; later purchases come in through
 * receive(). The whole group is scaled and moved to fit the screen, so the items on it keep their
 * lawn coordinates. Swipes move the group sideways between the two ends of the lawn.
 */
#include "home/playroom/Garden.h"

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Numbers.h"
#include "app/profiles/Character.h"
#include "home/playroom/ItemMedia.h"
#include "home/playroom/PlacedItem.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/animation/Geometry.h"
#include "toolkit/animation/Transitions.h"

namespace plimble {

Garden::Garden(Group& parent) : Group(parent) {
    setId("garden");
    addLawn();
    // Later groups are drawn over earlier ones, so toys lie above figures, and figures above
    // facilities.
    facilities_ = add();
    figures_ = add();
    toys_ = add();
    furnish();

    // Must come before fitScreen(), which keeps the current x and merely pulls it within the ends.
    setX(App::of(*this).state().sceneOriginX);
    fitScreen();
    onTouch([this](const Touch& touch) { return follow(touch); });
}

// Lays the two halves side by side and widens lawn_ with each. If both are 1000 wide, the second
// is put at x 1000 and lawn_ ends up 2000 wide.
void Garden::addLawn() {
    for (const char* half : {"playground1", "playground2"}) {
        const auto image = App::of(*this).assetLoader().NewImage(this, half).with({.anchor = anchor::kTopLeft});
        image->setX(lawn_.right);
        lawn_ = {0, 0, lawn_.right + image->width(), image->height()};
    }
}

void Garden::furnish() {
    Character& character = App::of(*this).character();
    for (const SaleItem& item : catalogue::owned(character, SaleCategory::Facilities)) addFacility(item);
    for (const SaleItem& item : catalogue::owned(character, SaleCategory::Players)) {
        addMovable(item, character.GetPlayers().at(std::string{item.id}));
    }
    for (const SaleItem& item : catalogue::owned(character, SaleCategory::Toys)) {
        addMovable(item, character.GetToys().at(std::string{item.id}));
    }
}

Ref<> Garden::addFacility(const SaleItem& item) { return addPictureOf(item, facilities_).at(item.place); }

// The constructor of PlacedItem writes the placement to the profile, which is how a bought toy or
// figure gets saved.
Ref<PlacedItem> Garden::addMovable(const SaleItem& item, const Placement& placement) {
    return (item.category == SaleCategory::Toys ? toys_ : figures_)->add<PlacedItem>(item, placement, lawn_);
}

void Garden::receive(const SaleItem& item, Vec2 onScreen, double scale) {
    constexpr double kFigureScale = 0.8;
    constexpr double kEdgeClearance = 50;
    App& app = App::of(*this);
    // Its card may have been swiped off the screen meanwhile.
    const Vec2 start = toLocal(utils::nearestIn(app.state().safeArea().grown(-kEdgeClearance), onScreen));

    switch (item.category) {
        case SaleCategory::Toys: addMovable(item, {start.x, start.y, scale}); return playSoundOf(item, app);
        case SaleCategory::Players: return addMovable(item, {start.x, start.y, kFigureScale})->growFrom(scale);
        case SaleCategory::Facilities:
            // A facility is no PlacedItem, so it has to be put in the profile here. It then glides
            // to its fixed place.
            app.character().AddToPlayground(std::string{item.id});
            addFacility(item).at(start).with({.scale = scale})->tween({.position = item.place, .scale = 1});
    }
}

void Garden::fitScreen() {
    const Bounds screen = App::of(*this).state().visible();
    slide_.cancel();
    // The larger ratio covers the screen both ways. A lawn of 2000 by 800 on a screen of 1000 by
    // 600 gets max(0.75, 0.5) = 0.75 and is 1500 wide.
    setScale(std::max(screen.height() / lawn_.height(), screen.width() / lawn_.width()));
    // If anything must be cut off, it is the sky.
    setPosition({withinEnds(x()), screen.bottom - lawn_.height() * yScale()});
}

double Garden::withinEnds(double x) const {
    const Bounds screen = App::of(*this).state().visible();
    // With a screen from 0 to 1000 and a scaled lawn 1500 wide, x stays between -500 and 0.
    return std::min(std::max(x, screen.right - lawn_.width() * xScale()), screen.left);
}

bool Garden::follow(const Touch& touch) {
    constexpr double kShiftPerSwipe = 2;
    // Swipes during a slide are swallowed, so shifts don't add up.
    if (slide_.active()) return true;
    if (touch.began()) capture(touch);
    const double dx = touch.travel().x;
    // Nothing moves under the finger: the swipe counts when it is lifted, and a drag of -100
    // shifts the lawn by -200.
    if (touch.over() && holds(touch) && std::abs(dx) >= consts::swipeThresh) scrollBy(kShiftPerSwipe * dx);
    return true;
}

void Garden::scrollBy(double shift) {
    const double target = withinEnds(x() + shift);
    if (target != x()) slide_ = utils::moveTransition(*this, this, {target, y()}, {}, {.time = 900ms});
}

}  // namespace plimble
