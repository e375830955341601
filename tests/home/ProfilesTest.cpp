/*
 * Checks the rules for a child's name and age, then the page where children are added, edited,
 * paged through and removed. The fixture prepares children through the app's Character object and
 * opens the page; after that the tests go through the cards, the crosses and the editor overlay as
 * a parent would. What is stored is read back from the same object, in several tests after a
 * restart. Positions of children and cards count from one, and the child named "Player" exists
 * from the start.
 */
#include "ParentsTest.h"
#include "app/profiles/Character.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/Alerts.h"
#include "engine/widgets/TextField.h"
#include "home/profiles/ProfileRules.h"

namespace plimble {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

TEST(ProfileRules, NamesAndAges) {
    for (const char* name : {"Mia", "D'Arcy", "Jo-Ann2", "J.+%"}) EXPECT_TRUE(isValidName(name)) << name;
    // An empty name, a space, a letter outside ASCII and a slash are each enough to refuse a name.
    for (const char* name : {"", "Mia Sue", "Zoë", "a/b"}) EXPECT_FALSE(isValidName(name)) << name;
    // The text must survive the way to a number and back. If parsing fails, value_or gives 0,
    // whose text matches none of these ages.
    for (const char* age : {"4", "4.5", "99.5", "0.5"}) EXPECT_EQ(formatAge(parseAge(age).value_or(0)), age);
    // Zero and 100 lie just outside the range. Signs, blanks, exponents, "nan" and "inf" are forms
    // that common number parsers accept, so the rule has to turn them away itself.
    for (const char* age : {"", "0", "100", "4%", "1.2.3", ".", "-4", "+4", " 4", "1e1", "nan", "inf"}) {
        EXPECT_FALSE(parseAge(age)) << age;
    }
}

class ProfilesTest : public ParentsTest {
protected:
    // The children are added behind "Player", so with Ann, Ben and Cy a current of 3 means Ben.
    // All this comes before the scene is opened, which shows the list as it then stands.
    void openPage(std::initializer_list<const char*> otherChildren = {}, int current = 1) {
        for (const char* name : otherChildren) app().character().New(name, 4);
        app().character().SetCurrent(current);
        gotoScene(consts::profileScreenName);
        wait(600ms);
    }
    /// Taps, and waits for what opens, closes or slides.
    void press(const Query& query) {
        tapOn(query);
        wait(1s);
    }
    void enterText(std::string_view field, std::string_view text) {
        // Typing adds to what the field holds, so the old text is deleted key by key first. The
        // tap must come before that: without the focus the loop would never see the field become
        // empty.
        tapOn({.id = field});
        while (!find({.id = field}).as<TextField>()->text().empty()) engine().input().pressKey(Key::Backspace);
        engine().input().type(text);
    }
    void addChild(std::string_view name) {
        press({.id = "addLabel"});
        enterText("nameLabel", name);
        enterText("ageLabel", "4");
        press({.id = "DoneButtonText"});
    }

    /// A wide picture: green in the middle, and red at the ends, which a card has no room for.
    void pickPhoto() {
        // Green covers the columns 170 to 429 of 600, which is 28 to 72 percent of the width.
        Bitmap picture(600, 200, {1, 0, 0});
        for (int y = 0; y < 200; ++y) {
            for (int x = 170; x < 430; ++x) picture.set(x, y, Pixel::of({0, 1, 0}));
        }
        const File file = File::document("chosen.png");
        ASSERT_TRUE(engine().storage().write(file, picture.encode(ImageFormat::Png)));
        // The device hands out this file the next time a photo is asked for, so it is written and
        // announced before the frame is pressed.
        ASSERT_TRUE(engine().device().setNextPhoto(engine().storage().absolutePath(file)));
        press({.id = "photoFrame"});
    }

    std::vector<std::string> names() {
        std::vector<std::string> all;
        for (const CharacterProfile& profile : app().character().GetList()) all.push_back(profile.name);
        return all;
    }
    Ref<> card(int position) { return findAll({.id = "profileCard"}).at(position - 1); }
    Ref<> cross(int position) { return findAll({.id = "erase"}).at(position - 1); }
    double firstCardX() { return card(1)->toScreen().x; }
};

TEST_F(ProfilesTest, AChildIsAddedNamedGivenAPhotoAndRemoved) {
    openPage();
    press({.id = "addLabel"});
    enterText("nameLabel", "Mia");
    enterText("ageLabel", "4.5");
    pickPhoto();
    press({.id = "DoneButtonText"});
    EXPECT_TRUE(find({.text = "Mia ,4.5"}));

    // The restart shows that the child and the photo come from storage, not from memory.
    start();
    openPage();
    ASSERT_THAT(names(), ElementsAre("Player", "Mia"));
    const Bitmap shown = engine().renderer().capture(card(2));
    // Pure green scores 1 and pure red -1. Were the whole picture squeezed into the card, the
    // samples at 0.12 and 0.82 of the width would fall on the red ends.
    for (const double across : {0.12, 0.5, 0.82}) {
        const Color color = shown.at(static_cast<int>(across * shown.width()), shown.height() / 2).color();
        EXPECT_GT(color.g - color.r - color.b, 0.8) << "the photo is cut, not squeezed, at " << across;
    }

    tap(cross(2));
    wait(1s);
    // With one child left, its cross must do nothing, as the list may not become empty.
    tap(cross(1));
    wait(1s);
    EXPECT_THAT(findAll({.id = "profileCard"}), SizeIs(1));
    start();
    EXPECT_THAT(names(), ElementsAre("Player"));
}

TEST_F(ProfilesTest, TheEditorStoresOnlyWhatIsValidAndConfirmed) {
    openPage();
    press({.id = "addLabel"});
    // Name, age, the field at fault and the key of its message. Each row has one fault, so the
    // message can come from that field alone.
    const std::array<std::string, 4> faults[]{{"Mia Sue", "4", "nameLabel", "newUserInvalidName"},
                                              {"Mia", "100", "ageLabel", "newUserInvalidAge"}};
    for (const auto& [name, age, field, message] : faults) {
        enterText("nameLabel", name);
        enterText("ageLabel", age);
        press({.id = "DoneButtonText"});
        ASSERT_EQ(overlayName(), consts::profileEditorScreenName);
        tapOn({.id = field});
        engine().input().pressKey(Key::Enter);
        ASSERT_TRUE(engine().alerts().current());
        EXPECT_EQ(engine().alerts().current()->text, app().i10l().getString(message));
        // The alert has to be answered before the next row can be typed.
        engine().alerts().answer(1);
    }
    enterText("ageLabel", "4");
    engine().input().pressKey(Key::Enter);
    EXPECT_FALSE(find({.id = "ageLabel"}).as<TextField>()->focused());
    // By now both fields are valid, so it is the cancelling alone that keeps Mia out of the list.
    press({.id = "cancel"});
    EXPECT_EQ(overlayName(), "");
    EXPECT_THAT(names(), ElementsAre("Player"));
}

TEST_F(ProfilesTest, OnATouchScreenTheChildIsNamedOnTheKeyboardInTheWindow) {
    openPage();
    press({.id = "addLabel"});
    // A finger, not the mouse, brings up the keyboard; its keys type as physical ones do.
    const auto touch = [this](const char* id) {
        const Vec2 at = find({.id = id})->bounds().center();
        engine().input().fingerDown(2, at);
        engine().input().fingerUp(2, at);
        wait(300ms);
    };
    touch("nameLabel");
    // Shift holds for one letter: the keys A, n, n give "Ann".
    for (const char* key : {"keyboardShift", "key A", "key n", "key n"}) press({.id = key});
    touch("ageLabel");
    // Touching the second field moves the focus there, and the keyboard goes on typing into it.
    EXPECT_FALSE(find({.id = "nameLabel"}).as<TextField>()->focused());
    for (const char* key : {"keyboardPage", "key 4", "keyboardEnter"}) press({.id = key});
    EXPECT_FALSE(find({.id = "keyboard"}));
    press({.id = "DoneButtonText"});
    EXPECT_THAT(names(), ElementsAre("Player", "Ann"));
    EXPECT_EQ(app().character().GetList().back().startAge, 4);
}

TEST_F(ProfilesTest, AnEditChangesOnlyWhatWasTouched) {
    options.locale = "ru-RU";
    openPage();
    const CharacterProfile& child = app().character().GetCurrent();
    // The profile is held by reference and changes with the edits, so the start time, and later
    // the photo's name, are copied for comparison.
    const auto born = child.startTime;
    press({.id = "profileCard"});
    pickPhoto();
    press({.id = "DoneButtonText"});
    ASSERT_TRUE(child.imageURL) << "the default name is in Cyrillic, and must not stand in the way";
    const std::string photo = *child.imageURL;

    press({.id = "profileCard"});
    EXPECT_TRUE(shows("replaceLabel"));
    enterText("nameLabel", "Ivan");
    press({.id = "DoneButtonText"});
    EXPECT_TRUE(find({.text = "Ivan ,5"}));
    EXPECT_EQ(child.startTime, born);
    EXPECT_EQ(child.imageURL, photo);

    // With its file gone, the profile still names a photo; the page must open all the same and
    // show none.
    ASSERT_TRUE(engine().storage().remove(File::document(photo)));
    openPage();
    EXPECT_FALSE(find({.id = "photo"}));
}

TEST_F(ProfilesTest, AFourthChildOpensASecondPage) {
    openPage({"Ann", "Ben"});
    const double home = firstCardX();
    // Three children fill one page, and the points that mark pages appear with the fourth.
    EXPECT_FALSE(find({.asset = "stripPoint"}));
    addChild("Cy");
    EXPECT_THAT(findAll({.asset = "stripPoint", .frame = 1}), SizeIs(2));
    // The new child's page is brought into view, so the fourth card stands where the first one
    // stood.
    EXPECT_EQ(card(4)->toScreen().x, home);
    // The page before lies beyond the edge of the sheet, and what still reaches into the screen opens nothing.
    const Bounds behind = card(3)->bounds();
    // Makes sure that the tap below lands on the screen, 20 units inside the strip of the old page
    // that is still visible.
    ASSERT_GT(behind.right, app().state().visible().left);
    tap(Vec2{behind.right - 20, behind.center().y});
    wait(1s);
    EXPECT_EQ(overlayName(), "");

    const auto swipe = [this](int position, double dx) {
        drag(card(position), card(position)->bounds().center() + Vec2{dx, 0});
        wait(1s);
    };
    // The limit between a tap and a swipe lies at about 30 units: 31 turns the page and opens
    // nothing, while 29 counts as a tap and opens Ann's editor. Opening it does not make her the
    // current child.
    swipe(4, 31);
    EXPECT_EQ(firstCardX(), home);
    EXPECT_EQ(overlayName(), "");
    swipe(2, -29);
    EXPECT_EQ(find({.id = "nameLabel"}).as<TextField>()->text(), "Ann");
    EXPECT_EQ(app().character().GetCurrentId(), 1);
    press({.id = "cancel"});

    swipe(2, -31);
    // Removing the only child on the second page leads back to the first, and the points go with
    // it.
    tap(cross(4));
    wait(1s);
    EXPECT_EQ(firstCardX(), home);
    EXPECT_FALSE(find({.asset = "stripPoint"}));
}

TEST_F(ProfilesTest, HastyTapsRemoveOnlyTheChildrenTheyHit) {
    openPage({"Ann", "Ben", "Cy"}, 3);
    // Both crosses are looked up before any tap, because after a removal the same position would
    // belong to another child.
    const Ref<> first = cross(1), second = cross(2);
    const double home = firstCardX();
    // The second tap hits the card of a child already removed. It must not pass to Ann's
    // neighbour, so just "Player" and Ann go.
    for (const Ref<>& button : {first, first, second}) tap(button);
    wait(1s);
    EXPECT_THAT(names(), ElementsAre("Ben", "Cy"));
    // Ben was third and is now first: the choice follows the child, not the position, and his card
    // is still drawn larger than the other.
    EXPECT_EQ(app().character().GetCurrent().name, "Ben");
    EXPECT_EQ(firstCardX(), home);
    EXPECT_GT(card(1)->xScale(), card(2)->xScale());
}

}  // namespace
}  // namespace plimble
