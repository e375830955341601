#pragma once

#include "harness/AppTest.h"

/// A child who sorts pictures into their bins and puts missing sounds back into words, by touching the screen.
namespace plimble::players {

/// Sorts every picture of the set on show, scrolling the scene to reach those out of sight, after `mistakes` wrong
/// drops each, and waits for the summary.
void sortSet(AppTest& test, int mistakes = 0);
/// Scrolls the sorting scene until the picture lies in the middle third of the screen.
void reach(AppTest& test, const Ref<>& picture);
/// Taps the summary's button, and waits for the next set.
void moreSorts(AppTest& test);
/// Waits for the tiles of the word on show and drags the missing sound into its gap, after `mistakes` taps on
/// another tile, and waits until the next word is dealt.
void spellWord(AppTest& test, int mistakes = 0);

}  // namespace plimble::players
