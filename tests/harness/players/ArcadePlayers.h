#pragma once

#include <string>

#include "harness/AppTest.h"

namespace plimble::players {

void playPopNumber(AppTest& test, int mistakes);
void playMatchGame(AppTest& test, int mistakes);
/// It has a perfect memory, but cannot see through a tile: its mistakes come by themselves.
void playMemoryGame(AppTest& test, int mistakes);
/// A whole set, which is one question.
void playWhackAMole(AppTest& test, int mistakes);
void playShapeRain(AppTest& test, int mistakes);

/// The first text in or below an object.
std::string textOn(const Ref<>& object);
/// The signs of the bunnies that are right up, and that hold what the card shows or else something other.
std::vector<Ref<>> raisedSigns(AppTest& test, bool withTarget);

}  // namespace plimble::players
