#pragma once

#include <string_view>
#include <vector>

#include "app/consts/Enums.h"
#include "engine/display/Sprite.h"
#include "engine/physics/Body.h"
#include "play/mascot/Boost.h"

namespace plimble {

class App;
class PlayerInstance;

/// A display object that the mascot reacts to when it runs into it.
class Pickup {
public:
    virtual void meet(PlayerInstance& player) = 0;

protected:
    ~Pickup() = default;
};

struct PlayerOptions {
    std::string id = "zubo";
    std::string name = "zubo";  ///< The asset id of its sheet.
    double scale = 1;
};

/// The mascot as a figure with a body. It lands on what has the id "floor", turns round at "lWall" and "rWall", and
/// eats every "fruit".
class PlayerInstance : public Sprite {
public:
    static constexpr double maxForce = 12500;

    PlayerInstance() = default;
    PlayerInstance(Group& parent, Vec2 position, const PlayerOptions& options = {});

    enum class Taps { Jump, Ignored };
    /// Starts running, and reacting to what it touches.
    void Begin(Taps taps = Taps::Jump);
    void End();
    void SetSeq(PlayerSeqName sequence);
    /// Standing, and facing right.
    void ResetSeq();

    /// Up and forward, unless it is in the air already.
    void jump();
    void jumpEvenInTheAir();
    void slide();
    void endSlide();
    /// Faces the side that an angle points to, counted anticlockwise from the right.
    void setMoveAngle(double degrees);

    /// It leaps, and trails fire for five seconds.
    void startAfterBurner();
    void stopAfterBurner();
    /// It wears the shield until that is stopped.
    void startShield();
    void stopShield();
    /// How long a game should let each take effect; 0 without it.
    Millis afterBurnerDuration() const { return afterBurnerDuration_; }
    Millis shieldDuration() const { return shieldDuration_; }

    /// Removes it, with its fire and its shield.
    void Destroy();

    const Body& body() const { return body_; }
    bool facesLeft() const { return xScale() < 0; }

    int strength = 0;
    int coins = 0;
    /// Those it has picked up, in order.
    std::vector<Ref<>> balloons;

protected:
    void onRemove() override;

private:
    void applyPosture();
    void touch(const Ref<>& other);
    void land();
    void raiseDust(double fallSpeed);

    Body body_;
    Ref<Boost> afterBurner_, shieldBack_, shieldFront_;
    Ref<Sprite> fire_;
    Millis afterBurnerDuration_{}, shieldDuration_{};
    double jumpForce_ = 0;
    bool jumping_ = false;
    bool sliding_ = false;
};

}  // namespace plimble
