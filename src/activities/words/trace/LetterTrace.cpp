/*
 * Looks up a letter's record, builds a TraceObject from it and answers that object's three
 * signals. A checkpoint plays a chime, a stray plays the next prompt from a list, and completion
 * stops the trace before the owner is told. The place in the prompt list belongs to the app and
 * not to the letter, so a new letter carries on where the last one stopped.
 */
#include "activities/words/trace/LetterTrace.h"

#include <algorithm>
#include <array>

#include "activities/words/lib/WordGamesData.h"
#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Colors.h"
#include "app/consts/Names.h"
#include "engine/scenes/Scene.h"
#include "media/Music.h"

namespace plimble {
namespace {

constexpr Color kInk = Color::hex(0x7de5ca);
constexpr Color kVowelInk = Color::hex(0xeea2a5);

/// The strays of the whole run, which take the prompts in turn.
struct StrayCount {
    // Grows with each stray and is not reset here; the remainder is taken only where a prompt is
    // chosen.
    std::size_t count = 0;
};

void playWord(App& app, std::string_view clip) {
    app.music().playItemEventSound(clip, consts::wordsAudioDir, {.volume = app.state().VoiceVolume});
}

}  // namespace

bool LetterTrace::isVowel(std::string_view letter) {
    constexpr std::array<std::string_view, 5> kVowels{"a", "e", "i", "o", "u"};
    return std::ranges::find(kVowels, letter) != kVowels.end();
}

LetterTrace::LetterTrace(Group& parent, Scene& scene, LetterTraceOptions options) : Group(parent) {
    App& app = App::of(scene);
    const LetterTraceRecord* record = app.module<TraceData>().letter(options.letter);
    // Without a record nothing is built or connected: traceObject() stays empty and the callback
    // is never called.
    if (!record) return;
    // Chooses both the letter's hue and its ink; "a" gets the vowel colours, "A" the others.
    const bool vowel = isVowel(options.letter);
    trace_ = TraceObject::make(scene, Ref<Group>{this},
                               {.dots = record->dots,
                                .iteration = options.iteration,
                                .scale = options.scale,
                                .size = Size{record->width, record->height},
                                .position = options.position,
                                .traceImage = record->file,
                                .hue = vowel ? consts::traceColor::ltrred : consts::traceColor::ltrblue,
                                .strokeWidth = options.strokeWidth,
                                .paintColor = vowel ? kVowelInk : kInk,
                                .name = record->name,
                                .dotScale = options.dotScale});
    trace_->letter = record->name;
    trace_->isActive = options.active;

    TraceObject& trace = *trace_;
    trace.dotReached.connect(trace, [&app](int, int) { playWord(app, "collect"); });
    trace.offPath.connect(trace, [&app] {
        std::size_t& strays = app.module<StrayCount>().count;
        // The count is used before it is raised, so the first stray plays entry 0, and the stray
        // after the last entry plays entry 0 again.
        playWord(app, wordGamesData::offPathAudio[strays++ % wordGamesData::offPathAudio.size()]);
    });
    trace.traceCompleted.connect(trace, [this, callback = std::move(options.callback)] {
        // Cleared before the callback, which therefore receives an inactive trace and may change
        // that without being overruled.
        trace_->isActive = false;
        if (callback) callback(trace_);
    });
}

}  // namespace plimble
