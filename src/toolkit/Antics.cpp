#include "toolkit/Antics.h"

#include <algorithm>

#include "app/App.h"
#include "engine/Random.h"
#include "media/Music.h"

namespace plimble {
namespace {

/// The time for each unit of length, where the path is to be run at one speed and its first leg can set it.
std::optional<Millis> paceOf(const PathOptions& options, double firstLeg) {
    if (!options.constantTime || firstLeg == 0) return {};
    return *options.constantTime / firstLeg;
}

}  // namespace

Task utils::bloom(Owner& owner, const Ref<>& image, BloomOptions options) {
    constexpr double kGlow = 0.4;
    const auto expose = [image](double stops) { image->setFilter(Filter::exposure(stops)); };
    expose(0);
    return owner.sequence()
        .animate({.to = kGlow, .time = 2 * options.time, .ease = Ease::ThereAndBack, .onValue = expose})
        .alongside(image, {.time = 2 * options.time})  // which ends it with the image
        .call(std::move(options.onEach))
        .repeat(options.count == kForever ? kForever : std::max(options.count, 1));
}

void utils::setPath(Owner& owner, const Ref<>& object, const std::vector<PathPoint>& points,
                    const PathOptions& options) {
    constexpr double kSpin = -30;
    if (points.empty()) return;
    if (points.size() > 1 && object->alpha() == 0) object->setAlpha(1);

    Vec2 from = object->position();
    const Vec2 origin = options.useDelta ? from : Vec2{};
    const auto pace = paceOf(options, from.distanceTo(origin + points.front().position));
    Tween leg{.time = {}, .delay = options.delay, .ease = options.easingMethod, .tag = options.tag};
    for (const PathPoint& point : points) {
        const Vec2 to = origin + point.position;
        leg.position = to;
        leg.delay += leg.time;
        leg.time = pace ? *pace * from.distanceTo(to) : point.time.value_or(kDefaultTweenTime);
        leg.ease = point.easingMethod.value_or(leg.ease);
        leg.onComplete = [object, spin = options.spin,
                          callBack = &point == &points.back() ? options.callBack : Callback{}] {
            if (spin) object->setRotation(object->rotation() + kSpin);
            if (callBack) callBack();
        };
        owner.tween(object, leg);
        from = to;
    }
}

Node::TapListener utils::onMovingObjectTap(App& app, Owner& owner, const Ref<>& figure, double restRotation) {
    constexpr double kHop = 250;
    return [&app, &owner, figure, restRotation, move = Task{}](const Tap&) mutable {
        if (move.active()) return false;
        const bool spins = app.random().coinFlip();
        const double rise = spins ? 0 : kHop;
        move = owner.sequence()
                   .tween(figure,
                          {.dy = -rise, .rotation = spins ? figure->rotation() + 360 : restRotation, .time = 300ms})
                   .tween(figure, {.dy = rise, .time = 250ms});
        app.music().playEventSound("partReturn");
        return true;
    };
}

}  // namespace plimble
