#pragma once

#include "activities/picture/jigsaw/PuzzlePiece.h"
#include "harness/AppTest.h"

/// A child who plays the four picture activities by touching the screen.
namespace plimble::players {

/// Opens a level as one of `standardPuzzleActivities`, and leaves that the only one to take turns.
void openPicture(AppTest& test, std::string_view activity, const std::string& pack, int level);
void allowOnly(AppTest& test, std::string_view activity);

/// Plays whichever standalone activity is running, up to its last touch, with the player kept under its scene name.
void solvePicture(AppTest& test);
/// Solves it, and waits until the level end shows.
void finishPicture(AppTest& test);

/// The jigsaw's pieces that lie in the pool, once they can be picked up.
std::vector<Ref<PuzzlePiece>> piecesOnOffer(AppTest& test);
/// Drags a piece home, and waits until it lies there.
void placePiece(AppTest& test, const Ref<PuzzlePiece>& piece);
/// Rubs a cover in rows from the top, down to that share of its height, and leaves the finger on it.
void rub(AppTest& test, double share, int finger = 1);
/// Rubs the whole of a cover away, the scratch activity's or a prize's, and lifts the finger.
void rubOff(AppTest& test);
/// The sliding tiles as they stand, row by row, once all are at rest.
std::vector<Ref<>> tilesAtRest(AppTest& test);

}  // namespace plimble::players
