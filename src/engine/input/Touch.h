#pragma once

#include "engine/display/Geometry.h"

namespace plimble {

/// The finger that stands for the mouse. Every other is a finger on a touch screen.
inline constexpr int kMouseFinger = 0;

/// One event of one finger, in screen coordinates.
struct Touch {
    enum class Phase { Began, Moved, Ended, Cancelled };

    Phase phase = Phase::Began;
    int id = 0;  ///< The same for all events of a finger, until it lifts.
    Vec2 position;
    Vec2 start;

    bool began() const { return phase == Phase::Began; }
    bool moved() const { return phase == Phase::Moved; }
    bool ended() const { return phase == Phase::Ended; }
    /// Ended or cancelled.
    bool over() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
    Vec2 travel() const { return position - start; }
    bool byMouse() const { return id == kMouseFinger; }
};

/// A finger lifted near where it came down. It follows the touch's end, and is consumed apart from it.
struct Tap {
    Vec2 position;
    int count = 1;  ///< 2 for the second tap of a double tap.
};

enum class Key {
    Back,
    Enter,
    Backspace,
    Delete,  ///< The character after the caret.
    Left,
    Right,
    Home,
    End,
};

}  // namespace plimble
