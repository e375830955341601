/*
 * Plays sequences of sheet frames by counting steps. While a sprite plays, its ticker calls
 * `advance`, which turns elapsed time into whole steps, moves on through `goTo` and emits an event
 * for each. The frame shown, the kind of event and the end are all derived from the step and the
 * present sequence, so `choose` must come before `goTo`.
 */
#include "engine/display/Sprite.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <numeric>
#include <span>

#include "engine/render/Painter.h"

namespace plimble {
namespace {

/// Gives every sequence its list of frames.
std::vector<SpriteSequence> spelledOut(std::vector<SpriteSequence> sequences, int framesOnSheet) {
    if (sequences.empty()) sequences.push_back({.count = framesOnSheet});
    for (SpriteSequence& sequence : sequences) {
        if (!sequence.frames.empty()) continue;
        // At least one frame, even from an empty sheet, because the frame count is a divisor
        // later. Start 3 and count 4 give 3, 4, 5, 6.
        sequence.frames.resize(std::clamp(sequence.count, 1, std::max(framesOnSheet, 1)));
        std::iota(sequence.frames.begin(), sequence.frames.end(), std::min(sequence.start, framesOnSheet));
    }
    return sequences;
}

}  // namespace

/// Moves a sprite on once a frame. It is lighter than a timer, which shows in a frame of many sprites.
class Sprite::Ticker final : public Job {
public:
    explicit Ticker(Sprite& sprite) : Job(Kind::Timer), sprite_(sprite) {
        setOwnBytes(sizeof(Ticker));
        setSubject(std::as_bytes(std::span(&sprite.timing_, 1)));
    }
    void advance(Millis step) override { sprite_.advance(step); }
    /// A sprite that loops for ever is idle scenery.
    bool idleScenery() const override { return Job::idleScenery() || !sprite_.lastStep(); }

private:
    Sprite& sprite_;
};

// The base reads the sheet before `sheet_` takes it over, and `sequences_` needs `sheet_` filled,
// so the order of the members matters.
Sprite::Sprite(Group& parent, ImageSheet sheet, std::vector<SpriteSequence> sequences)
    : Image(parent, sheet.frame(1), sheet.frame(1).sourceSize),
      sheet_(std::move(sheet)),
      sequences_(spelledOut(std::move(sequences), sheet_.count())) {
    choose(0);
    goTo(0);
}

void Sprite::choose(std::size_t sequence) {
    sequence_ = sequence;
    // A missing time compares as less than 0ms and gives 0. 500ms over 5 frames is 100ms a step;
    // back and forth, a loop then lasts 8 steps, or 800ms.
    timing_.stepTime = current().time > 0ms ? *current().time / frameCount() : 0ms;
}

void Sprite::setSequence(std::string_view name) {
    const auto found = std::ranges::find(sequences_, name, &SpriteSequence::name);
    if (found != sequences_.end()) choose(found - sequences_.begin());
    pause();
    timing_.begun = false;
    setFrame(1);
}

void Sprite::play() {
    if (playing()) return;
    if (timing_.ended) setSequence(sequenceName());
    ticker_ = start(std::make_shared<Ticker>(*this));
}

void Sprite::play(std::string_view sequence) {
    setSequence(sequence);
    play();
}

// Leaves it playing or paused as it was. Clearing `ended` lets `play` go on from here instead of
// rewinding.
void Sprite::setFrame(int position) {
    timing_.progress = 0;
    timing_.ended = false;
    goTo(std::clamp(position, 1, frameCount()) - 1);
}

// With 5 frames, back and forth takes 8 steps: positions 0 to 4, then 3, 2, 1. The max keeps a
// single frame from giving 0, by which `positionAt` would divide.
int Sprite::stepsPerLoop() const { return current().backAndForth ? std::max(1, 2 * frameCount() - 2) : frameCount(); }

std::optional<int> Sprite::lastStep() const {
    if (current().loops <= 0) return {};
    // Going back and forth, it comes to rest on the frame from which it set out.
    const bool returns = current().backAndForth && frameCount() > 1;
    return current().loops * stepsPerLoop() - (returns ? 0 : 1);
}

int Sprite::positionAt(int step) const {
    const int inLoop = step % stepsPerLoop();
    return inLoop < frameCount() ? inLoop : stepsPerLoop() - inLoop;
}

SpriteEvent Sprite::eventAt(int step) const {
    const int inLoop = step % stepsPerLoop();
    if (inLoop == 0) return SpriteEvent::Loop;
    return current().backAndForth && inLoop == frameCount() - 1 ? SpriteEvent::Bounce : SpriteEvent::Next;
}

void Sprite::advance(Millis frameTime) {
    constexpr double kMostStepsAtOnce = 16;
    constexpr double kRoundingSlack = 1e-9;
    const Millis stepTime = timing_.stepTime > 0ms ? timing_.stepTime : frameTime;
    // Steps of 100ms and a frame of 250ms add 2.5: two steps now, and a half kept. The upper limit
    // bounds the catching up after a long frame; a negative scale adds nothing.
    timing_.progress += std::clamp(timing_.scale * frameTime / stepTime, 0.0, kMostStepsAtOnce);

    // A listener may pause it, remove it or give it another sequence.
    if (!std::exchange(timing_.begun, true)) {
        played.emit(SpriteEvent::Began);
        if (!playing()) return;
    }
    while (timing_.progress + kRoundingSlack >= 1) {
        timing_.progress -= 1;
        // Tested before moving on, so the last frame stays for its full step. An endless sequence
        // has no last step, and the comparison fails.
        if (step_ == lastStep()) {
            // Paused and marked as ended before the event goes out, so that a listener can call
            // `play` to start again.
            pause();
            timing_.ended = true;
            return played.emit(SpriteEvent::Ended);
        }
        goTo(step_ + 1);
        played.emit(eventAt(step_));
        if (!playing()) return;
    }
}

void Sprite::goTo(int step) {
    step_ = step;
    const Size before = imageFrame().sourceSize;
    setImageFrame(sheet_.at(current().frames[positionAt(step)]));

    // Whatever stretch it was given carries over to a frame of another size.
    const Size after = imageFrame().sourceSize;
    // A sprite 50 wide on a frame of 100 becomes 60 wide on one of 120. An empty frame has no
    // ratio to carry over.
    if (after == before || before.width == 0 || before.height == 0) return;
    setSize({width() * after.width / before.width, height() * after.height / before.height});
}

void Sprite::draw(Painter& painter) const {
    const ImageFrame& shown = imageFrame();
    if (!shown) return;
    const Bounds box = localBounds();
    if (shown.size == shown.sourceSize) return painter.rectangle(box, color(), fill());
    const Transform fromSource = Transform::mapping(Bounds::at({}, shown.sourceSize), box);
    painter.rectangle(fromSource(Bounds::at(shown.trim, shown.size)), color(), fill());
}

Description Sprite::describe() const {
    Description description = Image::describe();
    description.kind = "sprite";
    return description;
}

void Sprite::onRemove() {
    Image::onRemove();
    sheet_ = {};
}

}  // namespace plimble
