#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "harness/AppTest.h"

/// A child who plays everything in the music room once.
namespace plimble::players {

/// One touch of the music room: what it plays, and on which instrument.
struct RoomTouch {
    enum class Kind { Key, Drum, Pad };

    Kind kind = Kind::Key;
    std::string instrument;
    std::string sound;
    int number = 0;  ///< Of the key, drum or pad on its instrument, from 1.
};

struct RoomPlay {
    /// How long a key or a drum is held, and then left to ring before the next.
    Millis hold = 100ms;
    Millis ring = 400ms;
    /// How long a pad's loop runs before the next pad takes over; the last loop is then stopped by its pad.
    std::function<Millis(const std::string& sound)> loopRun = [](const std::string&) { return Millis{500ms}; };
    /// Just before the frame in which the touch that plays something reaches the app.
    std::function<void(const RoomTouch&)> beforeTouch = [](const RoomTouch&) {};
};

/// Chooses each instrument in turn by its icon, waits until its name has been said, and then plays every key, every
/// drum and every loop pad, by touching the screen.
void playMusicRoom(AppTest& test, const RoomPlay& play);
void playMusicRoom(AppTest& test);

/// Chooses an instrument by its icon, and waits until its name has been said.
void chooseInstrument(AppTest& test, std::string_view instrument);
/// Starts each loop of the instrument in turn, each taking over from the one before, and then stops the last.
void playLoopPads(AppTest& test, const RoomPlay& play);

}  // namespace plimble::players
