/*
 * Draws a ruler from a single picture, used lengthwise for the bar and turned upright for each
 * tick.
 */
#include "activities/learn/Ruler.h"

#include "app/App.h"
#include "media/assets/AssetLoader.h"

namespace plimble {

Ref<Group> addRuler(App& app, const Ref<Group>& parent, double length, int ticks) {
    const auto ruler = parent->add();
    app.assetLoader().NewImage(ruler, "barBlack").with({.anchor = anchor::kLeft})->setWidth(length);
    for (int i = 0; i < ticks; ++i) {
        const auto tick = app.assetLoader().NewImage(ruler, "barBlack");
        // Four ticks on a length of 300 stand at 0, 100, 200 and 300. The division needs at least
        // two.
        tick.at(length * i / (ticks - 1), 0).with({.xScale = 2, .yScale = 0.5, .rotation = 90});
    }
    return ruler;
}

}  // namespace plimble
