#pragma once

#include <string_view>
#include <vector>

#include "engine/display/Image.h"
#include "engine/motion/Signal.h"

namespace plimble {

/// A run of a sheet's frames.
struct SpriteSequence {
    std::string name;
    int start = 1;
    int count = 1;
    std::vector<int> frames;     ///< In place of `start` and `count`.
    std::optional<Millis> time;  ///< Of one pass through the frames; without it, each lasts one frame of the app.
    int loops = kForever;        ///< 0 is for ever too. There and back is one loop.
    bool backAndForth = false;
};

enum class SpriteEvent { Began, Next, Bounce, Loop, Ended };

/// An image that plays sequences of a sheet's frames. It starts paused, at the start of its first sequence. It is as
/// large as its frame was before trimming, so that trimmed frames keep their places.
class Sprite : public Image {
public:
    Sprite() = default;
    /// With no sequences it has one of all the frames.
    Sprite(Group& parent, ImageSheet sheet, std::vector<SpriteSequence> sequences = {});

    /// Pauses at the start of that sequence. An unknown name rewinds the present one.
    void setSequence(std::string_view name);
    const std::string& sequenceName() const { return current().name; }
    /// Goes on from where it was paused, or starts again if it has ended.
    void play();
    void play(std::string_view sequence);
    void pause() { ticker_.cancel(); }
    bool playing() const { return ticker_.active(); }

    /// The position in the sequence, from 1.
    int frame() const { return positionAt(step_) + 1; }
    void setFrame(int position);
    int frameCount() const { return static_cast<int>(current().frames.size()); }
    /// 2 plays twice as fast.
    void setTimeScale(double scale) { timing_.scale = scale; }
    double timeScale() const { return timing_.scale; }

    /// `Began` when it starts, then one event for each frame that it moves on.
    Signal<SpriteEvent> played;

    void draw(Painter& painter) const override;
    Description describe() const override;

protected:
    void onRemove() override;

private:
    class Ticker;

    const SpriteSequence& current() const { return sequences_[sequence_]; }
    void choose(std::size_t sequence);
    int stepsPerLoop() const;
    std::optional<int> lastStep() const;
    int positionAt(int step) const;
    SpriteEvent eventAt(int step) const;
    void advance(Millis frameTime);
    void goTo(int step);

    /// What every frame reads, together, for the ticker to fetch early.
    struct Timing {
        double progress = 0;  ///< Towards the next step, from 0 to 1.
        double scale = 1;
        Millis stepTime{};  ///< Of the present sequence; 0 for one step to each frame of the app.
        bool begun = false;
        bool ended = false;
    };

    Timing timing_;
    Task ticker_;

    ImageSheet sheet_;
    std::vector<SpriteSequence> sequences_{{.frames = {1}}};
    std::size_t sequence_ = 0;
    int step_ = 0;  ///< Frames moved on since the sequence began.
};

}  // namespace plimble
