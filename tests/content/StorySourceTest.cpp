/*
 * Reads small stories written as XML in the tests and checks what Story makes of them. storyOf()
 * wraps a body in a root element, writes it to a scratch file and reads it with the kit from the
 * content folder; errorOf() does the same and hands back the message of the Error. One test
 * compares the finished record field by field, the other pairs faulty stories with a part of the
 * message each must give.
 */
#include <gmock/gmock.h>

#include "Built.h"
#include "content/core/ScratchFolder.h"
#include "content/stories/Story.h"

namespace plimble::content {
namespace {

using nlohmann::ordered_json;
using testing::HasSubstr;

// Definitions that the stories here begin with. A story must use what it defines: a valid body has
// to show the cow and the duck and play moo, or reading ends in an error.
const std::string kPictures = R"(<backdrop id="field"><meadow/></backdrop>
  <prop id="cow" who="cow" size="200"/>
  <bobbingProp id="duck" who="duck" size="100"/>
  <sound id="moo" say="Moo!"/>
)";

/// Reads a story whose root holds `body`, through the real kit.
Story storyOf(const std::string& body, const std::string& root = R"(title="Cows")") {
    // The folder, the plan and the kit are locals, so the Story returned has to stand on its own
    // after them.
    const ScratchFolder folder;
    const fs::path file = folder.path() / "cows.xml";
    writeFile(file, "<story " + root + ">\n" + body + "\n</story>\n");
    const Plan plan({.sources = kProject / "content"});
    Kit kit(plan);
    kit.addFolder(kProject / "content/stories/kit");
    return Story::read(kit, file);
}

// Catches Error alone; another exception passes through and fails the test. A story that reads
// well reaches the last return.
std::string errorOf(const std::string& body, const std::string& root = R"(title="Cows")") {
    try {
        storyOf(body, root);
    } catch (const Error& error) {
        return error.what();
    }
    return "";
}

TEST(StorySource, WritesTheRecordWithNumbersForIdsAndListsWhereNothingIsGiven) {
    const Story story = storyOf(kPictures + R"(
  <page bg="field">
    <object id="cow" x="300.5" y="bottom" anchorY="1" action="PlayOnTouch" actionEffect="bounceLeft" sound="moo"/>
    <object id="duck" x="center" y="200" time="800" loopDirection="bounce"/>
    <text size="30" color="#ff8000">The cow says moo.#Quack!</text>
  </page>
  <page bgColor="#000000"><object id="cow" x="1" y="2" index="1"/></page>)");
    // The spoken lines are handed in page by page, here with a beat added to the first. The second
    // page has no text, so its list is empty.
    const ordered_json record = story.record({{"The cow says moo. $", "Quack!"}, {}});

    EXPECT_TRUE(record["id"].is_number_integer());
    EXPECT_EQ(std::to_string(record["id"].get<long long>()).size(), 10U);
    // Pages are numbered one after another.
    EXPECT_EQ(record["pages"][1]["id"], record["pages"][0]["id"].get<long long>() + 1);
    EXPECT_EQ(record["bg_image"], "field");
    EXPECT_EQ(record["sheets"], ordered_json::array());
    // These keys are left out of the record, not written empty, when the story does not give them.
    EXPECT_FALSE(record.contains("author") || record.contains("story_ext") || record.contains("thumb"));

    const ordered_json& first = record["pages"][0];
    EXPECT_EQ(first["objs"][0]["x"], 300.5);
    // "1" is written as a whole number, while "300.5" above keeps its fraction.
    EXPECT_TRUE(first["objs"][0]["anchorY"].is_number_integer());
    EXPECT_EQ(first["objs"][0]["y"], "bottom");
    // A sheet shown whole is a sprite of all its frames, without end.
    EXPECT_EQ(first["objs"][1]["numOfFrames"], 4);
    // The duck was given a time but neither an index nor a first frame.
    EXPECT_EQ(first["objs"][1]["startFrame"], 1);
    EXPECT_EQ(first["objs"][1]["loopCount"], 0);
    const ordered_json& text = first["text"][0];
    // The lines passed to record() are joined with #, so the beat shows up here but not in
    // `spoken`.
    EXPECT_EQ(text["v"], "The cow says moo. $#Quack!");
    // Each pair of hex digits is divided by 255 and rounded to three places: 80 is 128, and 128 /
    // 255 gives 0.502.
    EXPECT_EQ(text["color"], ordered_json::parse("[1, 0.502, 0]"));
    // The text gave no place, so these are the defaults.
    EXPECT_EQ(text["x"], "center");
    EXPECT_EQ(text["y"], "bottom");

    const ordered_json& second = record["pages"][1];
    EXPECT_FALSE(second.contains("bg"));
    EXPECT_EQ(second["bgColor"], ordered_json::parse("[0, 0, 0]"));
    // A page without a text still has the key, with an empty list.
    EXPECT_EQ(second["text"], ordered_json::array());
    EXPECT_EQ(story.pages[0].text->spoken, (std::vector<std::string>{"The cow says moo.", "Quack!"}));

    // The asset rows give the size of a frame and of the whole sheet.
    EXPECT_EQ(record["assets"][2][0], "duck");
    EXPECT_EQ(record["assets"][2][4], 4);
    // The frames lie side by side: a frame 100 wide makes a sheet 400 wide.
    EXPECT_EQ(record["assets"][2][5], 4 * record["assets"][2][2].get<int>());
}

TEST(StorySource, NamesWhatIsWrongWithAStory) {
    // Left open on purpose: each case adds its own elements and the closing tag. Most cases leave
    // the duck out, so a fault within a page has to be reported before the search for unused
    // pictures, or the wrong message would come back.
    const std::string page = R"(<page bg="field"><object id="cow" x="1" y="2" sound="moo"/>)";
    const struct {
        std::string body, error;
    } cases[] = {
        {kPictures + page + "<text>One#</text></page>", "line 2 has no words"},
        {kPictures + page + "<text>One</text><text>Two</text></page>", "a page has one text"},
        {kPictures + page + R"(<object id="horse" x="1" y="2"/></page>)", "no picture \"horse\""},
        {kPictures + page + R"(<object id="cow" x="1" y="2" colour="red"/></page>)", "has no \"colour\""},
        {kPictures + page + R"(<object id="cow" x="middle" y="2"/></page>)", "x=\"middle\" is not a number"},
        {kPictures + page + R"(<object id="cow" x="1" y="2" actionEffect="fly"/></page>)", "cannot be \"fly\""},
        {kPictures + page + R"(<object id="duck" x="1" y="2" index="5"/></page>)", "has frames 1 to 4"},
        {kPictures + page + R"(<object id="cow" x="1" y="2" anchorX="2"/></page>)", "must be from 0 to 1"},
        {kPictures + page + R"(<object id="cow" x="1" y="2" sound="baa"/></page>)", "no sound \"baa\""},
        {kPictures + page + "</page>", "no page shows duck"},
        {kPictures + R"(<sound id="baa" say="Baa!"/>)" + page + R"(<object id="duck" x="1" y="2"/></page>)",
         "no object plays baa"},
        {kPictures + "<page><object id=\"cow\" x=\"1\" y=\"2\"/></page>", "needs a bg or a bgColor"},
        {kPictures, "has no page"},
    };
    // A part of the message is enough, so the words around it may change.
    for (const auto& [body, error] : cases) EXPECT_THAT(errorOf(body), HasSubstr(error)) << body;
    EXPECT_THAT(errorOf(kPictures + page + "</page>", R"(title="Cows" name="x")"), HasSubstr("has no \"name\""));
    // In a story with an extension, the objects name its actions and no longer the toys' moves.
    const std::string acting = R"(<object id="duck" x="1" y="2" actionEffect="{}"/></page>)";
    // Puts an action in place of the {} and reads the story with an extension named in its root.
    // Neither kPictures nor `page` contains {}, so the first match is the right one.
    const auto withEffect = [&](const std::string& effect) {
        std::string body = kPictures + page + acting;
        body.replace(body.find("{}"), 2, effect);
        return errorOf(body, R"(title="Cows" extension="storyGrumbleduff")");
    };
    // No error at all: this body shows the duck and plays moo, so nothing is left unused.
    EXPECT_EQ(withEffect("jumpAndBirdFly"), "");
    EXPECT_THAT(withEffect("pop"), HasSubstr("cannot be \"pop\""));
}

}  // namespace
}  // namespace plimble::content
