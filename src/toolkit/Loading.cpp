/*
 * Shows the "loading" text and the opening cover of a scene. The text carries a fixed id by which
 * a group's earlier one is found and removed, and the newest is also kept in the app state. The
 * cover is built in the group first, with the same loading text on it, and the curtain is loaded
 * after it. The scene's preLoader field marks that the cover has been made.
 */
#include "toolkit/Loading.h"

#include "app/AppState.h"
#include "app/TrackedScene.h"
#include "app/consts/Consts.h"
#include "app/consts/Playroom.h"
#include "app/language/I10l.h"
#include "engine/Random.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Curtains.h"
#include "toolkit/Furniture.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

constexpr const char* kLoadingId = "loading";

void removeLoadingText(const Group& group) {
    // Returning right after the removal keeps the loop from going on over a list that has just
    // changed. One match is enough, since showLoading clears the old text before it adds a new
    // one.
    for (const Ref<>& child : group.children()) {
        if (child->id() == kLoadingId) return child->remove();
    }
}

}  // namespace

Ref<Text> utils::showLoading(App& app, const Ref<Group>& group, const LoadingOptions& options) {
    constexpr double kCornerMargin = 4;
    // The box ends at the line's descent, which the tails of "g" and "y" pass by a little in the app's typeface.
    constexpr double kTailRoom = 4;
    AppState& state = app.state();
    removeLoadingText(*group);

    // The iPad cut applies to a size given by the caller too: 40 becomes 32 there.
    const double size = options.size.value_or(consts::messageTitleFontSize - 8) - (app.consts().isIPad ? 8 : 0);
    const auto text = ui::newText(app, group, app.i10l().getString(options.key),
                                  {.size = size, .color = options.color, .maxWidth = 0.9 * state.screenW})
                          .with({.id = kLoadingId});
    if (options.centred) {
        text.at(state.center + Vec2{0, options.yOffset});
    } else {
        text.with({.anchor = anchor::kBottomLeft}).at(state.sceneX + kCornerMargin, state.maxContentY - kTailRoom);
    }
    state.loading = text;
    return text;
}

void utils::startPreLoader(TrackedScene& scene, const Ref<Group>& group, Callback onOpened) {
    constexpr double kTextDrop = 320;
    // A later call returns here, so its onOpened is dropped and never runs.
    if (scene.preLoader) return;
    App& app = scene.app();
    const Toy& player = consts::players[app.random().index(consts::playersToSellNum)];

    scene.preLoader = group->add().with({.id = "preLoader"});
    createBG(app, scene.preLoader, {.image = "bgPreScene"})->swallowInput();
    app.assetLoader().NewImage(scene.preLoader, player.imageName, {.frame = player.imageIndex}).at(app.state().center);
    showLoading(app, scene.preLoader,
                {.centred = true,
                 .yOffset = kTextDrop,
                 .size = consts::messageTitleFontSize,
                 .color = consts::textBoxTextColor});
    loadCurtain(scene, group, {.openTime = 1s, .onOpened = std::move(onOpened)});
    // The reference is to an entry of the constant table, not to a local copy, so it still holds
    // when the delayed call runs.
    if (player.sound) scene.after(100ms, [&app, &player] { app.music().playEventSound(player.sound); });
}

}  // namespace plimble
