/*
 * Drives alerts, the activity indicator and the photo dialogs by taps and keys, as a user would. A
 * large block on the stage stands for the app and logs whatever input gets through to it, and the
 * callbacks log their answers into the same list, so one comparison shows both the order of events
 * and what was kept from the app. The press helper finds a button by its id or text and taps its
 * middle.
 */
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/ActivityIndicator.h"
#include "engine/widgets/Alerts.h"
#include "engine/widgets/Photos.h"
#include "support/EngineTest.h"

namespace plimble {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

class DialogsTest : public EngineTest {
protected:
    DialogsTest() : EngineTest(builtContent()) {
        stage->add<Block>(Size{4000, 4000})->whenTapped([this] { events.emplace_back("app tapped"); });
        engine.input().keyPressed.connect(owner, [this](Key) { events.emplace_back("app key"); });
        engine.device().resumed.connect(owner, [this] { events.emplace_back("resumed"); });
    }

    /// By its id or its text.
    static Ref<> find(const Ref<>& node, const std::string& name) {
        if (node->id() == name || node->describe().text == name) return node;
        for (const Ref<>& child : node->asGroup() ? node->asGroup()->children() : std::vector<Ref<>>{}) {
            if (const Ref<> found = find(child, name)) return found;
        }
        return {};
    }

    // The assertion leaves this helper but not the test that called it, so a missing button also
    // shows in the later checks.
    void press(const std::string& name) {
        wait(300ms);
        const Ref<> target = find(stage, name);
        ASSERT_TRUE(target) << name;
        tap(target->bounds().center());
    }

    void store(const std::string& path, const std::string& bytes) {
        // The folder comes first, so that a path such as holiday/sea.png can be written.
        ASSERT_TRUE(engine.storage().makeFolder(File::picture(path).parent()));
        ASSERT_TRUE(engine.storage().write(File::picture(path), bytes));
    }

    std::vector<std::string> events;
    Alerts& alerts = engine.alerts();
    Alerts::OnAnswer noteAnswer = [this](int button) { events.push_back("button " + std::to_string(button)); };
    Photos::OnPhoto notePhoto = [this](const ImageFrame& photo) {
        events.push_back(photo ? std::to_string(photo.texture->pixels().width()) + " wide" : "no photo");
    };
};

TEST_F(DialogsTest, APictureSavedToTheLibraryCanBePickedFromIt) {
    ASSERT_TRUE(engine.photos().save(Bitmap(40, 30, Color{1, 0, 0, 1}), "drawing1"));
    const auto saved = Bitmap::decode(engine.storage().read(File::picture("drawing1.jpg")).value_or(""));
    ASSERT_TRUE(saved);
    // The size is compared and not the pixels, since JPEG does not keep them exactly.
    EXPECT_EQ(saved->size(), (Size{40, 30}));
    EXPECT_FALSE(engine.photos().save(Bitmap{}, "drawing2"));
}

TEST_F(DialogsTest, AlertsWaitTheirTurnAndKeepAllInputFromTheApp) {
    Owner leaving{engine};
    alerts.show(owner, {"First", "Text", {"Yes", "Later", "No"}}, noteAnswer);
    alerts.show(owner, {"Second", "", {"Yes", "Cancel"}}, noteAnswer);
    alerts.show(leaving, {"Third"}, noteAnswer);
    // The third alert still takes its turn, but its callback is gone with the owner.
    leaving.cancelAll();
    // Added last and swallowing input, this block lies over the rest of the stage, and still the
    // alerts must get the taps.
    stage->add<Block>(Size{4000, 4000})->swallowInput();
    engine.activityIndicator().show();

    tap({5, 5});
    // The first alert has three buttons, so there is no fourth to answer with.
    EXPECT_FALSE(alerts.answer(4));
    press("Later");
    EXPECT_EQ(alerts.current()->title, "Second");
    // Back answers the second alert with its last button, Cancel. The answer below then goes to
    // the third, which accepts button 1 though it lists none and logs nothing. Buttons count from
    // 1, so Later and Cancel both log "button 2".
    engine.input().pressKey(Key::Back);
    EXPECT_TRUE(alerts.answer(1));
    EXPECT_EQ(alerts.current(), nullptr);
    EXPECT_THAT(events, ElementsAre("button 2", "button 2"));
}

TEST_F(DialogsTest, TheActivityIndicatorHoldsInputOnlyWhileItShows) {
    engine.activityIndicator().show();
    // Showing is not counted: one hide ends two shows.
    engine.activityIndicator().show();
    tap({5, 5});
    engine.activityIndicator().hide();
    tap({5, 5});
    EXPECT_THAT(events, ElementsAre("app tapped"));
}

TEST_F(DialogsTest, ThePickerBrowsesFoldersAndEndsInAResume) {
    store("broken.png", "not a picture");
    store("notes.txt", "");
    store("holiday/sea.png", Bitmap{30, 20, kWhite}.encode(ImageFormat::Png));
    engine.photos().pick(owner, notePhoto);
    EXPECT_FALSE(find(stage, "notes.txt"));
    // A picture that cannot be read leaves the picker open, or the folder could not be pressed
    // next.
    press("broken.png");
    press("holiday");
    press("sea.png");
    wait(100ms);

    engine.photos().pick(owner, notePhoto);
    // Closing without a choice still calls back, with an empty photo, after the resume.
    press("close");
    wait(100ms);
    EXPECT_THAT(events, ElementsAre("resumed", "30 wide", "resumed", "no photo"));
}

TEST_F(DialogsTest, APosedPhotoArrivesUprightAndAMissingCameraGivesNone) {
    // The literal is split because \x22 would take the E of Exif as another hex digit. The s
    // suffix keeps the zero bytes, at the first of which a plain C string would end.
    const std::string turnedByAQuarter = "\xff\xe1\0\x22"
                                         "Exif\0\0MM\0\x2a\0\0\0\x08\0\1\x01\x12\0\3\0\0\0\1\0\6\0\0\0\0\0\0"s;
    // The block goes in after the two bytes that open a JPEG file. Turned upright, 40 by 16
    // becomes 16 wide.
    store("phone.jpg", Bitmap(40, 16, kWhite).encode(ImageFormat::Jpeg).insert(2, turnedByAQuarter));
    ASSERT_TRUE(engine.device().setNextPhoto(engine.storage().absolutePath(File::picture("phone.jpg"))));
    // The posed photo is used up by the first attempt, so the second finds neither photo nor
    // camera.
    for (int attempt = 0; attempt < 2; ++attempt) {
        engine.photos().take(owner, notePhoto);
        wait(100ms);
    }
    EXPECT_THAT(events, ElementsAre("resumed", "16 wide", "resumed", "no photo"));
}

}  // namespace
}  // namespace plimble
