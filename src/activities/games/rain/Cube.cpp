/*
 * Gives a numbered cube a physics body, links it to the cubes above and below it, and moves it
 * with a finger. When two active cubes begin to touch, the listener hears of it and may call
 * `stackOn`, which links them, slides the upper ones into place and then joins the bodies.
 * Dragging sets a velocity in each frame, and both the lifting of the finger and stacking end it
 * through `letGo`.
 */
#include "activities/games/rain/Cube.h"

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "app/consts/Consts.h"
#include "engine/physics/Physics.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

constexpr int kPictures = 5;
/// The share of a picture's height that is the cube's front. Its lid, above that, is not solid.
constexpr double kFront = 0.7;
constexpr double kLabelWidth = 62;
/// A cube fits on another when it is more than so far above it, and less than so far to one side.
constexpr double kLeastRise = 20, kMostOverhang = 30;
constexpr Millis kSnapTime = 150ms;

/// A dragged cube is pulled, not placed, so that it neither passes through walls nor tears its stack apart.
constexpr double kPullPerSecond = 30;
constexpr double kFastestPull = 2000;

}  // namespace

Cube::Cube(Group& parent, int rank, int step, Listener onMeet) : Group(parent), rank_(rank) {
    App& app = App::of(parent);
    setId("cube");
    // The pictures repeat after five ranks: rank 1 takes "cube21", rank 5 "cube25", and rank 6
    // "cube21" again.
    picture_ = app.assetLoader().NewImage(this, "cube2" + std::to_string((rank - 1) % kPictures + 1), {.scale = 0.5});
    ui::newText(app, this, std::to_string(rank * step),
                {.size = consts::titleFontSize,
                 .color = consts::getColorDarkGrey(),
                 .maxWidth = kLabelWidth,
                 .font = app.consts().gameFontName})
        .at(0, 12);

    const Bounds whole = picture_->localBounds();
    // Y grows downwards, so a picture 100 high gets a box over its lower 70, less 2 at either
    // side.
    const Bounds solid{whole.left + 2, whole.bottom - kFront * whole.height(), whole.right - 2, whole.bottom};
    body_ = app.physics().addBody(this,
                                  {.density = 1, .friction = 0.1, .bounce = 0.3, .box = solid, .fixedRotation = true});
    body_.onContact([this, onMeet = std::move(onMeet)](const Contact& contact) {
        const auto other = contact.other.as<Cube>();
        // Only the beginning of a contact counts: cubes that already touch when they become active
        // must part and meet again.
        if (contact.began && other && isActive_ && other->isActive_) onMeet(this, other);
    });
    after(kSettleTime, [this] { isActive_ = true; });
}

std::vector<Ref<Cube>> Cube::stack() {
    // Going down to the bottom first gives the same list whichever cube is asked.
    if (bottom_) return bottom_->stack();
    std::vector<Ref<Cube>> cubes;
    for (Ref<Cube> cube = this; cube; cube = cube->top_) cubes.push_back(cube);
    return cubes;
}

bool Cube::fitsOn(const Cube& lower) const {
    // This cube may carry others but must not stand on one, and the lower must carry none. With
    // the lower at y 200 and this at y 170, the rise of 30 is enough.
    return rank_ == lower.rank_ + 1 && !bottom_ && !lower.top_ && lower.y() - y() > kLeastRise &&
           std::abs(lower.x() - x()) < kMostOverhang;
}

// Needs `bottom_` to be set. With fronts 70 high and the lower cube at y 400, the places are y
// 330, 260, 190 and so on.
std::vector<std::pair<Ref<Cube>, Vec2>> Cube::storeys() {
    std::vector<std::pair<Ref<Cube>, Vec2>> found;
    Vec2 place = bottom_->position();
    for (Ref<Cube> cube = this; cube; cube = cube->top_) {
        place.y -= kFront * picture_->height();
        found.emplace_back(cube, place);
    }
    return found;
}

Sequence Cube::stackOn(const Ref<Cube>& lower) {
    // Linking before the slide keeps both cubes from merging, and the lower from taking a second
    // cube, while they still move.
    bottom_ = lower;
    lower->top_ = this;
    App::of(*this).music().playEventSound("partSnap");
    for (const auto& [cube, place] : storeys()) {
        // A pull left running would go on setting a velocity against the slide.
        cube->letGo();
        tween(cube, {.position = place, .time = kSnapTime});
    }
    return sequence().wait(kSnapTime).call([this] {
        for (const auto& [cube, place] : storeys()) {  // the lower cube may have moved on meanwhile
            cube->setPosition(place);
            cube->body_.setVelocity(bottom_->body_.velocity());
        }
        // Only the new joint needs a pivot, since cubes further up got theirs when they were
        // stacked.
        App::of(*this).physics().addPivot(bottom_->body_, body_, (position() + bottom_->position()) / 2);
    });
}

void Cube::pickUp(const Touch& touch) {
    letGo();
    capture(touch);
    // This must come before the pull starts, because the grip is measured from `finger_`. Keeping
    // the grip stops the cube from jumping its middle to the finger.
    follow(touch);
    pull_ = eachFrame([this, grip = finger_ - position()] {
        const Vec2 pull = (finger_ - grip - position()) * kPullPerSecond;
        // A finger 10 away pulls at 300 a second; one 100 away would give 3000 and is held to
        // 2000.
        body_.setVelocity(pull.normalized() * std::min(pull.length(), kFastestPull));
    });
}

void Cube::follow(const Touch& touch) {
    finger_ = parent()->toLocal(touch.position);
    if (touch.over()) letGo();
}

void Cube::letGo() {
    pull_.cancel();
    releaseTouches();
    body_.setVelocity({});
}

}  // namespace plimble
