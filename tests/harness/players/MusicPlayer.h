#pragma once

#include "activities/music/songs/ActivityMusicSongs.h"
#include "harness/AppTest.h"

/// A child who plays the songs keyboard by touching the key under the marker.
namespace plimble::players {

/// The songs keyboard that is running; the test fails where none is.
music::ActivityMusicSongs* songsKeyboard(AppTest& test);

/// Where a finger touches a key of the songs keyboard: the middle of its lower part, which no black key covers.
Vec2 keyPoint(AppTest& test, int key);

/// Plays the chosen song, once one is, from its marked note to the end: down on the marked key, and up again.
void followTheMarker(AppTest& test);

}  // namespace plimble::players
