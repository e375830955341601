/*
 * Checks how the user's own files are found, shown, saved and removed through BgManager. Tests
 * write files into the temporary documents folder, act through the store and then read the folder
 * or the app's state back. Work that ends in a callback, such as saving or taking a photo, needs
 * wait() before its result can be checked.
 */
#include "CoreTest.h"
#include "app/consts/Consts.h"
#include "app/documents/BgManager.h"
#include "app/documents/StoryRecord.h"
#include "engine/device/Device.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/render/Bitmap.h"
#include "engine/widgets/Alerts.h"

namespace plimble {
namespace {

using testing::ElementsAre;

class Documents : public CoreTest {
protected:
    BgManager& store() { return app().bgManager(); }
    const FileTypes& types() { return app().consts().fileTypes; }
    std::string writePicture(const std::string& path, int width) {
        // The extension in the path picks the encoder, so the content matches the name. The path
        // that comes back can be handed on, as the photo test does.
        return documents.write(path, Bitmap(width, 10, kWhite).encode(imageFormatOf(path)));
    }
    Json levels(MyCreationType type) { return encode(character().getCustomTypeLevels(type)); }
};

TEST_F(Documents, CreationsAreLevelsUntilTheyAreErased) {
    // Beside the creations lie files that another program, or a user, left there.
    for (const char* file :
         {"puzzles/p200.jpg", "puzzles/p100.jpg", "puzzles/sub/p1.jpg", "puzzles/notes.txt", "puzzles/p7.png",
          "puzzles/photo.jpg", "puzzles/p.jpg", "stories/s300/sound/v5.aif", "stories/stray", "stories/s12.json",
          "stories/backup/s1.json", "maze/maze400.json", "maze/m400.jpg", "maze/maze401.json.bak"}) {
        documents.write(file, "");
    }
    // The files are in place before the start, and the erasures below are followed by another
    // start without saving, so both lists reflect what lies in the folders.
    start();
    // The names were written with 200 first, yet the levels come in ascending order. "p7.png" has
    // the wrong extension, "p.jpg" has no number and "sub/p1.jpg" lies too deep.
    EXPECT_THAT(levels(MyCreationType::Puzzle), IsJson("[100, 200]"));
    EXPECT_THAT(levels(MyCreationType::Story), IsJson("[300]"));
    EXPECT_THAT(levels(MyCreationType::Maze), IsJson("[400]"));
    EXPECT_EQ(types().voice.userDir, documents / "voice");

    store().removeFileFromPackByType(types().voice, 5, types().story, 300);
    EXPECT_TRUE(documents.has("stories/s300/sound/v5.aif"));
    store().removeFile(types().puzzle, 100);
    store().removeFolder(types().story, 300);
    start();
    EXPECT_THAT(levels(MyCreationType::Puzzle), IsJson("[200]"));
    EXPECT_THAT(levels(MyCreationType::Story), IsJson("[]"));
}

TEST_F(Documents, ThumbnailsAreTheBuiltInOnesAndThenTheReadableFiles) {
    start();
    writePicture("player/mplayer77.png", 30);
    writePicture("player/mplayer78.jpg", 30);
    writePicture("library/player/owl.png", 30);
    // This one has the right name and extension but cannot be decoded, so it must not appear.
    // Number 78 is left out for its extension.
    documents.write("player/mplayer79.png", "no picture");

    const std::vector<Thumbnail> thumbnails = store().getThumbnails(types().mazePlayer);
    // Nine built-in players and number 77 make ten. Index 8 is therefore the last built-in one,
    // and the user's files follow it.
    ASSERT_THAT(thumbnails, testing::SizeIs(10));
    EXPECT_EQ(thumbnails[8].id, "mplayer9");
    EXPECT_EQ(thumbnails[9].id, "77");
    EXPECT_EQ(thumbnails[9].size, Size(30, 10));
    EXPECT_EQ(thumbnails[9].file(), File::document("player/mplayer77.png"));

    // Pictures in the library folder are listed only once this flag is set, which is why "owl" was
    // not among the ten above.
    app().consts().isSimulator = true;
    EXPECT_EQ(store().getThumbnails(types().mazePlayer).back().id, "owl");
}

TEST_F(Documents, AStoryIsSavedWholeLessItsUnusedAssets) {
    // The page's one object has id 7, and nothing refers to 8. Of the two asset rows written
    // below, only the one for 7 may survive the save.
    const char* pages = R"([{"id": 42, "bg": "woodBG", "bgColor": [1, 0.5, 0],
        "objs": [{"id": 7, "isCustom": true, "x": "center", "y": 10.5, "sound": 9, "actionEffect": "pop"}],
        "text": [{"v": "Once#upon", "size": 80, "x": 512}]}])";
    documents.write(
        "stories/s17/levels.json",
        std::string{
            R"({"assets": [[7, "items/i7.png", 5, 5, 1, 5, 5], [8, "items/i8.png", 5, 5, 1, 5, 5]], "pages": )"} +
            pages + "}");
    start();
    EXPECT_FALSE(store().getStoryThumb(17));
    EXPECT_FALSE(store().loadStoryLevelsFile(18));
    state().currStory = std::make_shared<StoryRecord>(store().loadStoryLevelsFile(17).value());
    store().saveStory();

    const Json saved = document("stories/s17/levels.json");
    EXPECT_THAT(saved["pages"], IsJson(pages));
    EXPECT_THAT(saved["assets"], IsJson(R"([[7, "items/i7.png", 5, 5, 1, 5, 5]])"));
    // The file that was loaded has no such key; its value matches the background of the story's
    // only page.
    EXPECT_THAT(saved["bg_image"], IsJson(R"("woodBG")"));

    // The page is 1000 by 500 and its thumbnail 360 by 180, so the proportions of 2 to 1 are kept.
    const auto page = engine().stage()->add<Rect>(Size{1000, 500}, Color{1, 0, 0});
    bool written = false;
    store().savePhoto(app(), types().storyThumb, page, 42, {.type = &types().story, .id = 17},
                      [&](bool ok) { written = ok; });
    wait();
    EXPECT_TRUE(written);
    EXPECT_EQ(store().getStoryThumb(17).value().size, Size(360, 180));
    // JPEG is lossy, so the middle of the red page is only required to be nearly full red, above
    // 240 of 255.
    EXPECT_GT(Bitmap::load(documents / "stories/s17/tp42.jpg").value().at(180, 90).r, 240);
}

TEST_F(Documents, APhotoIsHandedOverOrAnAlertSaysWhyNot) {
    start();
    std::vector<double> widths;
    const auto listener = [&](Ref<> photo) { widths.push_back(photo->width()); };
    // No photo has been set on the device yet, so this call raises the alert and leaves the
    // listener uncalled. The widths at the end would otherwise hold a third entry.
    store().takePhoto(app(), listener);
    EXPECT_EQ(engine().alerts().current()->title, "Can't take photo");
    EXPECT_FALSE(state().externalActionActive);

    engine().device().setNextPhoto(writePicture("camera.png", 30));
    store().takePhoto(app(), listener);
    // The flag stays up until the photo is delivered during wait(), and is down again at the end.
    EXPECT_TRUE(state().externalActionActive);
    wait();
    engine().device().setNextPhoto(writePicture("library.png", 50));
    // The third argument also keeps the picture as a file, which is read back below.
    store().loadPhoto(app(), listener, File::document("mia.jpg"));
    wait();
    EXPECT_THAT(widths, ElementsAre(30, 50));
    EXPECT_FALSE(state().externalActionActive);
    EXPECT_EQ(Bitmap::load(documents / "mia.jpg").value().width(), 50);
}

}  // namespace
}  // namespace plimble
