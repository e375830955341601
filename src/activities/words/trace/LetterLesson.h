#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "activities/words/trace/LetterTrace.h"
#include "app/consts/Colors.h"

namespace plimble {

enum class LetterCase { Lower, Upper };

struct LessonOptions {
    std::string appLetter;
    LetterCase letterCase = LetterCase::Lower;    ///< A capital is made of the letter for `Upper`.
    std::optional<Vec2> position;                 ///< Of the letter; the centre of the content unless given.
    double scale = 0.8;                           ///< Of the letter, its demonstration and its trace.
    double width = 70;                            ///< Of the trace's ink, before scaling.
    double dotscale = 1;                          ///< Of the trace's checkpoints.
    Color hue = consts::traceColor::lightpurple;  ///< Of a consonant as it is shown.
    bool showStrokes = false;                     ///< The hand draws each stroke before the child traces.
    bool audio = false;                           ///< A prompt is said as the trace begins.
    int iteration = 1;  ///< 1 to 3: ink or stamps, and which prompt; anything above counts as 1.
    std::function<void(bool, const Ref<TraceObject>&)> onComplete;
};

/// A short lesson of one letter: the letter is shown, a hand may draw each of its strokes while that stroke is marked,
/// the letter flies to the upper left as a small sample with all its strokes marked, and the child traces it. Nothing
/// pending happens once the group has been removed.
class LetterLesson : public Group {
public:
    LetterLesson(Group& parent, Scene& scene, LessonOptions options);

    const std::string& letter() const { return letter_; }
    /// The sample's letter, and one picture of it for each stroke.
    const Ref<Image>& sample() const { return sample_; }
    const std::vector<Ref<Image>>& strokeImages() const { return strokeImages_; }
    /// The traces made so far: one, once the sample has landed.
    const std::vector<Ref<LetterTrace>>& traces() const { return traces_; }

private:
    void demonstrate(std::size_t stroke, Millis delay);
    void flyToSample();
    void startTrace();

    Scene& scene_;
    LessonOptions options_;
    std::string letter_;
    Vec2 centre_;
    const LetterDemoRecord* demo_ = nullptr;
    Ref<Group> sampleGroup_;
    Ref<Image> sample_;
    std::vector<Ref<Image>> strokeImages_;
    std::vector<Ref<LetterTrace>> traces_;
};

}  // namespace plimble
