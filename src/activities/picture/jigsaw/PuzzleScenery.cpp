/*
 * Builds the backdrop for a level of parts. The built-in pack gets a landscape stacked from back
 * to front: the sky, stars at night, the hills and two strips of the zone. Other packs get one
 * picture, mirrored if the level asks for it. Sky and strips each set up their own layout, which
 * is repeated on a resize.
 */
#include "activities/picture/jigsaw/PuzzleScenery.h"

#include <algorithm>

#include "activities/picture/jigsaw/PuzzleLevel.h"
#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Activities.h"
#include "app/consts/Consts.h"
#include "app/packs/PackManager.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Furniture.h"

namespace plimble {
namespace {

// From the bottom of the screen to the top of each strip.
constexpr double kHillsHeight = 520;
constexpr double kBackgroundHeight = 500;
constexpr double kForegroundHeight = 128;

constexpr Color kMoonlight{0.58, 0.64, 0.86};

/// Two tiles side by side, `height` above the bottom of the screen, or else at its top.
void addStrip(App& app, const Ref<Group>& layer, const std::string& tiles, int first, std::optional<double> height,
              Color light = kWhite) {
    const auto strip = layer->add();
    for (const int number : {first, first + 1}) {
        // The strip's width so far, so the second tile begins where the first ends.
        const double left = strip->width();
        app.assetLoader()
            .NewImage(strip, tiles + std::to_string(number))
            .at(left, 0)
            .with({.anchor = anchor::kTopLeft, .color = light});
    }
    // The larger x wins, so the strip's right end never falls short of maxContentFullX. With an
    // origin of -100, a right edge of 1300 and a strip 2000 wide, the choice is between -200 and
    // -700, and the strip starts at -200.
    utils::nowAndOnResize(strip, [&screen = app.state(), strip, height] {
        strip->setPosition({std::max(2 * screen.sceneOriginX, screen.maxContentFullX - strip->width()),
                            height ? screen.maxContentFullY - *height : screen.sceneOriginY});
    });
}

void addLandscape(App& app, const Ref<Group>& layer, const PuzzleLevel& level, const std::string& zone) {
    const auto sky = layer->add<Rect>(app.state().visible(), consts::getSkyColor());
    utils::nowAndOnResize(sky, [&screen = app.state(), sky] { sky->setSize(screen.visible().size()); });
    // Added before the hills, which therefore cover it. Without a height it hangs from the top,
    // and it is left out of the moonlight tint.
    if (level.isNight) addStrip(app, layer, "starsBG", 1, {});

    const Color light = level.isNight ? kMoonlight : kWhite;
    // Called anew for each strip, so without a `bg` the strips may start on different tiles: a
    // draw of 1 gives tiles 1 and 2, a draw of 2 gives 2 and 3. With a `bg` they all start on the
    // same number.
    const auto firstTile = [&] { return level.bg ? *level.bg : app.random().draw(1, 2); };
    addStrip(app, layer, "hills", firstTile(), kHillsHeight, light);
    addStrip(app, layer, zone + "BG", firstTile(), kBackgroundHeight, light);
    addStrip(app, layer, zone + "FG", firstTile(), kForegroundHeight, light);
}

}  // namespace

void addPuzzleScenery(App& app, const Ref<Group>& layer, const PuzzleLevel& level, int zoneId) {
    if (app.packManager().GetCurrentPackName() == consts::DefaultPackName) {
        addLandscape(app, layer, level, consts::getZoneName(zoneId));
    } else {
        // A level that names no background gets `bg1`.
        utils::createBG(app, layer, {.image = "bg" + std::to_string(level.bg.value_or(1))})
            ->setXScale(level.flipBG ? -1 : 1);
    }
}

}  // namespace plimble
