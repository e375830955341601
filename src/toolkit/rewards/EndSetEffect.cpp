/*
 * Picks one kind of item at random, fills a group with ten to fourteen of them and lets them drift
 * in from above or below. Each tap leads to a pop, which fades the item, plays its burst and
 * counts down towards the caller's callback. The tweens run on an owner that belongs to the group
 * and is closed when the group is removed.
 */
#include "toolkit/rewards/EndSetEffect.h"

#include <algorithm>
#include <array>

#include "app/App.h"
#include "app/AppState.h"
#include "engine/Random.h"
#include "media/Music.h"
#include "media/ParticleEffect.h"
#include "media/assets/AssetLoader.h"

namespace plimble::utils {
namespace {

struct PopKind {
    std::string_view asset;
    int frames = 1;
    int framesPerColor = 1;
    bool rises = false;
    double bodyRise = 0;  ///< How far above its middle it bursts, as a share of its height.
};

constexpr std::array<PopKind, 3> kKinds{{
    {.asset = "bubblesColor", .frames = 12, .framesPerColor = 3},
    {.asset = "balloons", .frames = 4, .rises = true, .bodyRise = 0.25},
    {.asset = "heart"},
}};

constexpr int kColumns = 4;
constexpr double kColumnWidth = 240;
constexpr double kRowHeight = 160;
constexpr double kLeastWidth = 96;
constexpr int kLeftAtDistort = 3;
constexpr Millis kDriftTime = 3000ms;
constexpr Millis kFadeTime = 300ms;

class PopItems : public Group {
public:
    PopItems(Group& parent, Owner& owner, Callback onDistort)
        : Group(parent),
          app_(App::of(owner)),
          motion_(owner),
          kind_(app_.random().pick(kKinds)),
          unpopped_(app_.random().draw(10, 14)),
          onDistort_(std::move(onDistort)) {
        for (int index = 0; index < unpopped_; ++index) addItem(index);
    }

private:
    void addItem(int index) {
        Random& random = app_.random();
        const int frame = random.draw(1, kind_.frames);
        // Row 0 takes only indexes 0 and 1; row 1 takes 2 to 5, and so on, up to row 3 for index
        // 13.
        const int row = (index + kColumns / 2) / kColumns;
        const double heading = kind_.rises ? -1 : 1;
        const double x = index % kColumns * kColumnWidth + random.draw(40, 200);
        // Balloons start below the middle and move up, the others start above it and move down.
        // Row 0 starts 240 to 320 away and drifts 450 to 550, so it ends 130 to 310 past the
        // middle; row 3 starts 480 further out and stops 170 to 350 short of it.
        const double y = app_.state().center.y - heading * (random.draw(240, 320) + row * kRowHeight);

        const auto item = app_.assetLoader().NewImage(this, kind_.asset, {.frame = frame}).at(x, y);
        // Small pictures are enlarged to be easy to hit: one 48 wide is doubled to 96, while one
        // of 96 or more keeps its size.
        item->setScale(std::max(1.0, kLeastWidth / item->width()));
        item->swallowInput();
        // Frames lie in groups by colour: bubble frames 1 to 3 give colour 1, and 10 to 12 give
        // colour 4.
        item->whenTapped([this, item, frame] { pop(item, (frame - 1) / kind_.framesPerColor + 1); });
        motion_.tween(item, {.dy = heading * random.draw(450, 550), .time = kDriftTime});
    }

    void pop(const Ref<>& item, int colorId) {
        // The handler is emptied first, so that a tap during the fade does not count the same item
        // twice.
        item->whenTapped([] {});
        motion_.tween(item, {.alpha = 0, .time = kFadeTime});
        app_.music().playEventSound("pop");
        if (kind_.asset == "heart") {
            app_.particleEffect().addHeartPopEffect(item);
        } else {
            // A balloon shown 200 high bursts 50 above its position.
            const Vec2 body = item->position() - Vec2{0, item->height() * item->yScale() * kind_.bodyRise};
            app_.particleEffect().addBubbleExplodeEffect({this, body}, colorId);
        }
        // The test is for equality, so later pops do not call again. Of twelve items, the ninth
        // pop brings the call.
        if (--unpopped_ == kLeftAtDistort) motion_.sequence().call(onDistort_);
    }

    void onRemove() override {
        motion_.close();
        onDistort_ = {};
    }

    // The order of the members matters: kind_ and unpopped_ are drawn through app_, which must be
    // set before them.
    App& app_;
    Owner motion_;
    PopKind kind_;
    int unpopped_;
    Callback onDistort_;
};

}  // namespace

Ref<Group> showEndSetEffect(Owner& owner, const Ref<Group>& parent, Callback onDistort) {
    return parent->add<PopItems>(owner, std::move(onDistort));
}

}  // namespace plimble::utils
