#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/display/Ref.h"
#include "engine/motion/Task.h"
#include "engine/motion/Tween.h"

namespace plimble {

/// The timing that all tweens share: a delay, then a number of eased runs.
class EasedJob : public Job {
public:
    void advance(Millis step) final;
    /// Through its delay, and between the steps of a tween with `every`.
    Millis steadyFor() const override;
    /// Ended by reaching its end, not by a cancel.
    bool completed() const { return completed_; }

protected:
    EasedJob(Millis time, Millis delay, Ease curve, int iterations, std::string_view tag = {}, Millis every = {});

    virtual void begin() {}
    virtual void apply(double progress) = 0;
    /// Until the end of this run, or of its delay.
    Millis untilTheEnd() const { return time_ - elapsed_; }
    virtual void complete() = 0;

private:
    /// Where the run has got to, in whole steps of `every_` when that is set.
    Millis shown(Millis elapsed) const;

    Millis time_;
    Millis elapsed_;
    Millis every_;
    Millis lastShown_{-1};
    Ease curve_;
    int iterationsLeft_;
    bool begun_ = false;
    bool completed_ = false;
};

class TweenJob final : public EasedJob {
public:
    TweenJob(Ref<> target, Tween tween);

private:
    /// The properties that a tween can move, in the order in which they are set.
    enum class Property : std::uint8_t { X, Y, XScale, YScale, Rotation, Alpha, Width, Height };
    struct Track {
        double from;
        double to;
        Property property;
    };

    std::span<Track> tracks() { return std::span(tracks_).first(trackCount_); }
    void readTracks();
    void addTrack(Property property, double now, std::optional<double> to, std::optional<double> by = {});
    void begin() override;
    void apply(double progress) override;
    void complete() override;

    // What each frame reads comes first, so that it shares the fewest cache lines; the tween is read at the ends.
    Ref<> target_;
    int trackCount_ = 0;
    std::array<Track, 8> tracks_{};  ///< At most one for each property.
    Tween tween_;
};

class AnimationJob final : public EasedJob {
public:
    explicit AnimationJob(Animation animation);

    /// One that only waits changes nothing until its end.
    Millis steadyFor() const override;

private:
    void apply(double progress) override;
    void complete() override;

    Animation animation_;
};

}  // namespace plimble
