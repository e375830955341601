/*
 * Opens the screens meant for parents in turn and measures the texts laid out on them. A Layout
 * walks the node tree of a layer and sorts what is visible into texts and boxes; expectReadable
 * then compares the texts with the room they have, with one another and with the edges of the
 * boxes. The fixture chooses the layer and the room: the visible screen for pages and overlays,
 * the full scroll length for the credits.
 */
#include "ParentsTest.h"
#include "app/Navigation.h"
#include "engine/display/Shapes.h"
#include "engine/scenes/SceneManager.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextField.h"
#include "toolkit/Button.h"
#include "toolkit/Controls.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

constexpr double kSmallestReadableSize = 15;

/// The texts of one layer, and the things whose edges none of them may cross.
struct Layout {
    std::vector<Ref<Text>> texts;
    std::vector<Ref<>> boxes;

    // A hidden node drops out with its whole subtree. Texts, fields, scroll views and sliders end
    // the walk, while a button or panel is recorded and then entered, so its label is measured
    // against its own edge.
    void gather(const Ref<>& node) {
        if (!node->visible()) return;
        if (const auto text = node.as<Text>()) return texts.push_back(text);
        if (node.as<TextField>() || node.as<ScrollView>() || node.as<SliderControl>()) return boxes.push_back(node);
        if (node.as<UiButton>() || node.as<SegmentedControl>() || node.as<RoundedRect>() || node->id() == "pinboard" ||
            node->describe().asset == "popup") {
            boxes.push_back(node);
        }
        if (const Group* group = node->asGroup()) {
            for (const Ref<>& child : group->children()) gather(child);
        }
    }
};

void expectReadable(const Ref<>& layer, const Bounds& room) {
    Layout layout;
    layout.gather(layer);
    EXPECT_FALSE(layout.texts.empty());
    for (const Ref<Text>& text : layout.texts) {
        SCOPED_TRACE(text->text());
        // Half a unit comes off the sides, so a text that just touches a neighbour or an edge
        // still passes.
        const Bounds place = text->bounds().grown(-0.5);
        EXPECT_TRUE(room.contains(place));
        // The font size is scaled by how large the text appears: size 20 on a text 40 high that
        // shows 30 high counts as 15 and passes, while 28 high gives 14 and fails.
        EXPECT_GE(text->fontSize() * text->contentHeight() / text->height(), kSmallestReadableSize);
        for (const Ref<Text>& other : layout.texts) {
            EXPECT_TRUE(other == text || !place.overlaps(other->bounds())) << "runs into " << other->text();
        }
        for (const Ref<>& box : layout.boxes) {
            EXPECT_TRUE(box->bounds().contains(place) || !box->bounds().overlaps(place))
                << "crosses the edge of a " << box->describe().kind << " " << box->id();
        }
    }
}

class ParentsLayoutTest : public ParentsTest {
protected:
    void check(const Ref<>& layer) { expectReadable(layer, app().state().visible()); }
    void checkPage(const char* scene) {
        SCOPED_TRACE(scene);
        gotoScene(scene);
        check(engine().scenes().current()->view());
    }

    void checkEveryPage() {
        checkPage(consts::parentsScreenName);

        checkPage(consts::gameSettingsName);
        tapOn({.id = "ResetButtonText"});
        check(find({.id = "messageBox"}));
        tapOn({.id = "CancelButtonText"});

        checkPage(consts::aboutName);
        const auto list = find({.id = "credits"}).as<ScrollView>();
        Bounds roll = list->bounds();
        // The room reaches down by the farthest scroll, so lines below the fold count as inside: a
        // view 600 high with an offset of up to 900 gives a room of 1500.
        roll.bottom += list->maxOffset();
        expectReadable(list->content(), roll);

        checkPage(consts::FeedbackScreenName);
        for (const int star : {0, 4}) {
            tap(findAll({.asset = "starEmpty"}).at(star));
            check(engine().scenes().current()->view());
        }

        checkPage(consts::profileScreenName);
        tapOn({.id = "addLabel"});
        wait(450ms);
        check(engine().scenes().overlay()->view());
    }
};

TEST_F(ParentsLayoutTest, NoTextIsCutOffOrRunsIntoAnotherInAnyLanguageOrFont) {
    for (int index = 1; const LanguageEntry& language : app().i10l().supportLangs()) {
        app().i10l().userSetLanguage(index++);
        for (const bool dyslexic : {false, true}) {
            SCOPED_TRACE(language.id + (dyslexic ? ", dyslexic" : ""));
            setDyslexicFont(app(), dyslexic);
            checkEveryPage();
        }
    }
}

TEST_F(ParentsLayoutTest, TheCornersFollowTheWindow) {
    options.size = {1920, 1080};
    gotoScene(consts::gameSettingsName);
    for (const Size window : {Size{800, 1000}, Size{1024, 742}, Size{2520, 1080}}) {
        engine().resize(window);
        check(engine().scenes().current()->view());
        // The menu hangs 12 units in from the right end of the content, whatever the window's
        // shape: with maxContentX at 1024 its edge must lie between 1011 and 1013.
        EXPECT_NEAR(find({.id = "dropMenu"})->bounds().right, app().state().maxContentX - 12, 1);
    }
}

}  // namespace
}  // namespace plimble
