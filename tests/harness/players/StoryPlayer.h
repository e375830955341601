#pragma once

#include "activities/stories/LibraryItemView.h"
#include "activities/stories/StoryPage.h"
#include "harness/AppTest.h"

/// A child who has a story read, or reads it, page by page: listening to the whole page, touching everything on it
/// that can be touched, and then turning the page.
namespace plimble::players {

/// The story page that is showing; the test fails where there is none.
StoryPage* storyPage(AppTest& test);

/// Waits for the page's reading to end. At the start of each line its first word is lit, and the narration of the
/// line before has ended. With narration on, each line of a pack that has words is heard, and in a user's story the
/// recording of each text that has one, at its first line.
void listenToPage(AppTest& test);
/// Touches each object that acts when touched, where no other is in the way, waiting for one that lies under another
/// to come free; each acts once, with its sound.
void touchEverything(AppTest& test);
/// Touches the page's object at `index` where it hears the touch, waiting for it to come free; the test fails if it
/// never does.
void touchObject(AppTest& test, std::size_t index);
/// Listens, touches and turns, from the page that is showing to the end of the story.
void readToTheEnd(AppTest& test);

/// The cell of a library panel that shows the picture; null where there is none.
Ref<LibraryCell> cellOf(const LibraryItemView& panel, const LibraryPicture& picture);

}  // namespace plimble::players
