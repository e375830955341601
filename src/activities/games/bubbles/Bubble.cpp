#include "activities/games/bubbles/Bubble.h"

#include "app/App.h"
#include "engine/Random.h"
#include "media/assets/AssetLoader.h"

namespace plimble {
namespace {

constexpr int kFilms = 3;

}  // namespace

Bubble::Bubble(Group& parent, int value, double diameter, double filmAlpha)
    : Group(parent), value_(value), radius_(diameter / 2), contents_(add()) {
    App& app = App::of(parent);
    setId("bubble");
    app.assetLoader()
        .NewImageRect(this, "bubbles", {diameter, diameter}, {.frame = app.random().draw(1, kFilms)})
        ->setAlpha(filmAlpha);
}

void Bubble::whenPoked(Callback action) {
    onTap([this, action = std::move(action)](const Tap& tap) {
        if (toLocal(tap.position).length() > radius_) return false;
        action();
        return true;
    });
}

}  // namespace plimble
