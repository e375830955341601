/*
 * Runs one letter's lesson as a chain in which each step starts the next when it ends. The
 * constructor lays the letter and its hidden stroke pictures in the centre, demonstrate() takes
 * the strokes one at a time, flyToSample() shrinks the letter into its corner, and startTrace()
 * hands over to a LetterTrace. Steps that lack their data are passed over, so a letter without a
 * demonstration record goes straight to the trace.
 */
#include "activities/words/trace/LetterLesson.h"

#include <array>
#include <cctype>

#include "activities/words/trace/StrokeDemo.h"
#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Names.h"
#include "engine/scenes/Scene.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"

namespace plimble {
namespace {

constexpr Millis kHandSpeed = 7ms;
constexpr Millis kFirstDemoDelay = 600ms, kNextDemoDelay = 300ms;
constexpr Vec2 kSamplePlace{142, 174};
constexpr double kSampleScale = 0.34, kSmallQScale = 0.3;
constexpr double kSampleTurn = -374;
constexpr Millis kFlight = 300ms;
// Indexed by iteration less one; its size also sets the highest iteration that the constructor
// accepts.
constexpr std::array<const char*, 3> kPrompts{"nowyoutry", "again", "onemoretime"};

}  // namespace

LetterLesson::LetterLesson(Group& parent, Scene& scene, LessonOptions options)
    : Group(parent), scene_(scene), options_(std::move(options)) {
    App& app = App::of(scene);
    setId("letterLesson");
    letter_ = options_.appLetter;
    if (options_.letterCase == LetterCase::Upper) {
        // The cast to unsigned char is needed because toupper is undefined for negative char
        // values.
        for (char& each : letter_) each = static_cast<char>(std::toupper(static_cast<unsigned char>(each)));
    }
    // Corrected in the stored options, so that the later prompt lookup stays in range and the
    // trace gets the same number.
    if (options_.iteration < 1 || options_.iteration > static_cast<int>(kPrompts.size())) options_.iteration = 1;
    centre_ = options_.position.value_or(app.state().center);
    // Points into the app's shared TraceData and is null for a letter without a record. The lookup
    // uses letter_ after its change of case, so "a" and "A" find different records.
    demo_ = app.module<TraceData>().demo(letter_);

    sampleGroup_ = add();
    sampleGroup_->setId("sample");
    if (demo_) {
        const Size size = Size{demo_->width, demo_->height} * options_.scale;
        sample_ = app.assetLoader().NewImageRect(sampleGroup_, demo_->file, size);
        if (sample_) {
            sample_->setPosition(centre_);
            // The test sees the letter after its change of case, so a capital vowel takes the
            // given hue too.
            sample_->setColor(LetterTrace::isVowel(letter_) ? consts::traceColor::ltrred : options_.hue);
        }
        for (const StrokePicture& stroke : demo_->strokes) {
            const Ref<Image> image = app.assetLoader().NewImageRect(sampleGroup_, stroke.file, size);
            if (!image) continue;
            image->setPosition(centre_);
            // Hidden until its stroke is demonstrated, or until the sample has landed.
            image->setVisible(false);
            strokeImages_.push_back(image);
        }
    }
    if (options_.showStrokes && demo_ && !demo_->dots.empty()) {
        demonstrate(0, kFirstDemoDelay);
    } else {
        flyToSample();
    }
}

// Calls itself through the demo's callback until the strokes run out: stroke 0 waits 600 ms, each
// later one 300 ms, and the index after the last leads on to the flight.
void LetterLesson::demonstrate(std::size_t stroke, Millis delay) {
    if (stroke >= demo_->dots.size()) return flyToSample();
    // There may be fewer pictures than paths; such a stroke is drawn by the hand without being
    // marked.
    const Ref<Image> marked = stroke < strokeImages_.size() ? strokeImages_[stroke] : Ref<Image>{};
    if (marked) marked->setVisible(true);
    std::vector<Vec2> path;
    for (const TracePoint& point : demo_->dots[stroke]) path.push_back(point.at());
    // The path stays in the letter's own units, since StrokeDemo applies the scale and the centre.
    // The guard keeps a late callback from touching a lesson that has been removed.
    add<StrokeDemo>(scene_, StrokeDemoOptions{.path = std::move(path),
                                              .position = centre_,
                                              .scale = options_.scale,
                                              .time = kHandSpeed,
                                              .delay = delay,
                                              .callback = guard([this, marked, stroke] {
                                                  if (marked) marked->setVisible(false);
                                                  demonstrate(stroke + 1, kNextDemoDelay);
                                              })});
}

void LetterLesson::flyToSample() {
    // With no picture to move there is no tween whose end could start the trace, so it starts
    // here.
    if (!sample_) return startTrace();
    const double scale = letter_ == "q" ? kSmallQScale : kSampleScale;
    tween(sample_,
          {.position = kSamplePlace, .scale = scale, .dRotation = kSampleTurn, .time = kFlight, .onComplete = [this] {
               sample_->setColor(consts::traceColor::lightpurple);
               // The stroke pictures stay behind during the flight. On landing they copy the
               // sample's place, scale and rotation, so that the marks lie exactly over the
               // letter.
               for (const Ref<Image>& stroke : strokeImages_) {
                   stroke->setPosition(sample_->position());
                   stroke->setScale(sample_->xScale(), sample_->yScale());
                   stroke->setRotation(sample_->rotation());
                   stroke->setVisible(true);
               }
               startTrace();
           }});
}

// Completion is always reported with true, together with the finished trace object.
void LetterLesson::startTrace() {
    App& app = App::of(scene_);
    traces_.push_back(
        add<LetterTrace>(scene_, LetterTraceOptions{.position = centre_,
                                                    .letter = letter_,
                                                    .scale = options_.scale,
                                                    .strokeWidth = options_.width,
                                                    .dotScale = options_.dotscale,
                                                    .active = true,
                                                    .iteration = options_.iteration,
                                                    .callback = guard([this](const Ref<TraceObject>& trace) {
                                                        if (options_.onComplete) options_.onComplete(true, trace);
                                                    })}));
    if (options_.audio) {
        // Iteration 1 says "nowyoutry" and iteration 3 "onemoretime".
        app.music().playItemEventSound(kPrompts[static_cast<std::size_t>(options_.iteration - 1)],
                                       consts::wordsAudioDir, {.volume = app.state().VoiceVolume});
    }
}

}  // namespace plimble
