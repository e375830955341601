#include <algorithm>
#include <string>
#include <vector>

#include "activities/stories/LibraryItemView.h"
#include "activities/stories/StoryPage.h"
#include "activities/stories/StoryPageEditor.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Colors.h"
#include "app/consts/Consts.h"
#include "app/consts/Playroom.h"
#include "app/consts/SceneNames.h"
#include "app/documents/BgManager.h"
#include "app/json/Fields.h"
#include "app/language/I10l.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/scenes/SceneManager.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/Alerts.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextField.h"
#include "harness/AppTest.h"
#include "harness/players/StoryPlayer.h"
#include "support/FailingDisk.h"
#include "toolkit/Button.h"

namespace plimble {
namespace {

using testing::HasSubstr;

constexpr const char* kStory = "stories/s1700000000/";
constexpr Millis kPanelTime = 800ms;  ///< Another panel closes, then this one slides in.

/// A child's own story of two pages, on disk, open in the page editor.
class StoryEditor : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        writeStory(R"({"id": 1700000000, "pack_name": "s1700000000.json", "pack_type": "Story", "bg_image": "woodBG",
                       "assets": [], "sheets": [],
                       "pages": [{"id": 1700000010, "bg": "woodBG", "objs": [], "text": []},
                                 {"id": 1700000011, "bg": "woodBG", "objs": [], "text": []}]})");
        // The maker's scene is replaced by a bare one that keeps the parameters it was opened
        // with. They are copied before the next line moves them away.
        app().navigation().addScene(consts::StoryCreateSceneName, [this](App& app, SceneParams params) {
            makerParams = params;
            return std::make_unique<TrackedScene>(app, std::move(params));
        });
    }

    void writeStory(const std::string& json) {
        documents.write(std::string{kStory} + "levels.json", json);
        // The story is read back through the app's own loader, so the tests edit a record that
        // went through the parser. It also replaces the current story, which makes references to
        // earlier records stale.
        app().state().currStory =
            std::make_shared<StoryRecord>(*app().bgManager().loadStoryLevelsFile(CreationId{"1700000000"}));
    }
    // A failed ASSERT in here leaves just this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void openEditor(int page = 1) {
        gotoScene(consts::StoryPageEditSceneName, {.pageIndex = page});
        // The editor becomes current before its page is there, hence both conditions.
        ASSERT_TRUE(waitUntil([&] { return editor() && editor()->pageScene(); }, 2s)) << "is in " << sceneName();
        wait(500ms);  // the toolbar slides in
    }
    // Null while another scene is current, so page() may be used only once openEditor() has
    // succeeded.
    StoryPageEditor* editor() { return dynamic_cast<StoryPageEditor*>(engine().scenes().current()); }
    StoryPage& page() { return *editor()->pageScene(); }
    // Numbers start at 1, like pageIndex. The record is looked up anew at each call, since the
    // current story can be replaced in between.
    StoryPageRecord& record(int number = 1) { return app().state().currStory->pages.at(number - 1); }

    void openPanel(const char* tool) {
        tapOn({.id = tool});
        wait(kPanelTime);
    }
    void speak() {
        const File voice = File::resource("res/sound/acts/Colors.mp3");
        // A sound file takes the microphone's place, so that there is something to record.
        ASSERT_TRUE(engine().audio().setMicrophoneInput(engine().storage().absolutePath(voice)));
    }
    /// Records the element whose handle is open, and gives the id it was saved under.
    CreationId recordVoice(Millis time = 600ms) {
        speak();
        tapOn({.id = "record"});
        wait(time);
        tapOn({.id = "stop"});
        return page().editHandle().value().recording;
    }
    /// A button of the open edit handle.
    Ref<> handleButton(std::string_view id) {
        if (!page().editHandle()) return {};
        for (const Ref<>& button : page().editHandle()->buttons->children())
            if (button->id() == id) return button;
        return {};
    }
    std::string soundFile(const CreationId& id) { return std::string{kStory} + "sound/v" + id.text + ".aif"; }

    // Empty until the maker's scene is opened, so a value also proves that it was reached.
    std::optional<SceneParams> makerParams;
};

TEST_F(StoryEditor, AChildEditsAPageThatIsSavedInTheRecordFormatAndReadBack) {
    ASSERT_NO_FATAL_FAILURE(openEditor());
    EXPECT_FALSE(find({.id = "back"})) << "the page in edit mode has no way out of its own";
    EXPECT_FALSE(find({.id = "go"}));

    // A background, then a colour, which takes the picture's place.
    openPanel("backgrounds");
    ASSERT_TRUE(editor()->backgroundPanel().isOpen());
    tap(Ref<>(players::cellOf(*editor()->backgrounds(), {"bg3"})));
    EXPECT_EQ(record().bg, "bg3");
    EXPECT_EQ(record().isCustom, false);
    EXPECT_EQ(record().scaleOption, 1) << "the editor's own option, whatever the page had";
    // Pens count from 0 here, so this is the third one.
    tap(Ref<>(editor()->pens().at(2)));
    EXPECT_EQ(record().bgColor, (StoryColor{0.996, 0, 0.016}));
    EXPECT_FALSE(record().bg) << "the picture would hide the colour";
    EXPECT_FALSE(page().backgroundImage());

    // A toy, moved, with a voice.
    openPanel("stickers");
    const Toy& toy = consts::toys.front();
    tap(Ref<>(players::cellOf(*editor()->stickers(), {toy.imageName, toy.imageIndex})));
    ASSERT_EQ(record().objs.size(), 1u);
    ASSERT_TRUE(page().editHandle());
    wait(500ms);
    const Ref<> sticker = page().editedObjects().at(0);
    // The sticker starts at the middle, 512, 371. The drag leads to 612.4, 421.6, and the record
    // keeps whole units, 612 and 422.
    drag(sticker, sticker->bounds().center() + Vec2{100.4, 50.6});
    EXPECT_EQ(textOf(*record().objs[0].x), "612");
    EXPECT_EQ(textOf(*record().objs[0].y), "422");
    const CreationId voice = recordVoice();
    EXPECT_EQ(record().objs[0].sound, voice);
    EXPECT_TRUE(documents.has(soundFile(voice)));

    // A text.
    openPanel("text");
    ASSERT_TRUE(editor()->textPanel().isOpen());
    editor()->textField()->focus();
    engine().input().type("Once upon a time");
    wait(100ms);
    EXPECT_EQ(editor()->preview()->text(), "Once upon a time");
    tapOn({.id = "addText"});
    // Adding the text turns the field's content into a record and empties the field for the next
    // one.
    ASSERT_EQ(record().text.size(), 1u);
    EXPECT_EQ(record().text[0].v, "Once upon a time");
    EXPECT_EQ(record().text[0].size, 80);
    EXPECT_EQ(editor()->textField()->text(), "");

    const Ref<> block = page().editedTexts().at(0);
    // From the middle again: 371 + 150 = 521, with x left at 512.
    drag(block, block->bounds().center() + Vec2{0, 150});
    EXPECT_EQ(textOf(*record().text[0].x), "512");
    EXPECT_EQ(textOf(*record().text[0].y), "521");

    // A photo, imported and then placed twice, with one asset row; the second goes again.
    openPanel("stickers");
    // The photo is written outside the library's folder, so finding it under "items/" later shows
    // that the import made a copy.
    const std::string photo = documents.write("posed.png", Bitmap(60, 40, kWhite).encode(imageFormatOf("x.png")));
    ASSERT_TRUE(engine().device().setNextPhoto(photo));
    const LibraryItemView& stickers = *editor()->stickers();
    // The first cell of a library is the slot that adds a photo.
    tap(Ref<>(stickers.items().front()));
    ASSERT_TRUE(waitUntil([&] { return stickers.items().size() == stickers.itemNum() + 1u; }, 2s));
    const Ref<LibraryCell> imported = stickers.items().back();
    EXPECT_EQ(imported->isCustom, true);
    EXPECT_TRUE(documents.has("items/i" + imported->picture.id + ".png"));
    EXPECT_EQ(record().objs.size(), 1u) << "an imported photo is not placed by itself";
    // The new cell comes last and may lie below the visible part, where a tap would miss it.
    stickers.scrollView()->scrollTo(stickers.scrollView()->maxOffset());
    wait(100ms);
    tap(Ref<>(imported));
    ASSERT_EQ(record().objs.size(), 2u);
    wait(500ms);
    // The first copy is moved aside, so that the second does not lie on top of it.
    drag(page().editedObjects().at(1), {300, 600});
    openPanel("stickers");
    tap(Ref<>(imported));
    ASSERT_EQ(record().objs.size(), 3u);
    EXPECT_EQ(record().objs[2].isCustom, true);
    EXPECT_EQ(record().objs[2].customPath, "items/");
    // Both copies share one row in the story's assets, however often the photo is placed.
    EXPECT_EQ(std::ranges::count(app().state().currStory->assets, imported->picture.id, &AssetRecord::id), 1);
    wait(500ms);
    // The handle belongs to the copy placed last, so that is the one to go. The toy and its
    // recording must be untouched.
    tap(handleButton("trash"));
    EXPECT_EQ(record().objs.size(), 2u);
    EXPECT_FALSE(page().editHandle());
    EXPECT_EQ(record().objs[0].sound, voice);

    tapOn({.id = "done"});
    ASSERT_TRUE(waitForScene(consts::StoryCreateSceneName, 2s));
    ASSERT_TRUE(makerParams);
    EXPECT_TRUE(makerParams->isEditMode);
    EXPECT_TRUE(documents.has(std::string{kStory} + "tp1700000010.jpg")) << "the page's thumbnail";

    const std::string saved = documents.read(std::string{kStory} + "levels.json");
    // The second page has no objects, and its list must be written as [] and not left out. Ids and
    // places are looked for without quotes, as numbers.
    for (const char* part : {R"("id":1700000000)", R"("thumb":1700000010)", R"("bg_image":"woodBG")", R"("sheets":[])",
                             R"("objs":[])", R"("isCustom":true)", R"("x":512)"})
        EXPECT_THAT(saved, HasSubstr(part));
    EXPECT_THAT(saved, HasSubstr(R"("id":)" + imported->picture.id + ",")) << "a photo's id is a number";
    EXPECT_THAT(saved, testing::Not(HasSubstr(R"("bg":)"
                                              R"("bg3")")));

    // The page, read as the child would.
    app().state().currStory =
        std::make_shared<StoryRecord>(*app().bgManager().loadStoryLevelsFile(CreationId{"1700000000"}));
    const std::string name = app().navigation().CreateNewScene(consts::StorySceneName, "Level1");
    gotoScene(name, {.fromScene = consts::StoryCreateSceneName, .pageIndex = 1});
    auto* reading = dynamic_cast<StoryPage*>(engine().scenes().current());
    ASSERT_TRUE(reading);
    // The toy and the one photo that was kept.
    EXPECT_EQ(reading->objects().size(), 2u);
    EXPECT_EQ(reading->blocks().size(), 1u);
    ASSERT_TRUE(reading->backgroundColor());
}

TEST_F(StoryEditor, APhotoBackgroundIsNamedByItsFileAndAPageWhosePhotoIsDeletedShowsWithoutIt) {
    documents.write("bg/bg1700000005.jpg", Bitmap(300, 200, kWhite).encode(ImageFormat::Jpeg));
    ASSERT_NO_FATAL_FAILURE(openEditor());
    openPanel("backgrounds");
    const LibraryItemView& backgrounds = *editor()->backgrounds();
    const Ref<LibraryCell> photo = players::cellOf(backgrounds, {"1700000005"});
    ASSERT_TRUE(photo);
    // Positions count from 1: the slot, five listed pictures and ten built-in ones come first, so
    // the first photo is number 17.
    EXPECT_EQ(photo->index, 1 + 5 + 10 + 1);
    backgrounds.scrollView()->scrollTo(backgrounds.scrollView()->maxOffset());
    wait(100ms);
    // The scale option is chosen before the picture, and is stored with it as 3.
    tapOn({.text = "As it is"});
    tap(Ref<>(photo));
    EXPECT_EQ(record().bg, "bg1700000005.jpg");
    EXPECT_EQ(record().isCustom, true);
    EXPECT_EQ(record().customPath, "bg/");
    EXPECT_EQ(record().scaleOption, 3);
    ASSERT_TRUE(page().backgroundImage());
    // The photo keeps its own 300 units at a scale of 1, and is not stretched to fill the page.
    EXPECT_EQ(page().backgroundImage()->width(), 300);
    EXPECT_EQ(page().backgroundImage()->xScale(), 1) << "shown as it is";
    EXPECT_EQ(app().state().currStory->assets.size(), 1u);

    // Its trash button deletes the file at once, though the page uses it.
    tap(Ref<>(findAll({.id = "trash"}).back()));
    wait(500ms);
    EXPECT_FALSE(documents.has("bg/bg1700000005.jpg"));
    tapOn({.id = "done"});
    ASSERT_TRUE(waitForScene(consts::StoryCreateSceneName, 2s));
    // The row added when the photo was chosen is still in memory until now. Saving leaves it out,
    // while the page's own "bg" stays.
    EXPECT_THAT(documents.read(std::string{kStory} + "levels.json"), HasSubstr(R"("assets":[])"))
        << "a photo background's row goes at the save";

    // The editor is opened again on the same story, now that the photo's file is gone.
    ASSERT_NO_FATAL_FAILURE(openEditor());
    EXPECT_FALSE(page().backgroundImage());
    EXPECT_EQ(record().bg, "bg1700000005.jpg") << "the page still names it";
}

TEST_F(StoryEditor, HandlesKeepSizesInBoundsAndRecordEachTimeAnew) {
    // The values start near their limits: a scale of 0.1, a text size of 4, and places with
    // fractions. The third object names a photo that is not on the disk.
    writeStory(R"({"id": 1700000000, "pages": [{"id": 1700000010, "bg": "woodBG", "objs": [
        {"id": "balloons", "index": 1, "scale": 0.1, "x": 300.5, "y": 300.25, "actionEffect": "up"},
        {"id": "balloons", "index": 2, "x": 600, "y": 300},
        {"id": 1600000000, "isCustom": true, "x": 500, "y": 500}],
        "text": [{"v": "Hi", "size": 4, "x": 512, "y": 600}]}]})");
    expectsMissing = true;
    ASSERT_NO_FATAL_FAILURE(openEditor());
    const std::vector<Ref<>>& objects = page().editedObjects();
    ASSERT_EQ(objects.size(), 3u);
    // The missing photo leaves an empty reference in its place, so positions in this list still
    // match those in the record.
    EXPECT_FALSE(objects[2]) << "a deleted photo is left out";
    EXPECT_EQ(record().objs.size(), 3u) << "and its record kept";

    tap(Ref<>(objects[0]));
    ASSERT_TRUE(page().editHandle());
    // The step is 0.05 and so is the least scale: the first press goes from 0.1 to 0.05, and the
    // other two change nothing.
    for (int press = 0; press < 3; ++press) tapOn({.id = "minusSign"});
    EXPECT_EQ(record().objs[0].scale, 0.05);
    EXPECT_DOUBLE_EQ(objects[0]->xScale(), 0.05);
    tapOn({.id = "plusSign"});
    EXPECT_EQ(record().objs[0].scale, 0.1);
    // Dragged by its handle, the object goes from 300.5 to 310.5, which is stored as 311. The y of
    // 300.25 becomes 300, though the drag was level.
    drag(page().editHandle()->instBack, page().editHandle()->instBack->bounds().center() + Vec2{10, 0});
    EXPECT_EQ(textOf(*record().objs[0].x), "311") << "whole units after a drag, from a fractional place";
    EXPECT_EQ(textOf(*record().objs[0].y), "300");

    // Picking the first move, "none", stores it; the menu opens on the object's own move.
    tap(Ref<>(page().editHandle()->menu));
    // The object came with "up", so "none" must be written over it and not merely left out.
    tapOn({.text = "No move"});
    EXPECT_EQ(record().objs[0].actionEffect, "none");

    const CreationId first = recordVoice();
    tap(Ref<>(objects[1]));
    // Tapping another object moves the handle to it without closing the first one by hand.
    EXPECT_EQ(page().editHandle()->index, 1u);
    const std::vector<Ref<>>& layer = objects[0]->parent()->children();
    EXPECT_EQ(layer.at(layer.size() - 2), objects[0]) << "a closed handle leaves its element in front, under the new";
    tap(Ref<>(objects[0]));
    // A new recording gets an id of its own and does not write over the earlier file, which is why
    // both are on the disk.
    const CreationId second = recordVoice();
    EXPECT_NE(first, second);
    EXPECT_TRUE(documents.has(soundFile(first)));
    EXPECT_TRUE(documents.has(soundFile(second)));
    EXPECT_EQ(record().objs[0].sound, second);
    // Deleting it deletes its recording; the one it replaced stays.
    tapOn({.id = "trash"});
    EXPECT_EQ(record().objs.size(), 2u);
    EXPECT_FALSE(documents.has(soundFile(second)));
    EXPECT_TRUE(documents.has(soundFile(first)));

    tap(Ref<>(page().editedTexts().at(0)));
    // Text sizes go by 2 and stop at 2: from 4 the first press reaches the limit and the second
    // has no effect.
    for (int press = 0; press < 2; ++press) tapOn({.id = "textSmaller"});
    EXPECT_EQ(record().text[0].size, 2);
    tapOn({.id = "textBigger"});
    EXPECT_EQ(record().text[0].size, 4);
    EXPECT_EQ(app().state().storyEditorTextSize, 4) << "the next text takes the size";
    // Editing can also be ended by a call, without a tap elsewhere, and must take the handle off
    // the screen.
    page().stopCurrObjEditing();
    EXPECT_FALSE(find({.id = "editHandle"}));
}

TEST_F(StoryEditor, PanelsTakeTurnsAndPensColourWhatIsOpen) {
    ASSERT_NO_FATAL_FAILURE(openEditor());
    openPanel("text");
    tapOn({.id = "backgrounds"});
    // Halfway through, the old panel has closed and the new one has not yet arrived, so neither is
    // open.
    wait(400ms);
    EXPECT_FALSE(editor()->textPanel().isOpen());
    EXPECT_FALSE(editor()->backgroundPanel().isOpen());
    wait(400ms);
    EXPECT_TRUE(editor()->backgroundPanel().isOpen());
    EXPECT_TRUE(editor()->penTray().isOpen());
    // A second tap on the same tool closes its panel.
    tapOn({.id = "backgrounds"});
    wait(kPanelTime);
    EXPECT_FALSE(editor()->backgroundPanel().isOpen());

    // A pen while the text panel is still on its way colours the background.
    tapOn({.id = "text"});
    // Shorter than kPanelTime, so the text panel does not count as open yet.
    wait(600ms);
    tap(Ref<>(editor()->pens().at(4)));
    EXPECT_EQ(record().bgColor, (StoryColor{0.961, 0.753, 0}));
    // The stored index counts from 1, so the pen at 4 would have been 5. The text's colour must
    // not have taken it.
    EXPECT_NE(app().state().storyEditorColorIndex, 5);
    wait(300ms);
    // Now that the panel is open, a pen sets the text colour in three places: the stored index, 5
    // + 1 = 6, the current colour and the preview.
    tap(Ref<>(editor()->pens().at(5)));
    EXPECT_EQ(app().state().storyEditorColorIndex, 6);
    EXPECT_EQ(app().state().currTextColor, consts::penColors[5]);
    EXPECT_EQ(editor()->preview()->color(), consts::penColors[5]);

    // This closes the open panel and the toolbar together.
    tapOn({.id = "closeTools"});
    wait(kPanelTime);
    EXPECT_FALSE(editor()->textPanel().isOpen());
    EXPECT_FALSE(editor()->toolbar().isOpen());
}

// The backgrounds panel's label lies on its dark board, and is drawn light to read over it.
TEST_F(StoryEditor, TheBackgroundsLabelReadsOverItsBoard) {
    ASSERT_NO_FATAL_FAILURE(openEditor());
    openPanel("backgrounds");
    // The label is found by its text in the current language, so the test does not depend on the
    // wording.
    const Ref<> label = find({.text = app().i10l().getString("storyPageEditBGLabel")});
    ASSERT_TRUE(label);
    const Bitmap shot = engine().renderer().screenshot();
    const Bounds box = label->bounds();
    int light = 0, all = 0;
    for (int y = static_cast<int>(box.top); y < static_cast<int>(box.bottom); ++y) {
        for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x, ++all) {
            const Pixel pixel = shot.at(x, y);
            // The comparison binds more loosely than the sums, so a pixel adds 1 if its weighted
            // brightness is above 160, and 0 otherwise.
            light += 0.3 * pixel.r + 0.59 * pixel.g + 0.11 * pixel.b > 160;
        }
    }
    ASSERT_GT(all, 0);
    // One pixel in ten is enough, because letters fill just a part of the box around them. The
    // check on the count above keeps an empty box from being judged.
    EXPECT_GT(light * 10, all) << light << " of " << all << " pixels are light";
}

TEST_F(StoryEditor, AWideScreenHasSixteenPensAndNoMore) {
    options.size = {2400, 900};
    // The size is an option read at the start, so the app starts again. The current story belonged
    // to the app before, and has to be loaded once more.
    start();
    writeStory(documents.read(std::string{kStory} + "levels.json"));
    ASSERT_NO_FATAL_FAILURE(openEditor());
    // Makes sure that the screen has room for more than 17 pens, that is, a width above 17 * 89.6
    // + 128 = 1651.2. Sixteen is then a limit and not just what fits.
    ASSERT_GT((app().state().screenW - 128) / 89.6, 17);
    EXPECT_EQ(editor()->pens().size(), 16u);
}

// Begun on a wide screen that turns narrow in the middle of editing, the toolbar and its "done" stay within reach,
// with the page as it was made and the text being typed.
TEST_F(StoryEditor, TheToolbarFollowsTheScreenAsItTurns) {
    options.size = {2520, 1080};
    start();
    writeStory(documents.read(std::string{kStory} + "levels.json"));
    ASSERT_NO_FATAL_FAILURE(openEditor());
    openPanel("stickers");
    const Toy& toy = consts::toys.front();
    tap(Ref<>(players::cellOf(*editor()->stickers(), {toy.imageName, toy.imageIndex})));
    ASSERT_EQ(record().objs.size(), 1u);
    openPanel("text");
    editor()->textField()->setText("Hello");
    // The screen turns while the text panel is open and its field is filled, so both have to
    // survive the new layout.
    engine().resize({1024, 742});
    wait(100ms);
    const Bounds visible = app().state().visible();
    // A tool that kept its place from the wide screen would lie outside the visible area.
    for (const char* tool : {"done", "backgrounds", "text", "stickers", "closeTools"})
        EXPECT_TRUE(visible.contains(find({.id = tool})->bounds())) << tool;
    EXPECT_EQ(editor()->textField()->text(), "Hello");
    EXPECT_LT(editor()->pens().size(), 16u) << "the pens are laid out for the narrow screen";
    // The sticker put down on the wide screen is still on the page.
    EXPECT_THAT(page().editedObjects(), testing::SizeIs(1));

    // The panels still open on the new screen, and "done" saves what was made.
    openPanel("backgrounds");
    EXPECT_TRUE(editor()->backgroundPanel().isOpen());
    tapOn({.id = "done"});
    ASSERT_TRUE(waitForScene(consts::StoryCreateSceneName, 2s));
    EXPECT_THAT(documents.read(std::string{kStory} + "levels.json"), HasSubstr(toy.imageName));
}

TEST_F(StoryEditor, ASecondVisitEditsItsOwnPage) {
    ASSERT_NO_FATAL_FAILURE(openEditor(2));
    tapOn({.id = "done"});
    ASSERT_TRUE(waitForScene(consts::StoryCreateSceneName, 2s));
    // The same page is opened a second time, and a view or record left over from the first visit
    // would show in the checks below.
    ASSERT_NO_FATAL_FAILURE(openEditor(2));
    openPanel("backgrounds");
    tap(Ref<>(editor()->pens().at(0)));
    // The colour must reach both the second page's record and its view, and leave the first page
    // without one.
    EXPECT_EQ(record(2).bgColor, (StoryColor{0.059, 0.059, 0.059}));
    EXPECT_TRUE(editor()->pageScene()->backgroundColor());
    EXPECT_FALSE(record(1).bgColor);
    // The page is shown as an overlay scene inside the editor. Its view lies in the "interactive"
    // layer, whose parent is the editor's own view.
    const Group* layer = engine().scenes().overlay()->view()->parent();
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->id(), "interactive");
    EXPECT_EQ(layer->parent(), editor()->view().get()) << "the page lies in the editor's layer";
}

// Each operation of the writes that "done" makes, the thumbnail's and then the story's, failed in turn: a save that
// fails leaves the earlier files whole and the child in the editor with the page as it is, told so; one that still
// succeeds (a failure after a file is whole) returns to the maker.
TEST_F(StoryEditor, AFailedSaveKeepsTheEarlierFilesAndThePageAndSaysSo) {
    const std::string storyFile = std::string{kStory} + "levels.json";
    const std::string thumb = std::string{kStory} + "tp1700000010.jpg";
    const std::string earlierStory = documents.read(storyFile);
    const Toy& toy = consts::toys.front();
    int failures = 0;
    // The loop has no fixed end: the number rises until a save finishes without reaching the
    // operation that was to fail.
    for (int operation = 1;; ++operation) {
        SCOPED_TRACE(operation);
        // Each round starts from the same two files, as a round before may have saved over them.
        documents.write(storyFile, earlierStory);
        // The old thumbnail is a tiny white picture, so its bytes differ from those of a real
        // page.
        documents.write(thumb, Bitmap(8, 8, kWhite).encode(ImageFormat::Jpeg));
        writeStory(earlierStory);
        ASSERT_NO_FATAL_FAILURE(openEditor());
        openPanel("stickers");
        tap(Ref<>(players::cellOf(*editor()->stickers(), {toy.imageName, toy.imageIndex})));
        ASSERT_EQ(record().objs.size(), 1u);
        const std::string thumbBytes = documents.read(thumb);
        {
            // The disk fails for as long as this object lives. The block ends before the files are
            // read and before the second save, which need a working disk.
            const FailingDisk disk(operation);
            tapOn({.id = "done"});
            wait(300ms);
            // The operation was never reached, so every one that the save makes has had its turn.
            if (!disk.hasFailed()) break;
        }
        const std::string thumbNow = documents.read(thumb);
        EXPECT_TRUE(thumbNow == thumbBytes || Bitmap::decode(thumbNow)) << "the thumbnail is old or new, never torn";
        // Without an alert the save must have gone through, so the maker is showing and the file
        // holds the toy.
        if (!engine().alerts().current()) {
            EXPECT_EQ(sceneName(), consts::StoryCreateSceneName) << "saved, though an operation failed";
            EXPECT_THAT(documents.read(storyFile), HasSubstr(toy.imageName));
            continue;
        }
        ++failures;
        EXPECT_EQ(engine().alerts().current()->title, "Can't save story");
        EXPECT_EQ(documents.read(storyFile), earlierStory);
        // The alert is answered before the editor is used again. The sticker must then be both in
        // the record and on the page, ready for another try.
        ASSERT_TRUE(engine().alerts().answer(1));
        wait(100ms);
        EXPECT_EQ(sceneName(), consts::StoryPageEditSceneName);
        ASSERT_TRUE(editor() && editor()->pageScene());
        EXPECT_EQ(record().objs.size(), 1u);
        EXPECT_EQ(page().editedObjects().size(), 1u);

        tapOn({.id = "done"});  // and again, with room on the disk
        ASSERT_TRUE(waitForScene(consts::StoryCreateSceneName, 2s));
        EXPECT_THAT(documents.read(storyFile), HasSubstr(toy.imageName));
        // The second save has replaced the thumbnail as well as the story.
        EXPECT_NE(documents.read(thumb), thumbBytes);
    }
    // With fewer than two failures the loop would have tested next to nothing, and still have
    // passed.
    EXPECT_GE(failures, 2) << "the thumbnail's write and the story's";
}

/// A library panel by itself, on a blank screen.
class Library : public AppTest {
protected:
    // Each call begins with a new blank scene, so a panel made earlier is gone. Selected cells
    // report their index to chosen, in the order of the taps.
    Ref<LibraryItemView> panel(const FileType& type, std::vector<LibraryPicture> list = {}) {
        const auto view = blankScene().view()->add<LibraryItemView>(
            LibraryOptions{.type = &type, .list = std::move(list), .onSelect = [this](LibraryCell& cell) {
                               chosen.push_back(cell.index);
                           }});
        view->setPosition({app().state().center.x, 0});
        return view;
    }
    std::vector<int> chosen;
};

TEST_F(Library, ShowsTheSlotTheListTheBuiltInPicturesAndThenTheUsersPhotos) {
    const FileTypes& types = app().consts().fileTypes;
    // No photo is on the disk yet, so the add slot stands alone.
    Ref<LibraryItemView> stickers = panel(types.item);
    ASSERT_EQ(stickers->items().size(), 1u) << "stickers have no built-in pictures";
    EXPECT_TRUE(stickers->items()[0]->isAddPhoto());
    EXPECT_EQ(stickers->columns(), 5);

    for (const char* photo : {"items/i1700000001.png", "items/i1700000002.png", "items/i1700000003.png"})
        documents.write(photo, Bitmap(50, 50, kWhite).encode(imageFormatOf("x.png")));
    const Ref<LibraryItemView> backgrounds = panel(types.bg, {{"woodBG"}, {"trees", 2}});
    EXPECT_EQ(backgrounds->columns(), 3);
    // The slot, the two pictures passed in and the ten built-in ones.
    EXPECT_EQ(backgrounds->items().size(), 1u + 2 + 10);
    EXPECT_EQ(backgrounds->items()[3]->isCustom, false);
    EXPECT_FALSE(backgrounds->items()[1]->isCustom);

    // The panel is made anew to pick up the photos written since the first one.
    stickers = panel(types.item);
    // A reference to the panel's live list, so the checks after the removal see it change.
    const auto& cells = stickers->items();
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[1]->picture.id, "1700000001");
    EXPECT_EQ(cells[1]->customPath, "items/");
    // The places are copied now, because the cells themselves move when one is removed.
    const Vec2 places[] = {cells[1]->position(), cells[2]->position(), cells[3]->position()};
    EXPECT_EQ(findAll({.id = "trash"}).size(), 3u) << "only the user's photos can be thrown away";

    tap(Ref<>(cells[2]));
    // The index counts from 1 and includes the slot, so the cell at 2 reports 3.
    EXPECT_EQ(chosen, std::vector<int>{3});
    tap(findAll({.id = "trash"}).front());
    EXPECT_EQ(chosen, std::vector<int>{3}) << "a trash button selects nothing";
    // Gives the remaining cells time to close the gap.
    wait(500ms);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_FALSE(documents.has("items/i1700000001.png"));
    EXPECT_TRUE(documents.has("items/i1700000002.png"));
    // The second photo has moved up into the first one's place and number, and the third into the
    // second's.
    EXPECT_EQ(cells[1]->picture.id, "1700000002");
    EXPECT_EQ(cells[1]->index, 2);
    EXPECT_EQ(cells[1]->position(), places[0]);
    EXPECT_EQ(cells[2]->position(), places[1]);
    // Three cells are left, so the new one becomes number 4 and takes the place freed at the end.
    const auto added = stickers->addItemToPanel({}, {"balloons", 1}, std::nullopt);
    EXPECT_EQ(added->index, 4);
    EXPECT_EQ(added->position(), places[2]) << "a new cell fills the last place";
}

}  // namespace
}  // namespace plimble
