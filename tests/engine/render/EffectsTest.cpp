/*
 * Checks how blends, cutters, masks, clipping, filters and canvases change what is seen, by
 * reading single pixels whose colours can be worked out by hand. Most tests put a blue or black
 * ground under a red object, so the colour at a point tells whether the object was kept or cut
 * there. Points are chosen just inside and just outside an edge, in screen pixels. Where an effect
 * can be switched or repeated, a frame is drawn between the steps, so that each change has to
 * reach a picture already shown.
 */
#include "RenderTest.h"
#include "engine/display/Canvas.h"

namespace plimble {
namespace {

using testing::Not;
using Effects = RenderTest;

TEST_F(Effects, EachBlendCombinesAnObjectWithWhatLiesBelow) {
    // Below lies 0.8, 0.4, 0.2 and on top 0.4, 0.5, 1. Add stops at 1; Screen gives red 1 - 0.2 *
    // 0.6 = 0.88; Multiply at half alpha goes halfway from 0.8 to 0.32, which is 0.56. Erase keeps
    // the colour and lowers just the alpha.
    const std::vector<std::tuple<Blend, double, Color>> cases{
        {Blend::Normal, 1, {0.4, 0.5, 1}},      {Blend::Normal, 0.5, {0.6, 0.45, 0.6}},
        {Blend::Add, 1, {1, 0.9, 1}},           {Blend::Add, 0.5, {1, 0.65, 0.7}},
        {Blend::Multiply, 1, {0.32, 0.2, 0.2}}, {Blend::Multiply, 0.5, {0.56, 0.3, 0.2}},
        {Blend::Screen, 1, {0.88, 0.7, 1}},     {Blend::Erase, 0.5, {0.8, 0.4, 0.2, 0.5}},
    };
    for (const auto& [blend, alpha, expected] : cases) {
        const auto pair = stage->add();
        pair->add<Rect>(Size{8, 8}, Color{0.8, 0.4, 0.2});
        pair->add<Image>(striped(8, 8, {{0.4, 0.5, 1}})).with({.alpha = alpha})->setBlend(blend);
        EXPECT_THAT(engine.renderer().capture(pair).at(4, 4), Is(expected)) << static_cast<int>(blend) << " " << alpha;
    }
}

TEST_F(Effects, DestinationInCutsOnlyTheEarlierChildrenOfItsOwnGroup) {
    stage->add<Rect>(Bounds{0, 0, 400, 400}, kBlue);
    const auto tile = stage->add().at(200, 200);
    tile->add<Rect>(Size{200, 200}, kRed);
    // The disc spans 150 to 250 on the screen, so 245, 245 is inside its square but outside the
    // disc and loses its red. Green is added after the cutter and blue belongs to the stage, so
    // both stay.
    tile->add<Circle>(50)->setBlend(Blend::DestinationIn);
    tile->add<Rect>(Size{10, 10}, kGreen).at(90, 90);

    const Bitmap shot = screen();
    EXPECT_THAT(shot.at(200, 200), Is(kRed));
    EXPECT_THAT(shot.at(245, 245), Is(kBlue));
    EXPECT_THAT(shot.at(110, 200), Is(kBlue));
    EXPECT_THAT(shot.at(290, 290), Is(kGreen));
}

TEST_F(Effects, ACutterCutsOnlyWhileItIsShownInTheGroupWithThatBlend) {
    stage->add<Rect>(Bounds{0, 0, 400, 400}, kBlue);
    const auto tile = stage->add().at(200, 200);
    tile->add<Rect>(Size{200, 200}, kRed);
    const auto cutter = tile->add<Circle>(50).with({.visible = false});
    cutter->setBlend(Blend::DestinationIn);
    // This point is 90 left of the cutter's centre, outside its disc: red while nothing cuts, blue
    // while it does. Each call takes a new screenshot.
    const auto beside = [&] { return screen().at(110, 200); };

    EXPECT_THAT(beside(), Is(kRed));
    cutter->setVisible(true);
    EXPECT_THAT(beside(), Is(kBlue));
    cutter->setBlend(Blend::Normal);
    EXPECT_THAT(beside(), Is(kRed));
    cutter->setBlend(Blend::DestinationIn);
    EXPECT_THAT(beside(), Is(kBlue));
    cutter->remove();
    EXPECT_THAT(beside(), Is(kRed));
}

TEST_F(Effects, AnImageCutsATileByItsAlphaInOneDrawCall) {
    // Frame 2 is transparent on its left half and black on its right. Black keeps the red at 225,
    // so alpha decides and not brightness; 275 is beyond the cutter, which is 100 wide, and is cut
    // too.
    const auto sheet = ImageSheet::uniform(striped(200, 100, {kWhite, kWhite, kTransparent, kBlack}), {100, 100}, 2);
    const auto tile = stage->add().at(200, 200);
    tile->add<Image>(striped(200, 200, {kRed}));
    tile->add<Image>(sheet.frame(2))->setBlend(Blend::DestinationIn);

    const Bitmap shot = screen();
    EXPECT_THAT(shot.at(225, 200), Is(kRed));
    EXPECT_THAT(shot.at(175, 200), Is(kBlack));
    EXPECT_THAT(shot.at(275, 200), Is(kBlack));
    EXPECT_EQ(drawCalls(), 1);
}

TEST_F(Effects, AMaskShowsAndTakesTouchesWhereItIsWhite) {
    for (const bool onGroup : {false, true}) {
        SCOPED_TRACE(onGroup);
        stage->removeChildren();
        const auto group = stage->add().at(300, 300).with({.scale = 2});
        if (onGroup) group->add<Rect>(Size{200, 100}, kGreen);
        const auto image = group->add<Image>(striped(200, 100, {kRed}));
        const Ref<> masked = onGroup ? Ref<>(group) : Ref<>(image);
        // On the screen its stripes start at 200, 280 and 360, and it ends at 440.
        masked->setMask({striped(60, 20, {kWhite, kBlack, Color::gray(0.4)}), {2, 2}, {10, 0}});

        const Bitmap shot = screen();
        EXPECT_THAT(shot.at(210, 300), Is(kRed));
        EXPECT_THAT(shot.at(320, 300), Is(kBlack));
        EXPECT_THAT(shot.at(400, 300), Is(Color{0.4, 0, 0}));
        EXPECT_THAT(shot.at(190, 300), Is(kBlack));
        EXPECT_THAT(shot.at(210, 350), Is(kBlack));

        std::vector<double> tapped;
        masked->onTap([&](const Tap& tap) { return tapped.emplace_back(tap.position.x) > 0; });
        for (const int x : {190, 210, 320}) tap({x, 300});
        EXPECT_THAT(tapped, testing::ElementsAre(210));

        masked->setMask({});
        EXPECT_THAT(screen().at(320, 300), Is(kRed));
    }
}

TEST_F(Effects, AContainerClipsUprightAndTurned) {
    const auto container = stage->add<Container>(Size{100, 100}).at(200, 150);
    container->add<Rect>(Size{400, 400}, kRed);
    Bitmap shot = screen();
    EXPECT_THAT(shot.at(249, 199), Is(kRed));
    EXPECT_THAT(shot.at(250, 150), Is(kBlack));
    EXPECT_THAT(shot.at(200, 99), Is(kBlack));

    // Half the diagonal is 70.7, so the turned container reaches 265, which is 65 from its centre,
    // but not 245, 195, as 45 + 45 exceeds 70.7. Upright, both answers would be reversed.
    container->setRotation(45);
    shot = screen();
    EXPECT_THAT(shot.at(265, 150), Is(kRed));
    EXPECT_THAT(shot.at(245, 195), Is(kBlack));
}

TEST_F(Effects, ColourFiltersAndSoftLightChangeEveryPixel) {
    const auto image = stage->add<Image>(striped(8, 8, {{0.6, 0.2, 0.4, 0.8}}));
    const auto seen = [&] { return engine.renderer().capture(image).at(4, 4); };
    // Grey weighs the channels by 0.299, 0.587 and 0.114, giving 0.342, which duotone uses to mix
    // from blue to red. Exposure of 1 doubles, and 1.2 stops at 1. The empty filter comes last
    // because soft light below is measured on the unfiltered colour.
    const std::vector<std::pair<Filter, Color>> cases{
        {Filter::grayscale(), Color::gray(0.342)},
        {Filter::duotone(kBlue, kRed), {0.342, 0, 0.658}},
        {Filter::exposure(1), {1, 0.4, 0.8}},
        {{}, {0.6, 0.2, 0.4}},
    };
    for (const auto& [filter, expected] : cases) {
        image->setFilter(filter);
        EXPECT_THAT(seen(), Is(expected.withAlpha(0.8))) << static_cast<int>(filter.kind);
    }

    const auto relief = ImageSheet::uniform(striped(24, 8, {kBlack, Color::gray(0.5), kWhite}), {8, 8}, 3);
    // Black squares each channel, 0.6 to 0.36; middle grey changes nothing; white takes the square
    // root, 0.6 to 0.775.
    const std::vector<Color> lit{{0.36, 0.04, 0.16}, {0.6, 0.2, 0.4}, {0.775, 0.447, 0.632}};
    for (int frame = 1; frame <= 3; ++frame) {
        image->setSoftLight(relief.frame(frame));
        EXPECT_THAT(seen(), Is(lit[frame - 1].withAlpha(0.8))) << frame;
    }
}

TEST_F(Effects, DistortionsMovePixelsWithinTheirOwnFrame) {
    // Frame 2 is red then blue, and frame 1 beside it is all green, so a filter that reads beyond
    // its own frame shows up as green.
    const auto sheet = ImageSheet::uniform(striped(200, 100, {kGreen, kGreen, kRed, kBlue}), {100, 100}, 2);
    const auto image = stage->add<Image>(sheet.frame(2));
    const auto seenThrough = [&](const Filter& filter) {
        image->setFilter(filter);
        Bitmap seen = engine.renderer().capture(image);
        EXPECT_THAT(std::vector(seen.pixels().begin(), seen.pixels().end()), Not(testing::Contains(Is(kGreen))));
        return seen;
    };
    // Near the centre that is half a turn.
    const Bitmap swirled = seenThrough(Filter::swirl(0.6));
    EXPECT_THAT(swirled.at(45, 50), Is(kBlue));
    EXPECT_THAT(swirled.at(2, 2), Is(kRed));

    const Bitmap wobbled = seenThrough(Filter::wobble(200));
    EXPECT_THAT(wobbled.at(50, 15), Is(kRed));
    EXPECT_THAT(wobbled.at(45, 90), Is(kBlue));

    image->setImageFrame(striped(100, 100, {kRed, kRed, kRed, kRed, kRed, kWhite, kBlue, kWhite, kWhite, kWhite}));
    // Blocks are laid out from the centre, 50 to 80 and then 80 to 110, and take the colour at
    // their middle: 65 is blue and 95 is white.
    const Bitmap blocks = seenThrough(Filter::pixelate(30));
    EXPECT_THAT(blocks.at(51, 50), Is(kBlue));
    EXPECT_THAT(blocks.at(79, 50), Is(kBlue));
    EXPECT_THAT(blocks.at(81, 50), Is(kWhite));
}

TEST_F(Effects, ACanvasKeepsWhatIsDrawnAndErased) {
    stage->add<Rect>(Bounds{0, 0, 400, 400}, kBlue);
    const auto canvas = stage->add<Canvas>(Size{200, 100}).at(200, 200);
    const auto cover = stage->add<Image>(striped(2, 2, {kRed}), Size{200, 100});
    canvas->absorb(cover);
    EXPECT_FALSE(cover);

    const auto brush = stage->add<Circle>(10).with({.visible = false});
    brush->setBlend(Blend::Erase);
    // Stamps are placed from the canvas's centre, so this one lands at 150, 170 on the screen. The
    // screenshot before the second stamp makes sure that the first hole outlasts a drawn frame.
    canvas->stamp(brush.at(-50, -30));
    EXPECT_THAT(screen().at(250, 230), Is(kRed));

    canvas->stamp(brush.at(50, 30));
    const Bitmap shot = screen();
    EXPECT_THAT(shot.at(150, 170), Is(kBlue));
    EXPECT_THAT(shot.at(250, 230), Is(kBlue));
    EXPECT_THAT(shot.at(150, 230), Is(kRed));
}

TEST_F(Effects, ACanvasIsClearedToNothingOrToAColourAndDrawnOnAgain) {
    stage->add<Rect>(Bounds{0, 0, 400, 400}, kBlue);
    const auto canvas = stage->add<Canvas>(Size{200, 100}).at(200, 200);
    const auto dot = stage->add<Circle>(10, kRed).with({.visible = false});
    canvas->stamp(dot.at(-50, 0));
    EXPECT_THAT(screen().at(150, 200), Is(kRed));

    // Cleared before the stamp was ever shown, and after.
    canvas->stamp(dot.at(50, 0));
    canvas->clear();
    Bitmap shot = screen();
    EXPECT_THAT(shot.at(150, 200), Is(kBlue));
    EXPECT_THAT(shot.at(250, 200), Is(kBlue));

    // Half white over blue gives 0.5, 0.5, 1. The canvas starts at 100, so the clear colour must
    // not reach 50.
    canvas->clear(kWhite.withAlpha(0.5));
    canvas->stamp(dot.at(50, 0));
    shot = screen();
    EXPECT_THAT(shot.at(150, 200), Is(Color{0.5, 0.5, 1}));
    EXPECT_THAT(shot.at(250, 200), Is(kRed));
    EXPECT_THAT(shot.at(50, 200), Is(kBlue));
}

}  // namespace
}  // namespace plimble
