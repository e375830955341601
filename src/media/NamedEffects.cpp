/*
 * Gives each named effect its pictures and numbers and passes them to `AddExpandingParticle` or,
 * for the dirt and flowers, to `AddDirectionalParticle`. Values left out of a burst are filled in
 * there with the defaults of its kind. Effects in several waves show the first at once and hand
 * the others to `later`. Some also play a sound, once per call however many waves follow.
 */
#include <algorithm>
#include <array>

#include "app/App.h"
#include "media/Music.h"
#include "media/ParticleEffect.h"

namespace plimble {
namespace {

// A picture choice for `shower`: which frames of a sheet to use, how large, and whether to colour
// them.
struct StarStyle {
    const char* sheet;
    int firstFrame;
    int frames;
    double size = 32;
    bool tinted = false;
};

// Shared by the star styles and the part placement effect, which show the same single picture.
constexpr int kStarFullFrame = 48;

/// Each scene has the next.
constexpr std::array<StarStyle, 13> kStarStyles{{
    {"starFlat", 1, 1, 32, true},
    {"heart", 1, 1},
    {"particles2", 1, 8},
    {"snowflake", 1, 1, 32, true},
    {"stickers", 1, 1},
    {"stickers", 4, 1},
    {"stickers", 12, 1},
    {"stickers", 13, 4, 48},
    {"flakeParticle", 1, 8, 48, true},
    {"starFull", kStarFullFrame, 1},
    {"candies", 1, 16},
    {"treasures", 1, 6},
    {"treasures", 7, 6},
}};

// The sheet "bubblesColor" holds this many frames in a row for each colour.
constexpr int kBubbleFrames = 3;
// `AddDirectionalParticle` starts its fan 45 degrees before this and opens it by 150, so the dirt
// flies between 155 and 305 degrees.
constexpr double kDigDirection = 200;

/// The burst that most effects are, with one picture or another.
ImageBurst shower(const StarStyle& style) {
    // The values follow the order of the fields in `ImageBurst`, so reordering those would change
    // every shower. 300 a second for 100 ms makes about 30 particles.
    return {style.sheet, style.firstFrame, style.frames, 1200ms, 800ms, 300, 100ms, style.size, style.tinted};
}

}  // namespace

void ParticleEffect::addPuzzleCompleteFireworks(const EffectSource& source) {
    // Frames 5 to 8, as `frames` stays at its default of 4. Rate and time come from the expanding
    // kind: 2000 a second for 50 ms, about 100 particles.
    AddExpandingParticle(source, {.sheet = "particles", .firstFrame = 5});
}

void ParticleEffect::addSunSpeckEffect(const EffectSource& source) { addPuzzleCompleteFireworks(source); }

void ParticleEffect::addFireworks(const EffectSource& source) {
    addPuzzleCompleteFireworks(source);
    // With the burst above this makes five, half a second apart, the last after 2 s.
    for (const Millis delay : {500ms, 1000ms, 1500ms, 2000ms}) {
        later(delay, source, [this](const EffectSource& place) { addPuzzleCompleteFireworks(place); });
    }
    app_.music().playEventSound("fireworks");
}

void ParticleEffect::addGlobalBoostFireworks(const EffectSource& source) {
    // About 250 particles, from 2500 a second for 100 ms. The life is left to the default of 3 s,
    // so fading starts 2 s in.
    AddExpandingParticle(
        source, {.sheet = "spark1", .frames = 1, .fadeDelay = 2s, .rate = 2500, .emissionTime = 100ms, .size = 24});
}

void ParticleEffect::addBalloonPopEffect(const EffectSource& source) {
    AddExpandingParticle(source, shower({"particles2", 1, 8}));
}

void ParticleEffect::addPartPlacementEffect(const EffectSource& source) {
    AddExpandingParticle(source, shower({"starFull", kStarFullFrame, 1}));
}

void ParticleEffect::addPopBubbleEffect(const EffectSource& source) {
    AddExpandingParticle(source, {.sheet = "bubbles",
                                  .frames = kBubbleFrames,
                                  .life = 800ms,
                                  .fadeDelay = 400ms,
                                  .rate = 400,
                                  .emissionTime = 100ms,
                                  .size = 32});
}

// Without a `colorIndex` the colours are drawn at random. About 20 particles, half as many as in
// the plain bubble effect.
void ParticleEffect::addPopColoredBubbleEffect(const EffectSource& source, std::optional<int> colorIndex) {
    AddExpandingParticle(source, {.sheet = "bubbles",
                                  .frames = kBubbleFrames,
                                  .life = 500ms,
                                  .fadeDelay = 300ms,
                                  .rate = 200,
                                  .emissionTime = 100ms,
                                  .size = 32,
                                  .tinted = true,
                                  .colorIndex = colorIndex});
    app_.music().playEventSound("pop");
}

void ParticleEffect::addColoredStarsEffect(const EffectSource& source) {
    // The first scene gets style 0 and the fourteenth starts over, as 13 % 13 is 0. The lower
    // bound of 0 covers a call before any `Begin`, where -1 would turn into a huge unsigned
    // number.
    AddExpandingParticle(source, shower(kStarStyles[std::max(sceneCount_ - 1, 0) % kStarStyles.size()]));
}

void ParticleEffect::addBubbleExplodeEffect(const EffectSource& source, int colorId) {
    // Colour 1 uses frames 1 to 3, colour 2 uses 4 to 6, and colour 3 uses 7 to 9.
    AddExpandingParticle(source, shower({"bubblesColor", kBubbleFrames * (colorId - 1) + 1, kBubbleFrames}));
    app_.music().playEventSound("pop");
}

void ParticleEffect::addHeartPopEffect(const EffectSource& source) {
    AddExpandingParticle(source,
                         {.sheet = "heart", .frames = 1, .life = 1600ms, .fadeDelay = 1200ms, .rate = 500, .size = 32});
}

void ParticleEffect::addDirtFlowerEffect(const EffectSource& source) {
    // The burst is copied into the function returned, so a wave that runs later keeps its numbers
    // after `dirt` has changed or gone out of scope.
    const auto fan = [this](const ImageBurst& burst) {
        return [this, burst](const EffectSource& place) { AddDirectionalParticle(place, kDigDirection, burst); };
    };
    ImageBurst dirt{
        .sheet = "dirt", .frames = 5, .life = 800ms, .fadeDelay = 600ms, .rate = 500, .emissionTime = 40ms, .size = 16};
    fan(dirt)(source);
    // The first wave has about 20 particles, 500 a second for 40 ms; the three that follow have
    // about 15 each.
    dirt.emissionTime = 30ms;
    for (const Millis delay : {200ms, 400ms, 600ms}) later(delay, source, fan(dirt));

    const ImageBurst flowers{.sheet = "flowers",
                             .frames = 5,
                             .life = 1200ms,
                             .fadeDelay = 1s,
                             .rate = 100,
                             .emissionTime = 50ms,
                             .size = 48};
    // About 5 flowers a wave, the first while the dirt is still flying.
    for (const Millis delay : {500ms, 1000ms}) later(delay, source, fan(flowers));
}

}  // namespace plimble
