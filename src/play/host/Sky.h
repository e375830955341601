#pragma once

#include "engine/display/Group.h"

namespace plimble {

/// The sun, with a face. It bobs, and turns when it is tapped.
class Sun : public Group {
public:
    Sun(Group& parent, Vec2 home);

private:
    Task spin_;
};

struct CloudOptions {
    int set = 1;  ///< Which pair of the four pictures it is drawn from.
    double drift = 90;
    Millis driftTime = 10s;
    Ref<Group> rainLayer;
};

/// A drifting cloud. Taps make it glide aside, rain, glide back and rain again.
class Cloud : public Group {
public:
    Cloud(Group& parent, Vec2 home, const CloudOptions& options);

private:
    void react();
    void addDrop();

    Ref<> picture_;
    Ref<Group> rainLayer_;
    double glide_;
    int taps_ = 0;
    int drops_ = 0;
    Task gliding_, shower_;
};

}  // namespace plimble
