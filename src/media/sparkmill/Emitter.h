#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/display/Group.h"

namespace plimble::sparkmill {

/// An object that an emitter keeps to.
struct FollowInfo {
    Ref<> target;
    Vec2 offset;
    bool autoRotate = false;  ///< With `rotationOffset`, only carried.
    double rotationOffset = 0;
};

/// A point from which particles are launched.
struct Emitter {
    std::string name;
    Vec2 position;
    double rotation = 0;  ///< The direction of the launch, anticlockwise from the right.
    bool visible = true;  ///< With `autoDestroy`, only carried.
    bool loop = false;    ///< Starts again when the last of its links has ended.
    bool autoDestroy = false;
    double emitterScale = 1;  ///< Multiplies the start scale of its particles.
    bool active = false;
    Ref<Group> group;  ///< The parent of its particles.
    int runningLinks = 0;
    std::map<std::string, double> rateTable;
    std::optional<FollowInfo> followObjInfo;

    void setParentGroup(Ref<Group> parent) { group = std::move(parent); }
    void changeEmissionRate(const std::string& key, double rate) { rateTable[key] = rate; }
    /// Where the next particle is born.
    double getNewX() const { return followObjInfo ? followObjInfo->target->x() + followObjInfo->offset.x : position.x; }
    double getNewY() const { return followObjInfo ? followObjInfo->target->y() + followObjInfo->offset.y : position.y; }
};

}  // namespace plimble::sparkmill
