#pragma once

#include "harness/AppTest.h"

/// What any Learn or Games activity has to stand.
namespace plimble::players {

/// Finishes a set at each level, with two mistakes in every question, on screens of three shapes in turn, and expects
/// so many stars in the profile for each.
void playEveryLevel(AppTest& test, const std::string& activity, int starsPerSet);

/// Through the level menu, by the texts of the level that is running and of the one wanted.
void changeLevel(AppTest& test, std::string_view from, std::string_view to);

}  // namespace plimble::players
