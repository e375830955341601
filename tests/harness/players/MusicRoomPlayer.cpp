/*
 * Plays each instrument of the music room in turn. playMusicRoom chooses one and hands over to
 * playInstrument, which touches the keys, then the drums, and leaves the pads to playLoopPads. All
 * of these touches go through touch(), which tells the caller's beforeTouch what is about to
 * sound, while RoomPlay sets the times in between.
 */
#include "harness/players/MusicRoomPlayer.h"

#include <algorithm>

#include "activities/music/room/ActivityMusicTime.h"
#include "activities/music/room/RoomInstruments.h"
#include "engine/input/Input.h"
#include "engine/scenes/SceneManager.h"
#include "media/Music.h"

namespace plimble::players {
namespace {

constexpr int kFinger = 1;

// Throws where another scene is running, so playMusicRoom checks the scene before it gets here.
ActivityMusicTime& roomOf(AppTest& test) { return dynamic_cast<ActivityMusicTime&>(*test.engine().scenes().current()); }

/// A point of the key that the surface gives to it, and to no key before it: its middle, where it can.
Vec2 pointOn(ActivityMusicTime& room, std::size_t index) {
    music::KeySurface& surface = *room.surface();
    const Bounds box = surface.keys().at(index).key->bounds();
    if (surface.keyAt(box.center()) == index) return box.center();
    // Where another key takes the middle, 9 by 9 points are tried from the top left, edges
    // included. On a key 80 wide they lie 10 apart.
    constexpr int kSteps = 8;
    for (int row = 0; row <= kSteps; ++row) {
        for (int column = 0; column <= kSteps; ++column) {
            const Vec2 point{box.left + box.width() * column / kSteps, box.top + box.height() * row / kSteps};
            if (surface.keyAt(point) == index) return point;
        }
    }
    // The failure does not end the play: the middle is touched all the same, and the remaining
    // keys follow.
    ADD_FAILURE() << "key " << index + 1 << " lies under others";
    return box.center();
}

void touch(AppTest& test, Vec2 point, const RoomPlay& play, const RoomTouch& what) {
    Input& input = test.engine().input();
    // A drum sounds on the tap, when the finger lifts; the others as it comes down.
    if (what.kind != RoomTouch::Kind::Drum) play.beforeTouch(what);
    input.fingerDown(kFinger, point);
    // For a drum the hold passes before beforeTouch is called, for a key or a pad after it.
    test.wait(play.hold);
    if (what.kind == RoomTouch::Kind::Drum) play.beforeTouch(what);
    input.fingerUp(kFinger, point);
}

void playInstrument(AppTest& test, const RoomPlay& play) {
    ActivityMusicTime& room = roomOf(test);
    const std::string instrument{room.instrument()};
    const auto& keys = room.surface()->keys();
    for (std::size_t k = 0; k < keys.size(); ++k) {
        touch(test, pointOn(room, k), play,
              {RoomTouch::Kind::Key, instrument, keys[k].soundName, static_cast<int>(k) + 1});
        test.wait(play.ring);
    }
    const auto& drums = room.layout().drums;
    for (std::size_t d = 0; d < drums.size(); ++d) {
        touch(test, drums[d].key->bounds().center(), play,
              {RoomTouch::Kind::Drum, instrument, drums[d].soundName, static_cast<int>(d) + 1});
        test.wait(play.ring);
    }
    playLoopPads(test, play);
}

}  // namespace

void chooseInstrument(AppTest& test, std::string_view instrument) {
    ActivityMusicTime& room = roomOf(test);
    // The icons are taken to stand in the order of roomInstruments, and the check after the tap
    // confirms that the right one was chosen.
    const auto index = std::ranges::find(music::roomInstruments, instrument) - music::roomInstruments.begin();
    test.tap(room.icons().at(static_cast<std::size_t>(index)));
    ASSERT_EQ(room.instrument(), instrument);
    const std::string name{instrument};
    // The spoken name is looked up in the music under the instrument's own name, and has 5 s to
    // end before the first key is touched.
    ASSERT_TRUE(test.waitUntil([&] { return !test.app().music().isPlaying(name); }, 5s));
}

void playLoopPads(AppTest& test, const RoomPlay& play) {
    ActivityMusicTime& room = roomOf(test);
    const std::string instrument{room.instrument()};
    const auto& pads = room.layout().pads;
    for (std::size_t p = 0; p < pads.size(); ++p) {
        touch(test, pads[p].key->bounds().center(), play,
              {RoomTouch::Kind::Pad, instrument, pads[p].soundName, static_cast<int>(p) + 1});
        // The pad is not touched again here, so its loop runs on until the next touch. loopRun is
        // given the sound, so each loop can have a length of its own.
        test.wait(play.loopRun(pads[p].soundName));
    }
    // beforeTouch therefore hears of the last pad twice: three pads give the numbers 1, 2, 3, 3.
    if (!pads.empty()) {
        touch(test, pads.back().key->bounds().center(), play,
              {RoomTouch::Kind::Pad, instrument, pads.back().soundName, static_cast<int>(pads.size())});
        test.wait(play.ring);
    }
}

void playMusicRoom(AppTest& test, const RoomPlay& play) {
    ASSERT_TRUE(dynamic_cast<ActivityMusicTime*>(test.engine().scenes().current())) << test.sceneName();
    for (const std::string_view instrument : music::roomInstruments) {
        // A fatal failure inside a helper only leaves that helper. The macro ends the whole round
        // as well.
        ASSERT_NO_FATAL_FAILURE(chooseInstrument(test, instrument));
        ASSERT_NO_FATAL_FAILURE(playInstrument(test, play));
    }
}

// An overload rather than a default argument, so that it fits the table of solvers in
// PicturePlayer.cpp, whose functions take the test alone.
void playMusicRoom(AppTest& test) { playMusicRoom(test, {}); }

}  // namespace plimble::players
