/*
 * Slides one group of items sideways, a page width at a time, over a row of dots. Touches on the
 * band and on the items go through listen(), which tells a swipe from a tap when the finger lifts.
 * A swipe within the range of pages ends in turnTo(), as do Show() and setPageCount(), so the
 * position, the page number and the lit dot change together.
 */
#include "play/levels/PagedStrip.h"

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Colors.h"
#include "app/consts/Numbers.h"
#include "engine/display/Shapes.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "play/levels/Finger.h"

namespace plimble {
namespace {

constexpr Millis kSlideTime = 500ms;
constexpr Millis kDotFadeTime = 250ms;
constexpr double kPlateMargin = 2;

}  // namespace

PagedStrip::PagedStrip(Group& parent, const StripLayout& layout) : Group(parent), layout_(layout) {
    setVisible(false);
    // Added before the items, so that it lies behind them; with an empty callback, a short touch
    // on it does nothing.
    listen(add<Rect>(layout.band, kTransparent), {});
    dots_ = add();
    addDots();
    items_ = add().at(layout.entryOffset.value_or(App::of(*this).state().screenW / 2), 0);
}

void PagedStrip::addDots() {
    // `highlights_` then stays empty, and turnTo() has no dot to fade.
    if (layout_.pageCount <= 1 && !layout_.dotForOnePage) return;
    App& app = App::of(*this);
    const auto row = dots_->add().with({.anchor = anchor::kCenter}).at(app.state().center.x, layout_.dotsY);
    for (int page = 0; page < layout_.pageCount; ++page) {
        const auto dot = app.assetLoader().NewImage(row, "stripPoint").with({.color = layout_.dotColor});
        dot->setX(page * dot->width());
        highlights_.push_back(app.assetLoader()
                                  .NewImage(row, "stripPoint", {.frame = 2})
                                  .at(dot->position())
                                  .with({.alpha = 0, .color = layout_.dotColor}));
    }

    // Alone they are lost in a busy background.
    const Bounds plate = row->localBounds().grown(kPlateMargin);
    // White dots would be lost on a white plate, so they get the sky colour instead.
    const Color shade = layout_.dotColor == kWhite ? consts::getMenuSkyColor() : kWhite;
    row->add<RoundedRect>(plate.size(), plate.height() / 2, shade).at(plate.center())->toBack();
}

Ref<Group> PagedStrip::addItem(Vec2 place, Callback onTap) {
    const auto item = items_->add().at(place);
    listen(item, std::move(onTap));
    return item;
}

void PagedStrip::listen(const Ref<>& object, Callback onTap) {
    followFinger(object, [this, onTap = std::move(onTap)](const Touch& touch) {
        const double dx = touch.travel().x;
        // Only sideways travel counts. With a threshold of 30, -45 turns to the next page and 45
        // to the one before, while -10 is a tap, however far the finger went up or down.
        if (std::abs(dx) >= consts::swipeThresh) return swipe(dx < 0 ? 1 : -1);
        if (onTap) onTap();
    });
}

void PagedStrip::swipe(int pages) {
    // A whole hand turns one page.
    for (const Ref<>& part : children()) part->releaseTouches();
    // The items lie one level deeper than the strip's own children, so they need a loop of their
    // own.
    for (const Ref<>& item : items_->children()) item->releaseTouches();
    const int wanted = page_ + pages;
    if (wanted < 1 || wanted > layout_.pageCount) return;
    App::of(*this).music().playEventSound("draw");
    turnTo(wanted);
}

void PagedStrip::Show() {
    setVisible(true);
    turnTo(page_);
}

void PagedStrip::setPageCount(int count) {
    if (std::exchange(layout_.pageCount, count) == count) return;
    dots_->removeChildren();
    // addDots() appends, so the highlights of the removed dots must go first, or the count from 1
    // in turnTo() would no longer match the pages.
    highlights_.clear();
    addDots();
    turnTo(page_);
}

void PagedStrip::turnTo(int page) {
    // The lower bound is applied last, so that even a count of 0 gives page 1.
    page_ = std::max(1, std::min(page, layout_.pageCount));
    slide_.cancelAll();
    // Page 3 with a page width of 480 puts the group at -960.
    slide_.tween(items_, {.x = -layout_.pageWidth * (page_ - 1), .time = kSlideTime});
    for (int dot = 1; const Ref<>& highlight : highlights_) {
        slide_.tween(highlight, {.alpha = dot++ == page_ ? 1 : 0, .time = kDotFadeTime});
    }
}

}  // namespace plimble
