#pragma once

#include <optional>
#include <string>
#include <vector>

#include "activities/words/trace/TraceData.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/motion/Signal.h"

namespace plimble {

class App;
class Scene;

/// How a trace object looks and where it stands. Only `dots` and `iteration` have no default.
struct TraceParams {
    /// The checkpoints of each stroke, in drawing order. Without them no object is made.
    std::optional<TraceStrokes> dots;
    /// 1 lays ink; 2 and more lay stamps of the picture `name`.
    int iteration = 1;
    /// Of the canvas, the checkpoints' places, the ink and the dragger.
    double scale = 1;
    /// Of the canvas before scaling; the whole screen's unless given.
    std::optional<Size> size;
    /// Of its centre; the centre of the content unless given.
    std::optional<Vec2> position;
    std::string traceImage;  ///< The letter's picture, stretched over the canvas; none if empty.
    std::optional<Color> hue;
    double strokeWidth = 30;
    Color paintColor{0, 0, 0, 1};
    Color canvasColor{1, 1, 1, 0};
    /// The start marker, the dragger and the stamps. "pacman" is a sprite that chomps.
    std::string name = "0";
    std::optional<double> dotScale;  ///< `scale` unless given.
};

/// One checkpoint of a stroke, told by its stroke and its number in the stroke, both from 1.
struct TraceCheckpoint {
    Ref<Image> image;
    int strokeNumber = 1;
    int dotNumber = 1;
};

/// A letter to be traced with one finger: its picture, the checkpoints of each stroke, and the paint that the finger
/// lays. The finger has to start each stroke at its start marker and pass its checkpoints in order; straying from the
/// stroke, or lifting too early, loses that attempt's paint and starts the stroke again. It reports how it goes by its
/// four signals. It knows nothing of letters, and nothing is reset in place: a fresh trace is a new object.
class TraceObject : public Group {
public:
    /// Null, after a line on the console, when `params.dots` is missing. The dragger that follows the finger lies on
    /// the stage, above every scene, and goes with the object or with `scene`, whichever goes first.
    static Ref<TraceObject> make(Scene& scene, const Ref<Group>& parent, TraceParams params);

    TraceObject(Group& parent, Scene& scene, TraceParams params, TraceStrokes dots);

    /// The checkpoint that the finger has reached: its stroke, and its number in the stroke less one. It comes once
    /// more, with the same numbers, when the stroke is completed.
    Signal<int, int> dotReached;
    /// An attempt has been given up: the finger strayed, lifted too early, or the object was made inactive.
    Signal<> offPath;
    Signal<int> strokeCompleted;
    /// Right after the last stroke's completion.
    Signal<> traceCompleted;

    /// While false the checkpoints hide and a touch only ends a trace in progress as off the path.
    bool isActive = true;
    /// Every stamp laid, in order, over all strokes and attempts. Those of an attempt given up have been removed.
    std::vector<Ref<Image>> players;

    // Kept here for the letter's users, which the object itself never reads.
    std::string letter;     ///< The small letter that it traces.
    bool complete = false;  ///< Its user has taken the letter as done.
    int index = 0;          ///< Its place among the letters of a word, from 1.

    /// Of the checkpoints' places: a point of a stroke lies at its coordinates times this.
    double scale() const { return params_.scale; }
    int strokeCount() const { return static_cast<int>(dots_.size()); }
    /// The stroke to be traced, from 1; past the last once the trace is done.
    int currentStroke() const { return stroke_; }
    bool tracing() const { return tracing_; }
    bool done() const { return stroke_ > strokeCount(); }
    const std::vector<TraceCheckpoint>& checkpoints() const { return checkpoints_; }
    /// Of a stroke, from 1, in the object's coordinates.
    Vec2 checkpointAt(int stroke, int dot) const;
    const Ref<Rect>& canvas() const { return canvas_; }
    const Ref<Image>& dragger() const { return dragger_; }

protected:
    void onRemove() override;

private:
    /// What a touch is measured against: the checkpoint reached last and the one after it.
    struct Leg {
        const TraceCheckpoint* cur;
        const TraceCheckpoint* next;
        double length;
        double reach;
        bool last;
    };

    void addCheckpoints();
    void wobble(const Ref<Image>& image, Millis every);
    void show(const TraceCheckpoint& checkpoint, Millis delay);
    void hide(const TraceCheckpoint& checkpoint, Millis delay);
    /// With no delay given, each checkpoint shows 200 ms after the one before it.
    void showStroke(int stroke, std::optional<Millis> delay = {});

    bool onTouch(const Touch& touch);
    Leg leg() const;
    void begin(const Touch& touch, Vec2 point);
    void follow(const Touch& touch, Vec2 point);
    void reach(const Leg& leg, Vec2 point);
    void goOffPath();
    void layBlob(Vec2 point);
    void makeDragger(Vec2 onScreen);
    void removeDragger();

    const TraceCheckpoint& checkpoint(int stroke, int dot) const;
    int dotsIn(int stroke) const { return static_cast<int>(dots_[static_cast<std::size_t>(stroke - 1)].size()); }

    App& app_;
    Scene& scene_;
    TraceParams params_;
    TraceStrokes dots_;
    double dotScale_;
    Ref<Rect> canvas_;
    std::vector<TraceCheckpoint> checkpoints_;  ///< Stroke by stroke.
    std::vector<Ref<Group>> paints_;            ///< One for each attempt; the last is the one in progress.
    Ref<Image> dragger_;
    std::optional<Vec2> lastPoint_;
    int stroke_ = 1;
    int dot_ = 1;  ///< The checkpoint of `stroke_` reached last, or 1 with no trace in progress.
    bool tracing_ = false;
    int finger_ = 0;  ///< That traces; the others' touches are ignored meanwhile.
};

}  // namespace plimble
