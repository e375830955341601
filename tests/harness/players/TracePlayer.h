#pragma once

#include <string_view>
#include <vector>

#include "activities/words/trace/TraceObject.h"
#include "harness/AppTest.h"

/// A child who traces letters by following their lines with a finger.
namespace plimble::players {

/// Along each stroke's dense path, a few units each frame, lifting the finger at the end of each stroke. The paths are
/// those of the letter's record, from its centre at scale 1.
void tracePaths(AppTest& test, const TraceObject& trace, const TraceStrokes& paths, int finger = 1);
/// Along the demonstration paths of a letter, by its key in either case.
void traceLetter(AppTest& test, const TraceObject& trace, std::string_view letter, int finger = 1);
/// Waits until the letter-tracing activity offers a trace, and traces it.
void traceCurrentLesson(AppTest& test);
/// Plays the game that follows a letter's second trace, once it has taken the stamps, by touches: nothing while the
/// mascot eats them, a flick of the nearest stamp at each fruit in turn, or a sweep of the finger over every stamp.
void playLetterGame(AppTest& test);
/// Traces the letter's lesson, and plays its game when that was the second trace.
void playLetter(AppTest& test);
/// Traces each letter of the word on the chalkboard as it becomes the one to trace, in the word's order.
void writeCurrentWord(AppTest& test);

}  // namespace plimble::players
