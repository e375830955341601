/*
 * Drives a piano keyboard with raw fingers and direct presses, and checks sounds, lit keys and
 * note effects. build() sets the keys in an empty scene and lays a KeySurface over them, which
 * turns touches into presses and reports each to `pressed`. A test has to call it before it uses
 * the keys or the surface. Sounds are taken after each gesture, so an expected list holds just
 * what that gesture played.
 */
#include <gmock/gmock.h>

#include "activities/music/KeySurface.h"
#include "activities/music/NoteEffects.h"
#include "activities/music/PianoKeyboard.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "engine/input/Input.h"
#include "harness/AppTest.h"
#include "media/EmitterEffects.h"

namespace plimble::music {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Keyboard : public AppTest {
protected:
    /// The keyboard in the middle of an empty scene, with a surface that plays the keys that `accepts` lets through.
    void build(std::function<bool(const MusicKey&)> accepts = {}) {
        // Without a filter every key may sound. The rules keep a pointer to the fixture through
        // `this`, so `pressed` fills up while a test runs.
        TrackedScene& scene = blankScene();
        const Ref<Group> view = scene.view();
        keyboard = addPianoKeyboard(app(), view, {.scale = 0.4, .center = app().state().center});
        surface = view->add<KeySurface>(
            app(), scene, keyboard.keys, keyboard.speakers,
            KeyRules{.accepts = std::move(accepts),
                     .onPress = [this](MusicKey& key, const Touch&) { pressed.push_back(key.noteID); }});
        surface->toBack();
        takeSounds();
    }

    // Keys are counted from 1 here, as in the sound names: middleOf(3) is the middle of keys[2],
    // which plays "piano3". A number outside the keyboard throws.
    Vec2 middleOf(int key) const { return keyboard.keys.at(key - 1).key->bounds().center(); }
    Input& input() { return engine().input(); }

    PianoKeyboard keyboard;
    Ref<KeySurface> surface;
    std::vector<int> pressed;
};

TEST_F(Keyboard, AFingerPlaysEachKeyOnceAsItComesOntoItAndLightsItWhileItIsThere) {
    build();
    const MusicKey& third = keyboard.keys[2];
    input().fingerDown(1, middleOf(3));
    EXPECT_THAT(takeSounds(), ElementsAre("piano3"));
    // A key has two pictures, and exactly one of them shows: onKey while it is held, key
    // otherwise.
    EXPECT_TRUE(third.onKey->visible());
    EXPECT_FALSE(third.key->visible());

    // Still on the key, and back onto it after leaving it.
    input().fingerMoved(1, middleOf(3) + Vec2{5, 30});
    EXPECT_THAT(takeSounds(), IsEmpty());
    // Going from 4 to 5 and back plays 4 twice, since leaving a key ends its press. A movement
    // within a key, as above, plays nothing.
    input().fingerMoved(1, middleOf(4));
    input().fingerMoved(1, middleOf(5));
    input().fingerMoved(1, middleOf(4));
    EXPECT_THAT(takeSounds(), ElementsAre("piano4", "piano5", "piano4"));
    EXPECT_TRUE(third.key->visible());
    EXPECT_FALSE(third.onKey->visible());

    input().fingerUp(1, middleOf(4));
    EXPECT_FALSE(keyboard.keys[3].onKey->visible());
    EXPECT_TRUE(keyboard.keys[3].key->visible());
    // Once the finger is up the surface holds no key at all, not the last one.
    EXPECT_EQ(surface->held(), std::nullopt);
    EXPECT_THAT(pressed, ElementsAre(3, 4, 5, 4));
}

TEST_F(Keyboard, WhereKeysOverlapTheLowerOneTakesTheTouchAndABlackKeyBelongsToTheWhiteOneUnderIt) {
    build();
    const Bounds first = keyboard.keys[0].key->bounds();
    const Bounds second = keyboard.keys[1].key->bounds();
    // The cases below need a real overlap between the first two keys, so this is checked before
    // them.
    ASSERT_LT(second.left, first.right);
    const double y = first.top + 10;  // Among the black keys.
    // In the overlap and on the first key's right edge the answer is key 0; one unit further it is
    // key 1. Here the keys are counted from 0, and the edges belong to the key.
    for (const auto& [x, key] : {std::pair{(second.left + first.right) / 2, 0},
                                 {first.right, 0},
                                 {first.left, 0},
                                 {second.right, 1},
                                 {first.right + 1, 1}}) {
        EXPECT_EQ(surface->keyAt({x, y}), key) << x;
    }
    EXPECT_EQ(surface->keyAt({first.left - 1, y}), std::nullopt);
    EXPECT_EQ(surface->keyAt({first.left, first.bottom + 1}), std::nullopt);
}

TEST_F(Keyboard, AKeyThatTheActivityRefusesGivesNeitherSoundNorLight) {
    build([](const MusicKey& key) { return key.noteID == 2; });
    input().fingerDown(1, middleOf(1));
    // A refused key doesn't end the touch: the finger slides over 1 and 3 in silence and still
    // plays 2 when it gets there.
    input().fingerMoved(1, middleOf(3));
    EXPECT_THAT(takeSounds(), IsEmpty());
    EXPECT_FALSE(keyboard.keys[0].onKey->visible());
    input().fingerMoved(1, middleOf(2));
    EXPECT_THAT(takeSounds(), ElementsAre("piano2"));
    // A cancelled touch must put the light out just as a lifted finger does.
    input().fingerCancelled(1);
    EXPECT_FALSE(keyboard.keys[1].onKey->visible());
    EXPECT_THAT(pressed, ElementsAre(2));
}

TEST_F(Keyboard, APressBlowsNotesFromBothSpeakersAndTheNoteEffectsAreLoadedOnce) {
    registerNoteEffects(app());
    auto& effects = app().emitterEffects().Effects;
    for (const char* name : {"note1", "note2", "note3", "note4"}) {
        ASSERT_TRUE(effects.contains(name)) << name;
        EXPECT_EQ(effects.at(name).name, name);
    }
    EXPECT_NE(effects.at("note1").textureFileName, effects.at("note4").textureFileName);
    // The changed value serves as a mark: if the second registration loaded the effects again, the
    // 3 would be overwritten.
    effects.at("note2").params.maxParticles = 3;
    registerNoteEffects(app());
    EXPECT_EQ(effects.at("note2").params.maxParticles, 3);

    build();
    // The scene must be the tracked one that build() has just opened; a cast to a reference throws
    // otherwise.
    TrackedScene& scene = dynamic_cast<TrackedScene&>(*app().navigation().currentScene());
    // press() counts from 0, so key 6 plays "piano7".
    surface->press(6);
    EXPECT_EQ(scene.emitters.size(), 8u);
    const Vec2 left = keyboard.speakers[0]->toScreen();
    EXPECT_EQ(std::ranges::count_if(scene.emitters,
                                    [&](const Ref<>& emitter) {
                                        // Half of the 8 emitters must sit 20 above the first
                                        // speaker, which leaves 4 for the other.
                                        return emitter->toScreen() == left - Vec2{0, 20};
                                    }),
              4);
    EXPECT_THAT(takeSounds(), ElementsAre("piano7"));
    // The emitters have to remove themselves while the key is still held, as letGo() comes later.
    wait(2100ms);
    EXPECT_THAT(scene.emitters, IsEmpty());
    surface->letGo(6);
    EXPECT_TRUE(keyboard.keys[6].key->visible());
}

}  // namespace
}  // namespace plimble::music
