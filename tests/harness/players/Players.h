#pragma once

#include "harness/AppTest.h"
#include "play/host/ActivityHost.h"

/// Children who play the Learn and Games activities by looking at the screen and touching it.
namespace plimble::players {

/// Plays the question or the board that has just been asked, and may still be coming in, up to its last touch. On the
/// way it makes so many wrong moves, as far as the activity has any to make.
using Player = void (*)(AppTest& test, int mistakes);

/// The current scene, which has to be the host.
ActivityHost& hostOf(AppTest& test);

/// With the player of whichever activity is running.
void playQuestion(AppTest& test, int mistakes = 0);
/// Plays on until the host has ended the set, with so many mistakes in each question.
void playSet(AppTest& test, int mistakes = 0);

}  // namespace plimble::players
