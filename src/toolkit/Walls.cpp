/*
 * Builds four invisible static rectangles around the visible area, each with a physics body. The
 * two public functions differ only in the thickness, surface and ids that they pass to `surround`.
 * The area is read once, so the walls do not follow a later change of it.
 */
#include "toolkit/Walls.h"

#include "app/App.h"
#include "app/AppState.h"
#include "engine/display/Shapes.h"
#include "engine/physics/Physics.h"

namespace plimble {
namespace {

struct Walls {
    double thickness;
    double friction;
    double bounce;
    const char *left, *right, *top, *bottom;  ///< Their ids.
};

void surround(App& app, const Ref<Group>& group, const Walls& walls) {
    const Bounds in = app.state().visible();
    // For a screen from 0 to 480 and a thickness of 12, the left wall spans -12 to 0 and the right
    // one 480 to 492, so the inner faces lie exactly on the edges.
    const Bounds out = in.grown(walls.thickness);
    const auto build = [&](const char* id, const Bounds& bounds) {
        const auto wall = group->add<Rect>(bounds, kTransparent).with({.id = id});
        app.physics().addBody(
            wall, {.type = BodyType::Static, .density = 1000, .friction = walls.friction, .bounce = walls.bounce});
    };
    build(walls.left, {out.left, in.top, in.left, in.bottom});
    build(walls.right, {in.right, in.top, out.right, in.bottom});
    build(walls.top, {in.left, out.top, in.right, in.top});
    build(walls.bottom, {in.left, in.bottom, in.right, out.bottom});
}

}  // namespace

void utils::addBorders(App& app, const Ref<Group>& group) {
    surround(
        app, group,
        {.thickness = 12, .friction = 0, .bounce = 1, .left = "bar", .right = "bar", .top = "bar", .bottom = "bar"});
}

void utils::blockScreen(App& app, const Ref<Group>& group, double bounce) {
    surround(app, group,
             {.thickness = 10,
              .friction = 0.3,
              .bounce = bounce,
              .left = "rWall",
              .right = "lWall",
              .top = "ceiling",
              .bottom = "floor"});
}

}  // namespace plimble
