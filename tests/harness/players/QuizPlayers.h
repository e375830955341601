#pragma once

#include "harness/AppTest.h"

/// The players of the quizzes that offer a row of choices. They read English, and each also makes sure that exactly one
/// choice fits what is on the screen.
namespace plimble::players {

/// Waits until the question is written and all its choices are in place.
std::vector<Ref<>> awaitChoices(AppTest& test);
std::string questionText(AppTest& test);

void playAmounts(AppTest& test, int mistakes);
void playNumerals(AppTest& test, int mistakes);
/// Of pictures, and of tools.
void playSizes(AppTest& test, int mistakes);
void playPattern(AppTest& test, int mistakes);

void playCounting(AppTest& test, int mistakes);
/// Works the sum out, and counts the fruit too.
void playSum(AppTest& test, int mistakes);
void playNumberLine(AppTest& test, int mistakes);
void playClocks(AppTest& test, int mistakes);

}  // namespace plimble::players
