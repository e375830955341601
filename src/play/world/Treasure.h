#pragma once

#include <string>

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "play/mascot/Player.h"

namespace plimble {

/// A picture that the mascot consumes, once, by running into it.
class Consumable : public Image, public Pickup {
public:
    void meet(PlayerInstance& player) final;

    int value() const { return value_; }

protected:
    struct Look {
        std::string image;
        int frame = 1;
        double scale = 1;
    };

    Consumable(Group& parent, std::string id, const Look& look, int value);

    virtual void consume(PlayerInstance& player) = 0;

private:
    int value_ = 0;
    bool consumed_ = false;
};

struct TreasureOptions {
    std::string id = "coin";
    std::string image = "coin";
    int frame = 1;
    int value = 1;
    double scale = 1;
};

/// It adds its value to the mascot's coins.
class Treasure : public Consumable {
public:
    Treasure(Group& parent, Vec2 topLeft, const TreasureOptions& options = {});

private:
    void consume(PlayerInstance& player) override;
};

/// The mascot passes it by: it is for a game to `consume`.
class Heart : public Image {
public:
    Heart() = default;
    Heart(Group& parent, Vec2 topLeft, int value = 1, double scale = 1);

    int value() const { return value_; }
    void consume();

private:
    int value_ = 0;
};

/// It lights the mascot's after-burner.
class Spice : public Consumable {
public:
    static constexpr int kKinds = 2;

    /// `kind` counts from 1.
    Spice(Group& parent, Vec2 center, int kind, double scale = 1);

private:
    void consume(PlayerInstance& player) override;
};

/// It gives the mascot a shield.
class Pumpkin : public Consumable {
public:
    Pumpkin(Group& parent, Vec2 foot);

private:
    void consume(PlayerInstance& player) override;
};

}  // namespace plimble
