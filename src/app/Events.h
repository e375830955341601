/*
 * Gives the text of each event a name, to be passed to `Analytics::logEvent`, with any details in
 * a separate payload. The constants are inline, so every source file that includes them shares the
 * same objects. They point at string literals, which last for the whole program, so a
 * `std::string_view` made from one stays valid.
 */
#pragma once

/// The vocabulary of the events service. The app raises only a part of it.
namespace plimble::Events {

// The text on the right is what `logEvent` hands on; the name on the left exists in the code
// alone. Renaming `install` changes no event, while editing "Install" makes a different one.
inline constexpr const char* install = "Install";
inline constexpr const char* sessionStart = "Session Start";
inline constexpr const char* sessionSuspend = "Session Suspend";
inline constexpr const char* sessionResume = "Session Resume";
inline constexpr const char* sessionExit = "Session Exit";
// Raised by `Navigation::CreateNewScene` as it names a level's scene, before that scene is
// entered, with the scene's name and level suffix as payload.
inline constexpr const char* activityInvoked = "Activity Invoked";
inline constexpr const char* activityStart = "Activity Start";
inline constexpr const char* activityEnd = "Activity End";
inline constexpr const char* reviewAgree = "Review Agree";
inline constexpr const char* reviewDelay = "Review Delay";
inline constexpr const char* reviewDecline = "Review Decline";
inline constexpr const char* promoAccept = "Promo Accept";
inline constexpr const char* promoDecline = "Promo Decline";
inline constexpr const char* moreGamesOpen = "More Games Open";
inline constexpr const char* moreGamesClick = "More Games Click";
inline constexpr const char* moreGamesViewOpen = "More Games View Open";
// These five names start with a capital, unlike the others here.
inline constexpr const char* AdShown = "Ad Shown";
inline constexpr const char* AdFailed = "Ad Failed";
inline constexpr const char* AdClosed = "Ad Closed";
inline constexpr const char* AdCached = "Ad Cached";
inline constexpr const char* AdRequest = "Ad Request";
inline constexpr const char* buttonStarted = "Button Started";
inline constexpr const char* buttonConcluded = "Button Concluded";
inline constexpr const char* buttonCancelled = "Button Cancelled";
inline constexpr const char* timerButtonStarted = "Timer Button Started";
inline constexpr const char* timerButtonConcluded = "Timer Button Concluded";
inline constexpr const char* timerButtonCancelled = "Timer Button Cancelled";
inline constexpr const char* puzzleSelected = "Puzzle Selected";
inline constexpr const char* puzzleCompleted = "Puzzle Completed";
inline constexpr const char* puzzlePartPlaced = "Puzzle Part Placed";
inline constexpr const char* puzzlePartPicked = "Puzzle Part Picked";
inline constexpr const char* puzzlePartReturned = "Puzzle Part Returned";
inline constexpr const char* puzzlePartReleased = "Puzzle Part Released";
inline constexpr const char* swipePuzzleCompleted = "Swipe Puzzle Completed";
inline constexpr const char* swipePartStart = "Swipe Part Start";
inline constexpr const char* swipePartReturned = "Swipe Part Returned";
inline constexpr const char* swipePartReleased = "Swipe Part Released";
// Ends in "Complete", where the puzzle events end in "Completed"; a match by text must keep the
// difference.
inline constexpr const char* swipePartComplete = "Swipe Part Complete";
inline constexpr const char* scratchPuzzleCompleted = "Scratch Puzzle Completed";
inline constexpr const char* colorizePuzzleCompleted = "Colorize Puzzle Completed";
inline constexpr const char* feedbackPageLoad = "Feedback Page Load";
inline constexpr const char* feedbackStarTap = "Feedback Star Tap";
inline constexpr const char* feedbackOpenMail = "Feedback Open Mail";
inline constexpr const char* feedbackOpenRateUsURL = "Feedback Open Rate Us URL";

}  // namespace plimble::Events
