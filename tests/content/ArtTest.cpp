/*
 * Draws small pictures from art files written by the tests and checks the pixels, the asset lists,
 * the cache and the error texts. The fixture lays out a scratch checkout; draw() writes one art
 * file, plans it and builds it, and picture() loads a result. Expressions inside the attributes
 * are tested by themselves first, without the fixture.
 */
#include <gmock/gmock.h>

#include "Built.h"
#include "content/art/ArtStage.h"
#include "content/art/ContactSheet.h"
#include "content/core/Build.h"
#include "content/core/ScratchFolder.h"
#include "content/svg/Expression.h"

namespace plimble::content {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

// Pixels are compared as alpha, red, green and blue from the highest byte down, so a fully
// transparent one is 0.
constexpr std::uint32_t kRed = 0xffff0000;
constexpr std::uint32_t kBlue = 0xff0000ff;

/// Two pieces that use one id for different paints.
constexpr const char* kClipArt = R"json({"width": 128, "height": 128, "icons": {
    "post": {"body": "<linearGradient id=\"a\"><stop stop-color=\"#f00\"/></linearGradient><path d=\"M10 20h30v60H10z\" fill=\"url(#a)\"/>"},
    "ball": {"body": "<linearGradient id=\"a\"><stop stop-color=\"#0f0\"/></linearGradient><circle cx=\"64\" cy=\"64\" r=\"60\" fill=\"url(#a)\"/>"}
}})json";

/// A checkout with the real kit and typeface, a little clip art and one art file.
class ArtTest : public testing::Test {
protected:
    ArtTest() {
        fs::create_directories(sources_ / "art");
        writeFile(clipArt_, kClipArt);
        const fs::path typeface = "node_modules/@expo-google-fonts";
        // The typefaces are linked and the kit is copied, so the tests use the real ones without
        // changing the project. The link needs the folder above it, which writing the clip art has
        // just made.
        fs::create_directory_symlink(kProject / "content" / typeface, sources_ / typeface);
        fs::copy(kProject / "content/art/kit", sources_ / "art/kit");
    }

    // The cache lies outside the output folder, so a test can remove it and leave the built
    // pictures in place.
    Plan newPlan() const { return Plan({.sources = sources_, .output = output_, .cache = root_.path() / "cache"}); }

    /// Builds pictures, which start on line 2 of their file. A fault found while planning is an error like the others.
    BuildResult draw(const std::string& pictures, int threads = 1) const {
        writeFile(sources_ / "art/test.xml", "<art>\n" + pictures + "</art>");
        try {
            Plan plan = newPlan();
            planArt(plan);
            return build(plan, {.threads = threads});
        } catch (const Error& error) {
            return {.errors = {error.what()}};
        }
    }

    Bitmap picture(const std::string& name) const { return Bitmap::load(output_ / "res" / name); }

    // This comes first because the paths below are built from it, and members are initialised in
    // the order they are declared.
    ScratchFolder root_;
    const fs::path sources_ = root_.path() / "content";
    const fs::path clipArt_ = sources_ / "node_modules/@iconify-json/noto/icons.json";
    const fs::path output_ = root_.path() / "built";
};

// With n as 7, -n % 4 is -3, so the remainder takes the sign of the left side, and 1 / 3 is cut to
// four decimals. pick() counts from 0 and wraps round: 7 among three choices gives the one at 1,
// 'b', and -1 gives the last, 'c'. mix() takes .2 of the second colour, and .2 of 255 is 51, or 33
// in hexadecimal.
TEST(ExpressionTest, Evaluates) {
    const Scope scope{.values = {{"n", 7.0}, {"word", std::string("pear")}}};
    Definitions definitions;
    const std::pair<std::string, std::string> cases[] = {
        {"{1 + 2 * 3} {(1 + 2) * 3} {10 - 4 - 3} {-n % 4} {1 / 3}", "7 9 3 -3 0.3333"},
        {"{n > 5 and word == 'pear' ? 'yes' : 'no'} {n <= 6 or !1}", "yes 0"},
        {"{cos(90)} {pick(n, 'a', 'b', 'c')} {pick(-1, 'a', 'b', 'c')}", "0 b c"},
        {"{lighter(#f00, .5)} {mix(#000, #0000ff, .2)} {alpha(#fff, 0)} {hsl(120, 1, .5)}",
         "#ff8080 #000033 #ffffff00 #00ff00"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(interpolate(text, scope, definitions).text(), expected);
}

TEST_F(ArtTest, DrawsAUniformSheetAtBothScalesAndListsIt) {
    draw(R"(<define name="half" color="#f00"><rect width="{W / 2}" height="{H}" fill="{color}"/><children/></define>
            <sheet id="flags" width="8" height="6" columns="2">
              <repeat count="3"><frame><half><if test="{i == 2}"><half color="#00f" x="4"/></if></half></frame></repeat>
            </sheet>)");

    // Three frames of 8 by 6 in two columns need two rows, hence 16 by 12.
    EXPECT_EQ(readJson(output_ / "res/assets.json")["images"].dump(), R"([["flags","res/flags.png",8,6,3,16,12]])");
    const Bitmap sheet = picture("flags.png");
    // x = 9 lies in the second frame, one pixel into its red left half, and x = 13 in its empty
    // right half. The third frame, where i is 2, starts the second row at y = 6, so (5, 7) is in
    // the blue half nested in it.
    EXPECT_EQ(sheet.at(9, 1), kRed);
    EXPECT_EQ(sheet.at(13, 1), 0U);
    EXPECT_EQ(sheet.at(5, 7), kBlue);
    // The picture at single scale is the double one halved, not a second drawing.
    EXPECT_EQ(picture("flags@2x.png").halved().pixels(), sheet.pixels());
}

TEST_F(ArtTest, PacksFramesInOrderAndTellsWhatWasTrimmed) {
    draw(R"(<packed id="kit" width="64" height="64">
              <frame id="small" width="30" height="30" trim="1"><rect x="3" y="5" width="10" height="8" fill="#f00"/></frame>
              <frame id="large" width="64" height="40"><rect width="64" height="40" fill="#00f"/></frame>
            </packed>)");

    const nlohmann::json small = readJson(output_ / "res/kit.json")["frames"][0];
    // The list keeps the order of the file though the large frame is placed on top: it is 40 high,
    // and a gap of 2 puts the small one at y = 42. Only the 10 by 8 of ink is stored, and the
    // source values tell where it sat in the 30 by 30 frame.
    EXPECT_EQ(small, nlohmann::json::parse(R"({"name": "small", "x": 0, "y": 42, "width": 10, "height": 8,
                                               "sourceX": 3, "sourceY": 5, "sourceWidth": 30, "sourceHeight": 30})"));
    EXPECT_THAT(picture("kit.png").cropped({0, 42, 10, 8}).pixels(), testing::Each(kRed));
    EXPECT_GT(drawContactSheet(Rasteriser(newPlan()), output_, "res", 100).height(), 40);
}

TEST_F(ArtTest, PlacesClipArtByItsInkAndKeepsEachPiecesPaints) {
    draw(R"(<image id="a" width="200" height="200">
              <clip name="post" x="100" y="180" size="120" fit="1" stand="1"/>
              <clip name="ball" x="100" y="90" size="20" recolor="#0f0=#00f"/>
            </image>)");
    const Bitmap drawn = picture("a.png");
    // The post's ink is 30 by 60 in its own units. Fitted to 120 it becomes 60 by 120; it is
    // centred on x = 100, so it starts at 70, and it stands on y = 180, so its top is at 60. The
    // ball lies within it and does not widen the bounds.
    EXPECT_EQ(drawn.inkBounds(), (Box{70, 60, 60, 120}));
    // Both pieces call their gradient "a". If the ids were not kept apart, one piece would be
    // painted with the other's colour.
    EXPECT_EQ(drawn.at(100, 170), kRed);
    EXPECT_EQ(drawn.at(100, 90), kBlue);
}

TEST_F(ArtTest, GivesTheSameBytesAgainAndRedrawsOnlyWhatChanged) {
    const std::string rich = R"(<image id="rich" width="90" height="90">
        <sticker><clip name="ball" x="45" y="40" size="60"/></sticker><lettering text="Sun" x="45" y="70" size="20"/></image>)";
    // The count is one more than the number of pictures: 2 for one picture here and 3 for two
    // below.
    EXPECT_EQ(draw(rich).made, 2);
    const std::string bytes = readFile(output_ / "res/rich@2x.png");

    const std::string plain = R"(<image id="plain" width="9" height="9"><glossy/></image>)";
    EXPECT_EQ(draw(plain + rich).reused, 1);

    // Without its cache the build has to draw everything again, this time on four threads, so
    // equal bytes show that neither the cache nor the number of threads affects the result.
    fs::remove_all(root_.path() / "cache");
    EXPECT_EQ(draw(plain + rich, 4).made, 3);
    EXPECT_EQ(readFile(output_ / "res/rich@2x.png"), bytes);
}

TEST_F(ArtTest, ArtDrawnInLargerUnitsComesAtItsDensityAndSaysSoInItsRow) {
    draw(R"(<image id="big" width="40" height="20" density=".5"><rect width="40" height="10" fill="#f00"/></image>)");
    const Bitmap small = picture("big.png");
    EXPECT_EQ(std::pair(small.width(), small.height()), std::pair(20, 10));
    EXPECT_EQ(picture("big@2x.png").width(), 40);
    // Half density turns the 10 units of red into 5 rows of pixels, so row 2 is red and row 7 is
    // not.
    EXPECT_EQ(small.at(10, 2), kRed);
    EXPECT_NE(small.at(10, 7), kRed);
    const nlohmann::json row = readJson(output_ / "res/assets.json")["images"][0];
    // The row keeps the size in units, 40 by 20, and has the density added at its end.
    EXPECT_EQ(row, nlohmann::json::parse(R"(["big", "res/big.png", 40, 20, 1, 40, 20, 0.5])"));
}

TEST_F(ArtTest, AFaultNamesItsFileItsLineAndTheReason) {
    const auto image = [](const std::string& svg) {
        return R"(<image id="a" width="9" height="9">)" + svg + "</image>";
    };
    const std::pair<std::string, std::string> cases[] = {
        {image("<g>"), "mismatch"},
        {image(R"(<clip name="no-such-fruit"/>)"), "no clip art is named \"no-such-fruit\""},
        {image("<stikcer/>"), "<stikcer> is neither"},
        {image(R"(<sticker wdith="3"/>)"), "no parameter \"wdith\""},
        {image(R"(<rect x="{nobody}"/>)"), "nothing is named \"nobody\""},
        {image(R"(<rect x="{2 +}"/>)"), "a value is missing"},
        {image(R"(<rect x="{1 / 0}"/>)"), "not a finite number"},
        {image(R"svg(<rect fill="{darker('red', .1)}"/>)svg"), "is not a colour"},
        {image(R"svg(<rect fill="url(#lost)"/>)svg"), "nothing has the id \"lost\""},
        {R"(<define name="echo"><echo/></define>)" + image("<echo/>"), "without end"},
        {image("") + image(""), "also used"},
        {R"(<image id="a"/>)", "needs a width and a height"},
        {R"(<packed id="a" width="8" height="8"><frame id="b" width="9" height="9"/></packed>)", "do not fit"},
        {R"(<packed id="a"><frame id="b" width="9" height="9"/></packed>)", "needs a width and a height"},
        {R"(<image id="a" width="9" height="8" density=".5"/>)", "no whole number of pixels"},
    };
    for (const auto& [pictures, reason] : cases) {
        // Exactly one error is expected, so a fault must not bring further ones after it. The last
        // case, for instance, fails because 9 units at half density would be 4.5 pixels.
        EXPECT_THAT(draw(pictures).errors,
                    testing::ElementsAre(AllOf(StartsWith("content/art/test.xml:2: "), HasSubstr(reason))));
    }
}

TEST_F(ArtTest, SaysWhatToDoWhenTheClipArtIsNotInstalled) {
    fs::remove(clipArt_);
    // There is no picture at all in this file, so the clip art is asked for even when nothing uses
    // it.
    EXPECT_THAT(draw("").errors, testing::ElementsAre(HasSubstr("run scripts/setup")));
}

}  // namespace
}  // namespace plimble::content
