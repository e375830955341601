#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/display/Group.h"
#include "engine/motion/Signal.h"

namespace plimble {

/// How the pieces of a board answer the finger.
struct DragStyle {
    double scale = 1;  ///< At rest, and in its place.
    double heldScale = 1;
    bool centersOnFinger = false;  ///< Otherwise it is carried by the point where it was touched.
    Millis returnTime = 500ms;
    bool catchableOnItsWayBack = true;
    bool sparklesWhenPlaced = true;
    std::string_view placedSound;
};

/// Where a piece comes to lie, in its parent's coordinates.
struct Sink {
    Vec2 position;
    double rotation = 0;
};

/// Something that a child carries to a place, where it snaps in for good. Its children are what it looks like.
class DragPiece : public Group {
public:
    static constexpr const char* kId = "piece";

    DragPiece() = default;
    DragPiece(Group& parent, const DragStyle& style);

    /// It takes touches from now on, and comes back to where it lies now.
    void offer();
    /// It fits only this sink, when it is let go nearer to it than `reach`.
    void belongsTo(const Sink& sink, double reach);

    /// Offered, and neither held nor on its way anywhere.
    bool isResting() const { return state_ == State::Resting; }
    bool isPlaced() const { return state_ == State::Placed; }

    /// Asked once, at the moment it is let go: the sink that takes it, if any.
    std::function<std::optional<Sink>()> claimSink;
    /// Where given, this is done in place of going back when no sink takes it.
    Callback onRefused;

    Signal<> pickedUp;
    Signal<> placed;

private:
    enum class State { Waiting, Resting, Held, Returning, Snapping, Placed };

    void onRemove() override;

    bool follow(const Touch& touch);
    bool canBePickedUp() const;
    void pickUp(const Touch& touch);
    void letGo();
    void snapInto(const Sink& sink);
    void goBack();
    void holdStill();

    DragStyle style_;
    State state_ = State::Waiting;
    Vec2 home_;
    Vec2 grip_;  ///< From the finger to the piece.
    Task glide_;
};

}  // namespace plimble
