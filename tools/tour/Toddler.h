#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/display/Geometry.h"

namespace plimble {

class Driver;

/// What one visit did besides tapping and dragging about.
struct Tally {
    int events = 0;
    int typed = 0;     ///< Texts, compositions and editing keys while a field had the keys.
    int keyboard = 0;  ///< Events while the on-screen keyboard was up.
    int photos = 0;    ///< Handed over while the picker or the camera was open.
    int strokes = 0;   ///< Long winding strokes of one finger, as on a canvas.
};

/// Plays as the youngest do: at random, with both hands, and while a parent turns the device round or takes a call. It
/// types into whatever field has the keys, speaks into the microphone, hands over photos when asked for one, and
/// scribbles.
class Toddler {
public:
    Toddler(Driver& driver, std::uint64_t seed);

    /// Does so many things, then finds the way back to the main screen by touch. Returns what went wrong, if anything:
    /// an unhandled error, a missing resource, or a screen with no way out.
    std::optional<std::string> play(int events);
    const Tally& tally() const { return tally_; }

private:
    void doSomething();
    void useAnotherFinger();
    void scribble();
    void typeSomething();
    void offerPhoto();
    void interrupt();
    Vec2 somewhere();
    /// The middle of something that listens, or with `anywhereOnIt` any point of it.
    Vec2 somethingInviting(bool anywhereOnIt = false);
    bool findTheWayHome();
    std::optional<Vec2> wayOut() const;
    std::optional<std::string> fault() const;

    Driver& driver_;
    Random random_;
    Tally tally_;
    std::vector<std::string> photos_;  ///< Absolute paths of what the camera and the picker may deliver.
};

}  // namespace plimble
