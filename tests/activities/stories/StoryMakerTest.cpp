#include <string>
#include <vector>

#include "activities/stories/StoryMaker.h"
#include "activities/stories/StoryPage.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Consts.h"
#include "app/consts/SceneNames.h"
#include "app/json/Fields.h"
#include "app/profiles/Character.h"
#include "engine/Engine.h"
#include "engine/audio/SoundFile.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/scenes/SceneManager.h"
#include "engine/widgets/Alerts.h"
#include "engine/widgets/TextField.h"
#include "harness/AppTest.h"
#include "harness/players/StoryPlayer.h"
#include "support/FailingDisk.h"

namespace plimble {
namespace {

using testing::ElementsAre;

TEST(StoryMakerRules, APageGivesUpTheRecordingsOfItsObjectsAndTextsAndNothingOutsideItsFolder) {
    const auto page = decoded<StoryPageRecord>(Json::parse(R"({"id": 1700000010,
        "objs": [{"id": "cat", "sound": 1700000001}, {"id": "dog"}, {"id": "owl", "sound": "../../settings.json"}],
        "text": [{"v": "Hello", "sound": 1700000002}, {"v": "Bye"}]})"));
    EXPECT_THAT(storyMaker::recordingsOf(page, ".aif"), ElementsAre("v1700000001.aif", "v1700000002.aif"));
}

class StoryMaker : public AppTest {
protected:
    void SetUp() override {
        // Stands in for the page editor where it is not built, and notes what it was asked to open.
        if (!app().navigation().hasScene(consts::StoryPageEditSceneName)) {
            app().navigation().addScene(consts::StoryPageEditSceneName, [](App& app, SceneParams params) {
                return std::make_unique<TrackedScene>(app, std::move(params));
            });
        }
    }

    void openMaker(bool existing) {
        gotoScene(consts::StoryCreateSceneName, {.isEditMode = existing});
        ASSERT_TRUE(waitFor({.id = "newPage"}, 3s));
    }
    StoryCreatePage* maker() { return dynamic_cast<StoryCreatePage*>(app().navigation().currentScene()); }
    StoryRecord& story() { return *app().state().currStory; }
    std::string folder() { return "stories/s" + story().id.text + "/"; }
    StoryRecord onFile() { return decoded<StoryRecord>(Json::parse(documents.read(folder() + "levels.json"))); }
    std::vector<CreationId> pageIds(const StoryRecord& record) {
        std::vector<CreationId> ids;
        for (const StoryPageRecord& page : record.pages) ids.push_back(page.id.value_or(CreationId{}));
        return ids;
    }
    /// Where the maker leads back to: the creations, or in a build without them the packs.
    std::string hub() {
        const Navigation& navigation = app().navigation();
        return navigation.hasScene(consts::MyCreationsScreenName) ? consts::MyCreationsScreenName
                                                                  : navigation.backTargetFrom({});
    }
    void makeCurrent(const CreationId& id) {
        const auto& stories = app().character().getCustomTypeLevels(MyCreationType::Story);
        const auto found = std::ranges::find(stories, id);
        ASSERT_NE(found, stories.end());
        app().character().SetLevel(static_cast<int>(found - stories.begin()) + 1, MyCreationType::Story);
    }

    /// A page as the editor leaves it: a picture of it, a text, and a sticker, either with a recording when asked.
    StoryPageRecord editedPage(const std::string& words, bool recorded) {
        StoryPageRecord page = storyMaker::newPage(app().character().CreateCustomID());
        documents.write(folder() + "tp" + page.id->text + ".jpg",
                        Bitmap(360, 320, {0.2, 0.6, 0.3}).encode(imageFormatOf("x.jpg")));
        StoryTextItem text;
        text.v = words;
        StoryObject sticker;
        sticker.id = std::string("cloud1");
        if (recorded) {
            for (std::optional<CreationId>* sound : {&text.sound, &sticker.sound}) {
                *sound = app().character().CreateCustomID();
                const std::string path = documents.write(folder() + "sound/v" + (*sound)->text + ".aif", "");
                SoundFile::create(path, 22050, 1)->write(std::vector<float>(2205, 0.2f));
            }
        }
        page.text.push_back(text);
        page.objs.push_back(sticker);
        return page;
    }
    void readFrom(int card) {
        tap(find({.id = story().pages[static_cast<std::size_t>(card - 1)].id->text}));
        ASSERT_TRUE(waitUntil(
            [&] {
                const auto* page = dynamic_cast<StoryPage*>(engine().scenes().current());
                return page && page->pageNumber() == card;
            },
            5s));
        ASSERT_NO_FATAL_FAILURE(players::readToTheEnd(*this));
        ASSERT_TRUE(waitFor({.id = "newPage"}, 5s)) << "the last page leads back to the maker";
        EXPECT_TRUE(maker()->params().isEditMode);
    }
    /// The trash of a page's card.
    Ref<> trashOf(const CreationId& page) {
        const Bounds card = find({.id = page.text})->bounds();
        for (const Ref<>& trash : findAll({.asset = "trash"}))
            if (trash->bounds().center().x > card.center().x && trash->bounds().center().x < card.right + 40)
                return trash;
        return {};
    }
};

// A child names a story on the on-screen keyboard, gives it three pages, reads it, deletes a page and finds it as they
// left it after a restart. The pages are given as the page editor leaves them, through the story's record.
TEST_F(StoryMaker, AStoryOfThreePagesIsReadEditedAndReadAgainAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(openMaker(false));
    const CreationId id = story().id;
    ASSERT_EQ(story().pages.size(), 1U);
    EXPECT_EQ(onFile().pages.size(), 1U) << "a new story is on file at once";

    const Vec2 field = find({.id = "storyTitle"})->bounds().center();
    engine().input().fingerDown(2, field);
    engine().input().fingerUp(2, field);
    wait(300ms);
    ASSERT_TRUE(find({.id = "keyboard"}));
    for (const char* key : {"keyboardShift", "key A", "key n", "key t", "keyboardEnter"}) {
        tapOn({.id = key});
        wait(200ms);
    }
    EXPECT_EQ(app().character().GetStoryName(id), "Ant") << "the name is kept at once";
    EXPECT_EQ(onFile().pack_display_name, "") << "and reaches the file when the maker is left";

    story().pages[0] = editedPage("The ant", false);
    story().pages.push_back(editedPage("finds a leaf", true));
    story().pages.push_back(editedPage("and a home", false));
    const StoryRecord made = story();
    tapOn({.id = "back"});
    ASSERT_TRUE(waitForScene(hub(), 3s));
    EXPECT_EQ(onFile().pack_display_name, "Ant");
    EXPECT_EQ(onFile().thumb, made.pages[0].id);

    ASSERT_NO_FATAL_FAILURE(makeCurrent(id));
    ASSERT_NO_FATAL_FAILURE(openMaker(true));
    EXPECT_EQ(pageIds(story()), pageIds(made));
    EXPECT_EQ(findAll({.asset = "tp" + made.pages[1].id->text + ".jpg"}).size(), 1U) << "each card is its picture";
    ASSERT_NO_FATAL_FAILURE(readFrom(2));

    // Two quick taps on the trash delete one page, with its recordings and picture; the pencil then finds the page
    // that took its place.
    const Ref<> trash = trashOf(made.pages[1].id->text);
    ASSERT_TRUE(trash);
    tap(trash);
    wait(100ms);
    tap(trash->bounds().center());
    wait(500ms);
    EXPECT_EQ(pageIds(story()), (std::vector{*made.pages[0].id, *made.pages[2].id}));
    for (const std::optional<CreationId>& sound : {made.pages[1].text[0].sound, made.pages[1].objs[0].sound})
        EXPECT_FALSE(documents.has(folder() + "sound/v" + sound->text + ".aif"));
    EXPECT_FALSE(documents.has(folder() + "tp" + made.pages[1].id->text + ".jpg"));
    EXPECT_TRUE(documents.has(folder() + "tp" + made.pages[2].id->text + ".jpg"));
    const Bounds card = find({.id = made.pages[2].id->text})->bounds();
    Ref<> pencil;
    for (const Ref<>& edit : findAll({.asset = "edit"}))
        if (std::abs(edit->bounds().center().x - card.left) < 40) pencil = edit;
    ASSERT_TRUE(pencil);
    tap(pencil);
    ASSERT_TRUE(waitForScene(consts::StoryPageEditSceneName, 3s));
    EXPECT_EQ(app().navigation().currentScene()->params().pageIndex, 2);
    EXPECT_EQ(pageIds(onFile()), pageIds(story())) << "the story is saved before the editor opens";

    start();
    ASSERT_NO_FATAL_FAILURE(makeCurrent(id));
    ASSERT_NO_FATAL_FAILURE(openMaker(true));
    EXPECT_EQ(pageIds(story()), (std::vector{*made.pages[0].id, *made.pages[2].id}));
    EXPECT_EQ(maker()->titleField()->text(), "Ant");
    EXPECT_EQ(maker()->title(), "Ant");
    ASSERT_NO_FATAL_FAILURE(readFrom(1));
}

// Ids are the later of now and the last one plus one, so that a page made in the same second as its story has a
// picture of its own. Only the first tap of the new-page button counts.
TEST_F(StoryMaker, ANewPageMadeInTheSameSecondHasAnIdOfItsOwnAndIsOnFileBeforeTheEditorOpens) {
    ASSERT_NO_FATAL_FAILURE(openMaker(false));
    const StoryRecord made = onFile();
    ASSERT_EQ(made.pages.size(), 1U);
    EXPECT_EQ(made.pages[0].bg, "woodBG");
    EXPECT_EQ(made.thumb, made.pages[0].id);
    EXPECT_EQ(made.pack_name, "s" + made.id.text + ".json");
    for (const char* inside : {"sound", "items", "bg"}) EXPECT_TRUE(documents.has(folder() + inside));
    EXPECT_EQ(app().character().GetLevelID(), made.id) << "the new story is the current custom level";
    EXPECT_NE(made.id, made.pages[0].id);

    const Vec2 button = find({.id = "newPage"})->bounds().center();
    for (int finger : {2, 3}) {
        engine().input().fingerDown(finger, button);
        engine().input().fingerUp(finger, button);
    }
    ASSERT_TRUE(waitForScene(consts::StoryPageEditSceneName, 3s));
    EXPECT_EQ(app().navigation().currentScene()->params().pageIndex, 2);
    const StoryRecord added = onFile();
    ASSERT_EQ(added.pages.size(), 2U);
    EXPECT_NE(added.pages[1].id, added.pages[0].id);
    EXPECT_NE(added.pages[1].id, std::optional{made.id});
    EXPECT_FALSE(added.pages[1].scaleOption);
}

// A story whose file cannot be read sends the child back, and its file stays as it was for a grown-up to rescue.
TEST_F(StoryMaker, AnUnreadableStoryLeadsBackAndItsFileIsNeverWritten) {
    documents.write("stories/s1700000000/levels.json", "{\"pages\": [");
    start();
    ASSERT_NO_FATAL_FAILURE(makeCurrent(CreationId{"1700000000"}));
    gotoScene(consts::StoryCreateSceneName, {.isEditMode = true});
    ASSERT_TRUE(waitForScene(hub(), 3s));
    EXPECT_EQ(documents.read("stories/s1700000000/levels.json"), "{\"pages\": [");
}

// Before ids were kept apart, two pages made in one second shared one; the card pressed is still the page that goes.
TEST_F(StoryMaker, OfTwoPagesWithOneIdTheCardPressedIsThePageDeleted) {
    documents.write("stories/s1700000000/levels.json", R"({"id": 1700000000, "pages": [
        {"id": 1700000000, "bg": "woodBG", "text": [{"v": "first"}]},
        {"id": 1700000000, "bg": "woodBG", "text": [{"v": "second"}]}]})");
    start();
    ASSERT_NO_FATAL_FAILURE(makeCurrent(CreationId{"1700000000"}));
    ASSERT_NO_FATAL_FAILURE(openMaker(true));
    const auto trashes = findAll({.asset = "trash"});
    ASSERT_EQ(trashes.size(), 2U);
    tap(trashes[0]->bounds().center().x > trashes[1]->bounds().center().x ? trashes[0] : trashes[1]);
    wait(500ms);
    ASSERT_EQ(story().pages.size(), 1U);
    EXPECT_EQ(story().pages[0].text[0].v, "first");
}

// A save that fails keeps the earlier file and the maker, and says so; a story left with no pages gets a blank one.
TEST_F(StoryMaker, AFailedSaveKeepsTheEarlierFileAndTheMakerAndSaysSo) {
    ASSERT_NO_FATAL_FAILURE(openMaker(false));
    story().pages.push_back(storyMaker::newPage(app().character().CreateCustomID()));
    tapOn({.id = "back"});
    ASSERT_TRUE(waitForScene(hub(), 3s));
    const std::string old = documents.read(folder() + "levels.json");
    ASSERT_NO_FATAL_FAILURE(openMaker(true));

    for (const StoryPageRecord& page : StoryRecord(story()).pages) {
        tap(trashOf(*page.id));
        wait(400ms);
    }
    EXPECT_TRUE(story().pages.empty());
    {
        const FailingDisk disk(1);
        tapOn({.id = "back"});
        ASSERT_TRUE(disk.hasFailed());
    }
    wait(100ms);
    EXPECT_EQ(documents.read(folder() + "levels.json"), old);
    ASSERT_TRUE(engine().alerts().current());
    EXPECT_EQ(engine().alerts().current()->title, "Can't save story");
    ASSERT_TRUE(engine().alerts().answer(1));
    EXPECT_EQ(sceneName(), consts::StoryCreateSceneName);

    tapOn({.id = "back"});
    ASSERT_TRUE(waitForScene(hub(), 3s));
    const StoryRecord saved = onFile();
    ASSERT_EQ(saved.pages.size(), 1U) << "one blank page";
    EXPECT_TRUE(saved.pages[0].objs.empty());
}

}  // namespace
}  // namespace plimble
