/*
 * Plays a song on the songs keyboard by asking it for the expected key before each note and
 * touching that key. No copy of the song is kept here: it is over when no key is expected any
 * more.
 */
#include "harness/players/MusicPlayer.h"

#include "engine/input/Input.h"
#include "engine/scenes/SceneManager.h"

namespace plimble::players {
namespace {

/// Longer than the invitation to play, after which the first song is chosen.
constexpr Millis kFirstSong = 5s;
// A song that still expects a key after this many touches fails the test instead of looping
// forever.
constexpr int kLongestSong = 100;

}  // namespace

music::ActivityMusicSongs* songsKeyboard(AppTest& test) {
    auto* songs = dynamic_cast<music::ActivityMusicSongs*>(test.engine().scenes().current());
    EXPECT_TRUE(songs) << test.sceneName() << " is not the songs keyboard";
    return songs;
}

Vec2 keyPoint(AppTest& test, int key) {
    music::ActivityMusicSongs* songs = songsKeyboard(test);
    if (!songs) return {};
    // Keys are numbered from 1 and the list from 0. A number outside the list makes at() throw.
    const Bounds bounds = songs->surface()->keys().at(static_cast<std::size_t>(key - 1)).key->bounds();
    // A key with its top at 100 and a height of 200 is touched at 260.
    return {bounds.center().x, bounds.top + 0.8 * bounds.height()};
}

void followTheMarker(AppTest& test) {
    music::ActivityMusicSongs* songs = songsKeyboard(test);
    ASSERT_TRUE(songs);
    ASSERT_TRUE(test.waitUntil([&] { return songs->expectedKey().has_value(); }, kFirstSong)) << "no song is chosen";
    Input& input = test.engine().input();
    for (int note = 0; songs->expectedKey(); ++note) {
        ASSERT_LT(note, kLongestSong) << "the song does not end";
        const Vec2 point = keyPoint(test, *songs->expectedKey());
        input.fingerDown(1, point);
        // A frame between down and up, so that the press and the release are not handled in the
        // same one.
        test.driver().step();
        input.fingerUp(1, point);
        test.driver().step();
    }
}

}  // namespace plimble::players
