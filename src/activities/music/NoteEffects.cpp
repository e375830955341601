/*
 * Registers the note emitters in the app's shared table of effects and starts them at the
 * speakers; both steps go by the names that noteEffect builds, so registerNoteEffects has to run
 * before blowNotes for notes to show.
 */
#include "activities/music/NoteEffects.h"

#include <string>

#include "app/App.h"
#include "app/TrackedScene.h"
#include "app/consts/Names.h"
#include "media/EmitterEffects.h"

namespace plimble::music {
namespace {

constexpr int kNoteEffects = 4;
constexpr Millis kBlowTime = 1500ms;
/// The notes come out of the top of a speaker, not its middle.
constexpr double kAboveSpeaker = 20;

std::string noteEffect(int n) { return "note" + std::to_string(n); }

}  // namespace

void registerNoteEffects(App& app) {
    EmitterEffects& effects = app.emitterEffects();
    for (int n = 1; n <= kNoteEffects; ++n) {
        const std::string name = noteEffect(n);
        // A name already in the table is kept, so calling this again does not reload its file.
        if (effects.Effects.contains(name)) continue;
        auto config = effects.loadParams({.file = "note.json",
                                          .folder = consts::effectsDir,
                                          .texturePrefix = std::string{consts::musicTimeDir} + "effects/",
                                          .textureName = "note_" + std::to_string(n) + ".png"});
        // Nothing is stored on failure, so a later call tries this one again.
        if (!config) continue;
        config->name = name;
        effects.Effects.emplace(name, *std::move(config));
    }
}

void blowNotes(App& app, TrackedScene& scene, std::span<const Ref<>> speakers) {
    EmitterEffects& effects = app.emitterEffects();
    const Ref<Group>& view = scene.view();
    for (const Ref<>& speaker : speakers) {
        if (!speaker) continue;
        // A speaker may lie in another group, so its place goes through the screen's coordinates
        // into the view's; y grows downwards, so subtracting lifts it.
        const Vec2 place = view->toLocal(speaker->toScreen()) - Vec2{0, kAboveSpeaker};
        for (int n = 1; n <= kNoteEffects; ++n) {
            // One whose file could not be read was never registered, and blows nothing.
            if (effects.Effects.contains(noteEffect(n)))
                effects.startParticle(noteEffect(n), place, view, kBlowTime, scene);
        }
    }
}

}  // namespace plimble::music
