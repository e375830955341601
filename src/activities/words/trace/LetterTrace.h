#pragma once

#include <functional>
#include <string>

#include "activities/words/trace/TraceObject.h"

namespace plimble {

struct LetterTraceOptions {
    Vec2 position;       ///< Of the letter's centre.
    std::string letter;  ///< Either case.
    double scale = 1;
    double strokeWidth = 48;  ///< Of the ink, before scaling.
    double dotScale = 1;
    bool active = false;
    int iteration = 1;                                      ///< 1 lays ink, 2 stamps of the letter's small picture.
    std::function<void(const Ref<TraceObject>&)> callback;  ///< When the letter is complete.
};

/// One letter to trace, in its colours: a chime for each checkpoint reached, a prompt for each stray, and a call back
/// when the letter is done. The group holds the letter's trace object.
class LetterTrace : public Group {
public:
    LetterTrace(Group& parent, Scene& scene, LetterTraceOptions options);

    /// Empty for a letter that has no record.
    const Ref<TraceObject>& traceObject() const { return trace_; }

    /// Exactly the five small vowels; a capital counts as a consonant.
    static bool isVowel(std::string_view letter);

private:
    Ref<TraceObject> trace_;
};

}  // namespace plimble
