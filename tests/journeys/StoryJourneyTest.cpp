/*
 * Makes a story through the page editor and follows it from the creations page to the maker, the
 * editor, the reader and back. The tests act by taps and typed text, then compare the current
 * story's record with the files in its folder. The helpers depend on the scene they are called in:
 * writePage starts in the editor and ends in the maker, and readFromTheCreations starts and ends
 * on the creations page. The story's title, typed at the start, is what later finds it in the
 * list.
 */
#include <string>
#include <vector>

#include "activities/stories/LibraryItemView.h"
#include "activities/stories/StoryPage.h"
#include "activities/stories/StoryPageEditor.h"
#include "app/AppState.h"
#include "app/consts/Colors.h"
#include "app/consts/Playroom.h"
#include "app/consts/SceneNames.h"
#include "app/packs/PackManager.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/scenes/SceneManager.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/ScrollView.h"
#include "harness/AppTest.h"
#include "harness/players/StoryPlayer.h"

namespace plimble {
namespace {

constexpr Millis kPanelTime = 800ms;  ///< The editor's toolbar or a panel slides in.

/// A child who makes a story of their own from the story pack's creations, page by page in the page editor.
class StoryJourney : public AppTest {
protected:
    void openCreations() {
        app().packManager().SetCurrentPackName(consts::StoryCreatePackName);
        gotoScene(consts::MyCreationsScreenName);
        ASSERT_TRUE(waitFor({.id = "newCreation"}, 3s));
    }
    void awaitMaker() {
        ASSERT_TRUE(waitForScene(consts::StoryCreateSceneName, 3s));
        ASSERT_TRUE(waitFor({.id = "newPage"}, 3s));
    }
    // Refers to the story that the app state holds now, so it must be asked for again after a
    // restart; a copy is needed to compare with an earlier state.
    StoryRecord& story() { return *app().state().currStory; }
    std::string folder() { return "stories/s" + story().id.text + "/"; }

    // The cast is to a reference, so it throws std::bad_cast when the current scene is not the
    // editor.
    StoryPageEditor& editor() { return dynamic_cast<StoryPageEditor&>(*engine().scenes().current()); }
    void openPanel(const char* tool) {
        tapOn({.id = tool});
        wait(kPanelTime);
    }
    /// In the editor: a toy from the stickers, or with `photo` a photo from the library, placed on the page.
    void placeSticker(int toy, bool photo = false) {
        openPanel("stickers");
        const LibraryItemView& stickers = *editor().stickers();
        if (!photo) {
            const Toy& chosen = consts::toys[static_cast<std::size_t>(toy)];
            return tap(Ref<>(players::cellOf(stickers, {chosen.imageName, chosen.imageIndex})));
        }
        const std::string file = documents.write("posed.png", Bitmap(60, 40, kWhite).encode(ImageFormat::Png));
        ASSERT_TRUE(engine().device().setNextPhoto(file));
        // The first item in the grid is the way to a new photo, so the next photo must have been
        // set before it is tapped.
        tap(Ref<>(stickers.items().front()));
        // The list grows to one more than itemNum() once the photo has arrived. It is then the
        // last item, which is why the grid is scrolled to its end before the tap.
        ASSERT_TRUE(waitUntil([&] { return stickers.items().size() == stickers.itemNum() + 1u; }, 2s));
        stickers.scrollView()->scrollTo(stickers.scrollView()->maxOffset());
        wait(100ms);
        tap(Ref<>(stickers.items().back()));
    }
    /// In the editor: a background, a sticker or a photo, a text spoken over when asked, and done.
    void writePage(const std::string& words, bool spoken, int page) {
        ASSERT_TRUE(waitForScene(consts::StoryPageEditSceneName, 3s));
        wait(kPanelTime);
        openPanel("backgrounds");
        tap(Ref<>(players::cellOf(*editor().backgrounds(), {"bg" + std::to_string(page)})));
        // The page number also chooses the toy: page 1 gets toy 1 and page 3 gets toy 3, while
        // page 2 gets the photo.
        ASSERT_NO_FATAL_FAILURE(placeSticker(page, page == 2));
        wait(500ms);
        tapOn({.id = "text"});
        wait(kPanelTime);
        tapOn({.id = "textField"});
        engine().input().type(words);
        tapOn({.id = "addText"});
        if (spoken) {
            const File voice = File::resource("res/sound/acts/Colors.mp3");
            // The recording takes its sound from this file, so it has to be set before record is
            // pressed.
            ASSERT_TRUE(engine().audio().setMicrophoneInput(engine().storage().absolutePath(voice)));
            tapOn({.id = "record"});
            wait(600ms);
            tapOn({.id = "stop"});
        }
        tapOn({.id = "done"});
        ASSERT_NO_FATAL_FAILURE(awaitMaker());
    }
    /// The pencil or the trash of the card that lies furthest to the right on the screen.
    Ref<> rightmost(std::string_view asset) {
        Ref<> found;
        for (const Ref<>& button : findAll({.asset = asset}))
            if (!found || button->bounds().left > found->bounds().left) found = button;
        return found;
    }
    void readFromTheCreations(std::size_t pages) {
        tapOn({.text = "Ant"});
        ASSERT_TRUE(waitUntil([&] { return dynamic_cast<StoryPage*>(engine().scenes().current()) != nullptr; }, 3s));
        EXPECT_EQ(players::storyPage(*this)->pageNumber(), 1);
        // The number of pages is given by the caller, since it is 3 at first and 2 once a page has
        // been deleted.
        EXPECT_EQ(players::storyPage(*this)->pageCount(), static_cast<int>(pages));
        ASSERT_NO_FATAL_FAILURE(players::readToTheEnd(*this));
        ASSERT_TRUE(waitFor({.id = "newCreation"}, 3s)) << "the last page leads back to the creations";
    }
};

TEST_F(StoryJourney, AChildMakesAStoryOfThreePagesReadsAndEditsItDeletesOneAndReadsItAgainAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(openCreations());
    tapOn({.id = "newCreation"});
    ASSERT_NO_FATAL_FAILURE(awaitMaker());
    tapOn({.id = "storyTitle"});
    engine().input().type("Ant");
    engine().input().pressKey(Key::Enter);

    // The first page comes with the story; two more are added.
    tap(rightmost("edit"));
    ASSERT_NO_FATAL_FAILURE(writePage("An ant", false, 1));
    tapOn({.id = "newPage"});
    ASSERT_NO_FATAL_FAILURE(writePage("finds a leaf", true, 2));
    tapOn({.id = "newPage"});
    ASSERT_NO_FATAL_FAILURE(writePage("and goes home", false, 3));
    // A copy, not a reference: the ids of the second page are still needed after that page has
    // been deleted from the story.
    const std::vector<StoryPageRecord> pages = story().pages;
    ASSERT_EQ(pages.size(), 3U);
    for (int number = 1; number <= 3; ++number) {
        const StoryPageRecord& page = pages[static_cast<std::size_t>(number - 1)];
        EXPECT_TRUE(documents.has(folder() + "tp" + page.id->text + ".jpg"));
        ASSERT_EQ(page.text.size(), 1U);
        EXPECT_EQ(page.bg, "bg" + std::to_string(number));
        ASSERT_EQ(page.objs.size(), 1U);
    }
    EXPECT_EQ(pages[1].objs[0].isCustom, true) << "the photo";
    // Only the second page uses a photo, so the story lists one asset for its three pages.
    ASSERT_EQ(story().assets.size(), 1U);
    ASSERT_TRUE(pages[1].text[0].sound);
    const std::string recording = folder() + "sound/v" + pages[1].text[0].sound->text + ".aif";
    EXPECT_TRUE(documents.has(recording));

    tapOn({.id = "back"});
    ASSERT_TRUE(waitFor({.id = "newCreation"}, 3s));
    ASSERT_NO_FATAL_FAILURE(readFromTheCreations(3));

    // The last page is edited: a second toy joins it.
    tap(rightmost("edit"));
    ASSERT_NO_FATAL_FAILURE(awaitMaker());
    wait(600ms);  // the cards slide in
    tap(rightmost("edit"));
    ASSERT_TRUE(waitForScene(consts::StoryPageEditSceneName, 3s));
    wait(kPanelTime);
    // The editor counts pages from 1, so the third page has index 3 here but stands at pages[2] in
    // the record.
    EXPECT_EQ(editor().pageIndex(), 3);
    ASSERT_NO_FATAL_FAILURE(placeSticker(5));
    tapOn({.id = "done"});
    ASSERT_NO_FATAL_FAILURE(awaitMaker());
    EXPECT_EQ(story().pages[2].objs.size(), 2U);

    // The second page goes, with its picture and its voice.
    wait(600ms);  // the cards slide in
    // The card is found by its page's id, and its trash button by position. With a card from 100
    // to 300, a button from 280 to 320 has its centre at 300, right of the card's centre at 200,
    // and its left edge before 300, so it is taken. A button starting at 500 belongs to another
    // card.
    const Bounds second = find({.id = pages[1].id->text})->bounds();
    Ref<> trash;
    for (const Ref<>& button : findAll({.asset = "trash"}))
        if (button->bounds().center().x > second.center().x && button->bounds().left < second.right) trash = button;
    ASSERT_TRUE(trash);
    tap(trash);
    wait(500ms);
    EXPECT_FALSE(documents.has(folder() + "tp" + pages[1].id->text + ".jpg"));
    EXPECT_FALSE(documents.has(recording));
    tapOn({.id = "back"});
    ASSERT_TRUE(waitFor({.id = "newCreation"}, 3s));

    // The story read from here on comes from what was stored, not from the objects of the earlier
    // run.
    start();
    ASSERT_NO_FATAL_FAILURE(openCreations());
    ASSERT_NO_FATAL_FAILURE(readFromTheCreations(2));
    // With the second page gone, the former third page has moved up to index 1 and brought its
    // text and both toys along.
    EXPECT_EQ(story().pages[1].text[0].v, "and goes home");
    EXPECT_EQ(story().pages[1].objs.size(), 2U) << "as edited";
    EXPECT_EQ(story().pages[0].bg, "bg1");
    EXPECT_TRUE(story().assets.empty()) << "the photo's page is gone, and its row with it";
}

}  // namespace
}  // namespace plimble
