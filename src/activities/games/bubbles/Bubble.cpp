#include "activities/games/bubbles/Bubble.h"

#include "app/App.h"
#include "engine/Random.h"
#include "engine/display/Shapes.h"
#include "media/assets/AssetLoader.h"

namespace plimble {
namespace {

constexpr int kFilms = 3;
constexpr double kFilmAlpha = 0.7;
/// Pales the scenery behind it, where a tree could be taken for one more thing to count.
constexpr Color kMist = kWhite.withAlpha(0.7);
constexpr double kMistShare = 0.95;

}  // namespace

Bubble::Bubble(Group& parent, int value, double diameter) : Group(parent), value_(value), radius_(diameter / 2) {
    App& app = App::of(parent);
    setId("bubble");
    add<Circle>(radius_ * kMistShare, kMist);
    contents_ = add();
    app.assetLoader()
        .NewImageRect(this, "bubbles", {diameter, diameter}, {.frame = app.random().draw(1, kFilms)})
        ->setAlpha(kFilmAlpha);
}

void Bubble::whenPoked(Callback action) {
    onTap([this, action = std::move(action)](const Tap& tap) {
        if (toLocal(tap.position).length() > radius_) return false;
        action();
        return true;
    });
}

}  // namespace plimble
