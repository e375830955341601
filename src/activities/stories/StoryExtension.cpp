/*
 * Plays the scripted actions of one story's page objects, chosen by the story's name. A page calls
 * init with the owner of its tweens and its layer, then addObject for each object, after which
 * performObjAction looks up the action named in the object's record and runs it through a table of
 * member functions. Objects are known by their node's address; an action that marks its object
 * keeps it in a running set, and a marked object ignores further requests. Several actions also
 * move other actors, found by their place among the layer's children, so the order of the layer
 * matters.
 */
#include "activities/stories/StoryExtension.h"

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "app/App.h"
#include "app/AppState.h"
#include "engine/Random.h"
#include "engine/display/Sprite.h"
#include "formats/StoryWords.h"
#include "media/Music.h"
#include "media/ParticleEffect.h"
#include "media/assets/AssetLoader.h"

namespace plimble {
namespace {

// Both make and actionsOf answer to this name, so an extension and its list of actions go
// together.
constexpr std::string_view kGrumbleduff = "storyGrumbleduff";

// Multiplies the offset at which puff starts its smoke; at 1 the offset is used as written.
constexpr double kBgScale = 1;

// An absent part means a random one in shift, whereas zero is a real value: {5, 0} moves sideways
// and not up or down.
struct Offset {
    std::optional<double> dx, dy;
};

/// The dog's day: fruit and leaves fall, smoke rises, the animals run, jump and fly, and dreams float up.
class Grumbleduff final : public StoryExtension {
public:
    explicit Grumbleduff(App& app) : app_(app) {}

    // Both containers are keyed by address, so entries of an earlier page must go: a new node
    // could be given an old one's address and pass for running. The owner is held as a plain
    // pointer and must outlast the actions.
    void init(Owner& page, Ref<Group> layer) override {
        page_ = &page;
        layer_ = std::move(layer);
        running_.clear();
        records_.clear();
    }

    // The record is copied, so later edits to the page's own record do not reach this one. Adding
    // the same object again replaces its copy.
    void addObject(const Ref<>& object, const StoryObject& record) override {
        if (object) records_[object.get()] = record;
    }

    bool isRunning(const Ref<>& object) const override { return object && running_.contains(object.get()); }

    // Does nothing before init, for a null or running object, or for one whose record is absent or
    // names no action.
    void performObjAction(const Ref<>& object) override {
        if (!page_ || !object || isRunning(object)) return;
        const auto record = records_.find(object.get());
        if (record == records_.end() || !record->second.actionEffect) return;
        const std::string& name = *record->second.actionEffect;
        using Action = void (Grumbleduff::*)(const Ref<>&);
        // The keys are the names that story records use, which need not match the functions:
        // "dropLeaf" runs fall and "fly" runs flyNow. Being literals, they outlive the views that
        // the static table keeps.
        static const std::map<std::string_view, Action> actions{
            {"sunSpeck", &Grumbleduff::sunSpeck},
            {"dirtFlower", &Grumbleduff::dirtFlower},
            {"createAndDropLeaves", &Grumbleduff::createAndDropLeaves},
            {"dropLeaf", &Grumbleduff::fall},
            {"createSmokeAndHide", &Grumbleduff::createSmokeAndHide},
            {"windowHide", &Grumbleduff::windowHide},
            {"dog3run", &Grumbleduff::dog3run},
            {"dream", &Grumbleduff::dream},
            {"jumpCat", &Grumbleduff::jumpCat},
            {"dropApple", &Grumbleduff::drop},
            {"createAndDropApple", &Grumbleduff::createAndDropApple},
            {"fly", &Grumbleduff::flyNow},
            {"jumpAndBirdFly", &Grumbleduff::jumpAndBirdFly},
            {"dog8run", &Grumbleduff::dog8run},
            {"dog9run", &Grumbleduff::dog9run},
            {"moveBoard", &Grumbleduff::moveBoard},
            {"pullDog", &Grumbleduff::pullDog},
            {"runAll", &Grumbleduff::runAll},
        };
        // A name that is not in the table is passed over in silence.
        if (const auto action = actions.find(name); action != actions.end()) (this->*action->second)(object);
    }

private:
    int draw(int low, int high) { return app_.random().draw(low, high); }
    // May be used once init has set the owner; performObjAction turns requests away until then.
    Owner& page() { return *page_; }
    const ScreenMetrics& screen() const { return app_.state(); }

    /// The layer's k-th object, counted from 1.
    Ref<> nth(std::size_t k) const {
        // An out-of-range place gives an empty reference, which callers must allow for. The count
        // runs over the layer's present children, including pictures that actions have added to
        // it.
        if (!layer_ || k < 1 || k > layer_->children().size()) return {};
        return layer_->children()[k - 1];
    }
    // Marks are not counted: however often an object is marked, one free releases it.
    void mark(const Ref<>& object) {
        if (object) running_.insert(object.get());
    }
    void free(const Ref<>& object) {
        if (object) running_.erase(object.get());
    }
    static void startSprite(const Ref<>& object) {
        if (const auto sprite = object.as<Sprite>()) sprite->play();
    }
    // Rewinds to the first frame, frames being counted from 1; a node that is not a sprite is left
    // alone.
    static void stopSprite(const Ref<>& object) {
        if (const auto sprite = object.as<Sprite>()) {
            sprite->pause();
            sprite->setFrame(1);
        }
    }
    /// The point where a particle effect starts: the record's, or the object's position.
    Vec2 particlePoint(const Ref<>& object) const {
        // Each coordinate is replaced on its own: a record with just an actionX of 40 gives 40 and
        // the object's own y.
        Vec2 point = object->position();
        if (const auto record = records_.find(object.get()); record != records_.end()) {
            if (record->second.actionX) point.x = *record->second.actionX;
            if (record->second.actionY) point.y = *record->second.actionY;
        }
        return point;
    }
    // Can return an empty reference, so callers test the result or pass it to a step that does.
    Ref<Image> addPicture(std::string_view id, Vec2 at, double scale = 1) {
        const auto picture = app_.assetLoader().NewImage(layer_, id, {.scale = scale});
        if (picture) picture->setPosition(at);
        return picture;
    }

    // Shared steps.

    void drop(const Ref<>& object) {
        // Nothing in this step frees the object, so one that has dropped does not drop again on
        // the next tap. The caller must pass a real object, as no null test is made.
        mark(object);
        // The target is absolute: with the content ending at 768 and an object 60 high, y becomes
        // 708. The sideways part is relative to where the object stands.
        page().tween(object, {.y = screen().maxContentY - object->height(),
                              .dx = static_cast<double>(draw(-50, 50)),
                              .rotation = static_cast<double>(draw(30, 180)),
                              .time = 700ms,
                              .delay = Millis{draw(1, 300)}});
    }
    // Accepts null because createAndDropLeaves hands over new pictures untested. As in drop, the
    // mark is left standing.
    void fall(const Ref<>& object) {
        if (!object) return;
        mark(object);
        // Adding the height carries the object past the lower edge, to 828 for the same 768 and
        // 60, where drop would stop short of it.
        page().tween(object, {.y = screen().maxContentY + object->height(),
                              .dx = static_cast<double>(draw(-50, 50)),
                              .rotation = static_cast<double>(draw(300, 500)),
                              .time = 2500ms,
                              .delay = Millis{draw(1, 300)}});
    }
    // The smoke swells from a tenth of its size while rising for 1200ms, then fades for 300ms and
    // is removed. With reveals set, the object is faded in and freed afterwards, so a series of
    // puffs needs exactly one such call.
    void puff(const Ref<>& object, bool reveals) {
        const Vec2 at = object->position() + Vec2{-70 * kBgScale, -96 * kBgScale};
        const auto smoke = addPicture(draw(1, 2) == 1 ? "smoke1" : "smoke2", at);
        if (smoke) {
            smoke->setScale(0.1);
            page()
                .sequence()
                .tween(smoke, {.dy = -120, .scale = 1, .time = 1200ms})
                .tween(smoke, {.dy = -40, .scale = 1.3, .alpha = 0, .time = 300ms, .thenRemove = true});
        }
        if (reveals) {
            // Waits out the smoke's 1500ms. It does not depend on the smoke picture, so the object
            // reappears even if that failed to load.
            page().sequence().wait(1200ms + 300ms).tween(object, {.alpha = 1, .time = 600ms}).call([this, object] {
                free(object);
            });
        }
    }
    // Two relative legs of a second each, then a jump back to the stored home. With draws of 100
    // and -350, then -50, the object ends 50 to the right of home and 650 above it. The delay
    // applies to the sound, not to the flight.
    void fly(const Ref<>& object, Millis soundDelay) {
        mark(object);
        const Vec2 home = object->position();
        startSprite(object);
        if (const auto record = records_.find(object.get());
            record != records_.end() && record->second.sound && !record->second.sound->text.empty()) {
            // The sound's name is copied into the callback, so it stays valid even if the records
            // are cleared before the delay has passed.
            page().after(soundDelay,
                         [&music = app_.music(), sound = record->second.sound->text] { music.playEventSound(sound); });
        }
        const double dx1 = draw(-300, 300), dy1 = draw(-400, -300), dx2 = draw(-200, 200);
        page()
            .sequence()
            .tween(object, {.dx = dx1, .dy = dy1, .time = 1000ms})
            .tween(object, {.dx = dx2, .dy = -300, .time = 1000ms})
            .call([this, object, home] {
                object->setPosition(home);
                stopSprite(object);
                free(object);
            });
    }
    void flyNow(const Ref<>& object) { fly(object, 1ms); }
    // Moves out and back home; without a time for the way back, it takes as long as the way out.
    // Home is read at the call, so the object should be at rest by then.
    void shift(const Ref<>& object, Offset offset = {}, Millis out = 300ms, std::optional<Millis> back = {}) {
        if (!object) return;
        // value_or evaluates its argument in any case, so both random numbers are drawn even when
        // the offset is given.
        const double dx = offset.dx.value_or(draw(-10, 10)), dy = offset.dy.value_or(draw(-10, 10));
        mark(object);
        const Vec2 home = object->position();
        page()
            .sequence()
            .tween(object, {.dx = dx, .dy = dy, .time = out})
            .tween(object, {.position = home, .time = back.value_or(out)})
            .call([this, object] {
                free(object);
                stopSprite(object);
            });
    }
    // The way back goes to rotation 0, not to the former angle, so it suits objects that normally
    // stand upright.
    void tilt(const Ref<>& object, std::optional<double> angle = {}) {
        if (!object) return;
        const double to = angle.value_or(draw(-10, 10));
        mark(object);
        page()
            .sequence()
            .tween(object, {.rotation = to, .time = 300ms})
            .tween(object, {.rotation = 0, .time = 300ms})
            .call([this, object] { free(object); });
    }
    // The object is knocked aside, held there for 800ms and put straight back, which frees it
    // after about a second.
    void bump(const Ref<>& object) {
        mark(object);
        const Vec2 home = object->position();
        page().sequence().tween(object, {.dx = 30, .dy = 30, .time = 200ms}).wait(800ms).call([this, object, home] {
            object->setPosition(home);
            free(object);
        });
    }

    // The actions.

    void sunSpeck(const Ref<>& object) { app_.particleEffect().addSunSpeckEffect({layer_, particlePoint(object)}); }
    // The mark set by bump also limits the particles to one burst at a time; sunSpeck sets no mark
    // and can be repeated at once.
    void dirtFlower(const Ref<>& object) {
        bump(object);
        app_.particleEffect().addDirtFlowerEffect({layer_, particlePoint(object)});
    }
    // The leaves are marked by fall but the object is not, so each tap brings down three to five
    // more.
    void createAndDropLeaves(const Ref<>& object) {
        for (int n = draw(3, 5); n > 0; --n) {
            const Vec2 at = object->position() + Vec2{double(draw(-300, 300)), -double(draw(100, 200))};
            fall(addPicture(draw(1, 2) == 1 ? "leaf1" : "leaf2", at));
        }
    }
    void createAndDropApple(const Ref<>& object) {
        static constexpr std::array<std::string_view, 3> kApples{"apple1", "apple2", "apple3"};
        // The test for a picture is needed because drop, unlike fall, uses the object unchecked.
        for (int n = draw(1, 2); n > 0; --n) {
            const Vec2 at = object->position() + Vec2{double(draw(-200, 200)), -double(draw(100, 150))};
            if (const auto apple = addPicture(app_.random().pick(kApples), at)) drop(apple);
        }
    }
    // Three puffs start at 0, 300 and 600ms, and just the last reveals. The object therefore
    // begins to return at 600 + 1500 = 2100ms and is freed at 2700ms.
    void createSmokeAndHide(const Ref<>& object) {
        mark(object);
        page().tween(object, {.alpha = 0, .time = 300ms});
        puff(object, false);
        page().after(300ms, [this, object] { puff(object, false); });
        page().after(600ms, [this, object] { puff(object, true); });
    }
    void windowHide(const Ref<>& object) {
        mark(object);
        page()
            .sequence()
            .tween(object, {.alpha = 0, .time = 300ms})
            .wait(800ms)
            .tween(object, {.alpha = 1, .time = 300ms})
            .call([this, object] { free(object); });
    }
    // The object steps back by 30, is swapped at 400ms for a running sprite that leaves on the
    // right, and then reappears at home. The layer's first child is hidden while this goes on.
    void dog3run(const Ref<>& object) {
        mark(object);
        const double homeX = object->x();
        startSprite(nth(3));
        page().tween(object, {.dx = -30, .time = 200ms, .onComplete = [this] {
                                  if (const auto first = nth(1)) first->setAlpha(0);
                              }});
        // Made ahead of time and kept transparent until the swap, at the place where the object
        // stands before its step back.
        const auto runner = app_.assetLoader().NewSprite(
            layer_, "p3dog",
            {{.name = "p3dog", .start = 5, .count = 5, .time = 500ms, .loops = 0, .backAndForth = true}});
        if (runner) {
            runner->setPosition(object->position());
            if (const auto record = records_.find(object.get()); record != records_.end())
                runner->setAnchor({record->second.anchorX.value_or(0.5), record->second.anchorY.value_or(0.5)});
            runner->setAlpha(0);
        }
        // By 400ms the 200ms step has ended, so that tween no longer works against the x set here.
        // The object is moved home while it is invisible.
        page().after(400ms, [this, object, homeX, runner] {
            object->setAlpha(0);
            object->setX(homeX);
            stopSprite(object);
            // Shared by both endings. If the runner could not be made, this is called at once, or
            // the object would stay hidden and marked.
            const auto back = [this, object] {
                object->setAlpha(1);
                if (const auto first = nth(1)) first->setAlpha(1);
                free(object);
            };
            if (!runner) {
                back();
                return;
            }
            runner->setAlpha(1);
            runner->play();
            page().tween(runner, {.x = screen().maxContentX + object->width(),
                                  .time = 1500ms,
                                  .delay = 10ms,
                                  .onComplete = [back, runner] {
                                      back();
                                      runner->remove();
                                  }});
        });
    }
    // Three letters and three bubbles follow one another on staggered timers. The last bubble
    // waits 1100ms and lasts 800 + 1000 + 300, so the object is freed at 3200ms, after the last
    // letter has gone at 1900ms.
    void dream(const Ref<>& object) {
        mark(object);
        static constexpr std::array<std::string_view, 3> kLetters{"z1", "z2", "z3"};
        static constexpr std::array<double, 3> kLetterAcross{0, -30, 0}, kBubbleAcross{50, 90, 200},
            kBubbleScale{0.2, 0.4, 0.8};
        for (int i = 1; i <= 3; ++i) {
            const auto index = static_cast<std::size_t>(i - 1);
            if (const auto letter = addPicture(app_.random().pick(kLetters),
                                               object->position() + Vec2{kLetterAcross[index], -120}, 0.65)) {
                letter->setAlpha(0);
                page()
                    .sequence()
                    .wait(350ms * (i - 1))
                    .tween(letter, {.dx = -30, .dy = -20, .xScale = 0.8, .yScale = 0.75, .alpha = 1, .time = 350ms})
                    .tween(letter, {.dy = -50, .time = 700ms})
                    .tween(letter, {.dy = -20, .alpha = 0, .time = 150ms, .thenRemove = true});
            }
            // The group stays empty until its turn comes, so nothing shows during the wait
            // although it already has its place and scale. The bubbles start 110, 140 and 170
            // above the object.
            const auto bubble = layer_->add();
            bubble->setPosition(object->position() + Vec2{kBubbleAcross[index], -(80.0 + 30 * i)});
            bubble->setScale(0.1 * i);
            // The third bubble bears the dream's picture and also the release of the object; a
            // release by an earlier one would let a new dream start over this one.
            const bool last = i == 3;
            page()
                .sequence()
                .wait(500ms + 300ms * (i - 1))
                .call([this, bubble, last] {
                    addPictureIn(bubble, "dreambubble");
                    if (last) addPictureIn(bubble, draw(1, 2) == 1 ? "fish" : "yarn", 0.8);
                })
                .tween(bubble, {.scale = kBubbleScale[index], .time = 800ms})
                .wait(1000ms)
                .tween(bubble, {.alpha = 0, .time = 300ms, .thenRemove = true})
                .call([this, object, last] {
                    if (last) free(object);
                });
        }
    }
    void addPictureIn(const Ref<Group>& group, std::string_view id, double scale = 1) {
        app_.assetLoader().NewImage(group, id, {.scale = scale});
    }
    void jumpCat(const Ref<>& object) {
        mark(object);
        const Vec2 home = object->position();
        // Fetched once and captured, so the later steps work on the same two nodes even if the
        // layer's children change meanwhile.
        const Ref<> first = nth(1), second = nth(2);
        const Vec2 secondHome = second ? second->position() : Vec2{};
        // The object hops and lands where it was, while the first child is hidden and the second
        // leaps away in its place. The second's two legs add up to 320 across and 180 down, after
        // which it is hidden and sent home, 1600ms after the start.
        page().tween(
            object, {.dx = 20, .dy = -60, .time = 300ms, .onComplete = [this, object, home, first, second, secondHome] {
                         page().sequence().tween(object, {.dx = -20, .dy = 60, .time = 300ms}).call([object, home] {
                             stopSprite(object);
                             object->setPosition(home);
                         });
                         if (first) first->setAlpha(0);
                         // With no second child to leap, the first is shown again, and the mark
                         // lasts 300ms longer to cover the object's way down.
                         if (!second) {
                             if (first) first->setAlpha(1);
                             page().after(300ms, [this, object] { free(object); });
                             return;
                         }
                         second->setAlpha(1);
                         startSprite(second);
                         page()
                             .sequence()
                             .tween(second, {.dx = 200, .dy = -60, .time = 400ms})
                             .tween(second, {.dx = 120, .dy = 240, .time = 400ms})
                             .wait(500ms)
                             .call([this, object, first, second, secondHome] {
                                 if (first) first->setAlpha(1);
                                 second->setAlpha(0);
                                 second->setPosition(secondHome);
                                 stopSprite(second);
                                 free(object);
                             });
                     }});
    }
    void jumpAndBirdFly(const Ref<>& object) {
        const Vec2 home = object->position();
        page().tween(object,
                     {.dx = -20, .dy = -60, .time = 300ms, .onComplete = [this, object, home] {
                          // Starts from the second child and passes over the jumper and those
                          // already flying. The flights begin together; it is their sounds that
                          // are spaced, 200ms for k = 2 and 400ms for k = 3.
                          for (std::size_t k = 2; layer_ && k <= layer_->children().size(); ++k) {
                              const Ref<> bird = nth(k);
                              if (bird && !isRunning(bird) && bird != object)
                                  fly(bird, 200ms * static_cast<int>(k - 1));
                          }
                          page().sequence().tween(object, {.dx = 20, .dy = 60, .time = 300ms}).call([object, home] {
                              stopSprite(object);
                              object->setPosition(home);
                          });
                      }});
    }
    // Runs out past the scene's left edge by half the object's width, then returns to the old x in
    // one jump.
    void dog8run(const Ref<>& object) {
        mark(object);
        const double homeX = object->x();
        page().tween(object,
                     {.x = screen().sceneX - object->width() / 2, .time = 3000ms, .onComplete = [this, object, homeX] {
                          stopSprite(object);
                          object->setX(homeX);
                          free(object);
                      }});
    }
    void dog9run(const Ref<>& object) {
        // Drawn once and shared, so the object and the second child move as one.
        const Offset offset{double(draw(-10, 10)), double(draw(-10, 10))};
        shift(object, offset);
        // Shifting the same object twice would set two tweens against each other, hence the test.
        // A missing child is no trouble, as shift and tilt both ignore null.
        if (nth(2) != object) shift(nth(2), offset);
        tilt(nth(1), 15);
        tilt(nth(3), 4);
        tilt(nth(4), -4);
    }
    void moveBoard(const Ref<>& object) { tilt(object); }
    // The object's own sprite is not started here, but shift stops the sprite of each child it
    // moves when that child is home again. The first and fourth move by 5 across and the others by
    // 10.
    void pullDog(const Ref<>& object) {
        for (const std::size_t k : {1u, 4u, 5u, 6u})
            if (nth(k) != object) startSprite(nth(k));
        shift(nth(1), {5, 0}, 320ms);
        shift(nth(4), {5, -2.5}, 320ms);
        shift(nth(2), {10, -2.5}, 320ms);
        shift(nth(5), {10, -5}, 320ms);
        shift(nth(6), {10, -5}, 320ms);
    }
    void runAll(const Ref<>& object) {
        if (!layer_) return;
        for (const Ref<>& other : layer_->children())
            if (other != object) startSprite(other);
        // These slide 600 left and 600 down in two seconds, and the 1ms return makes them reappear
        // at home at once.
        for (const std::size_t k : {1u, 2u, 4u})
            if (const Ref<> runner = nth(k)) shift(runner, {-600, 600}, 2000ms, 1ms);
        // fly takes the present position as home, so a child already in flight must be skipped or
        // it would settle in mid-air.
        for (const std::size_t k : {3u, 5u})
            if (const Ref<> flier = nth(k); flier && !isRunning(flier)) fly(flier, 1ms);
    }

    App& app_;
    // Not owned, and null until init.
    Owner* page_ = nullptr;
    Ref<Group> layer_;
    // The addresses are compared and never followed, so an entry does not keep its node alive.
    std::set<const Node*> running_;
    std::map<const Node*, StoryObject> records_;
};

}  // namespace

// Each call makes a separate extension with its own state; any other name gives null, which the
// caller must expect.
std::unique_ptr<StoryExtension> storyExtension::make(App& app, std::string_view name) {
    if (name == kGrumbleduff) return std::make_unique<Grumbleduff>(app);
    return nullptr;
}

// This list is kept apart from the table in performObjAction, so a new action has to be entered in
// both. An unknown name gives an empty span.
std::span<const std::string_view> storyExtension::actionsOf(std::string_view name) {
    if (name == kGrumbleduff) return consts::grumbleduffActions;
    return {};
}

}  // namespace plimble
