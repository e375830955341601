#pragma once

#include <functional>

#include "activities/words/slingshot/ActivitySlingshot.h"
#include "harness/AppTest.h"

/// A child who plays the word games.
namespace plimble::players {

/// Waits until the odd-one-out pictures stand at home, drags the one whose sound differs onto the place in the
/// middle, and waits until the next question stands.
void dragOddOneOut(AppTest& test);

/// Pulls the slingshot's balloon to `to` and lets go, with no time passing.
void pullAndLetGo(AppTest& test, Vec2 to);
/// Waits until a target that `wanted` picks will pass over the slingshot when a balloon gets there, with no other
/// duck in the way, and shoots it. True when it was hit.
bool shootAt(AppTest& test, const std::function<bool(const SlingTarget&)>& wanted);
/// Shoots the letters of the word asked for, and waits until the next word is asked for.
void shootWord(AppTest& test);

}  // namespace plimble::players
