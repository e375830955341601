/*
 * Draws a random player from the current pack and sends it across the screen with a voice from its
 * own list. Where there is nobody to send, a pause takes the place of the crossing, so that the
 * callback still comes.
 */
#include "play/ending/PackCharacter.h"

#include "app/App.h"
#include "app/consts/SceneNames.h"
#include "app/packs/PackManager.h"
#include "engine/Random.h"
#include "toolkit/rewards/MovingObject.h"

namespace plimble {
namespace {

constexpr Millis kCrossingTime = 5000ms;
constexpr Millis kPauseWithoutCharacter = 2000ms;

/// One of `names` from the pack's own folder of sounds, or none for an empty list.
utils::MoveSound drawPackSound(App& app, const std::vector<std::string>& names) {
    if (names.empty()) return {};
    const File folder = app.packManager().currentPackFolder() / "sound";
    return {.name = app.random().pick(names), .folder = folder.path, .base = folder.base};
}

utils::MoveSound drawVoice(App& app, const PackPlayer& player) {
    const utils::MoveSound sound = drawPackSound(app, player.sounds);
    // For the default pack only the drawn name is kept, and the sound is looked for in "items"
    // instead of the pack's own folder.
    if (app.packManager().GetCurrentPackName() != consts::DefaultPackName) return sound;
    return {.name = sound.name, .folder = "items"};
}

}  // namespace

void showPackCharacter(Owner& owner, const Ref<Group>& parent, Callback onDone) {
    App& app = App::of(owner);
    const PackData* pack = app.packManager().GetCurrentPackData();
    // Null when there is no pack or it has no players, so both cases take the pause below.
    const PackPlayer* player = pack && !pack->players.empty() ? &app.random().pick(pack->players) : nullptr;
    if (!player && pack && pack->isPuzzle()) drawPackSound(app, pack->sounds).playAfter(owner, 0ms);

    // A player without an id is not shown either, but it does keep the pack sound above from
    // playing, since that asks for no player at all.
    if (!player || player->id.empty()) {
        owner.after(kPauseWithoutCharacter, std::move(onDone));
        return;
    }
    utils::showMovingObject(owner, parent, player->id,
                            {.direction = player->move,
                             .time = kCrossingTime,
                             .sound = drawVoice(app, *player),
                             .onComplete = std::move(onDone)});
}

}  // namespace plimble
