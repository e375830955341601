/*
 * Draws shapes, lines and pictures with the engine and checks the pixels that come back, not the
 * calls that led to them. Screenshots read the whole window, while captures read one object by
 * itself. Expected values follow from geometry or colour mixing, with a tolerance where rounding
 * is expected and exact equality where two ways of drawing must agree. Several tests draw a frame
 * before they change an object, so that anything wrongly kept from that frame would show.
 */
#include "RenderTest.h"
#include "engine/display/Line.h"

namespace plimble {
namespace {

using Drawing = RenderTest;

/// In square pixels.
double areaOf(const Bitmap& bitmap) {
    // Alpha runs from 0 to 1 here and stands for coverage, so an edge pixel half inside the shape
    // adds half a square pixel. This holds just for opaque shapes.
    double area = 0;
    for (const Pixel pixel : bitmap.pixels()) area += pixel.color().a;
    return area;
}

TEST_F(Drawing, ShapesHaveTheirTrueAreasAndSmoothEdges) {
    constexpr double kPi = std::numbers::pi;
    // The stroke straddles the radius: 10 wide on 40, it fills 35 to 45, and pi * (45 * 45 - 35 *
    // 35) equals the 2 * pi * 40 * 10 expected below.
    const auto ring = stage->add<Circle>(40, kTransparent);
    ring->setStroke(10, kRed);
    const auto sausage = stage->add<Line>(Vec2{-30, -40}, Vec2{30, 40}, 20);
    sausage->setCap(LineCap::Round);
    const std::vector<std::pair<Ref<>, double>> cases{
        {stage->add<Circle>(50), kPi * 50 * 50},
        {stage->add<RoundedRect>(Size{100, 60}, 20), 100 * 60 - (4 - kPi) * 20 * 20},
        {stage->add<Rect>(Size{80, 40}).with({.rotation = 20}), 80 * 40},
        {stage->add<Image>(striped(80, 40, {kRed})).with({.rotation = 20}), 80 * 40},
        {ring, 2 * kPi * 40 * 10},
        {sausage, 100 * 20 + kPi * 10 * 10},
        {stage->add<Line>(Vec2{-30, -40}, Vec2{30, 40}, 0.5), 100 * 0.5},
    };
    for (const auto& [shape, area] : cases) {
        const Bitmap seen = engine.renderer().capture(shape, {.area = Bounds::around({}, {128, 128})});
        EXPECT_NEAR(areaOf(seen), area, area / 50) << shape->describe().kind;
        // Alpha is 0 to 255 here. Partly covered pixels prove a smoothed edge, which the area
        // alone would not, as a jagged shape can have the right area too.
        EXPECT_GT(std::ranges::count_if(seen.pixels(), [](Pixel p) { return p.a > 30 && p.a < 225; }), 30);
    }
}

TEST_F(Drawing, AShapeThatChangesIsDrawnAsItNowIs) {
    constexpr double kPi = std::numbers::pi;
    const auto circle = stage->add<Circle>(50);
    const auto ring = stage->add<Circle>(40, kTransparent);
    ring->setStroke(10, kRed);
    const auto card = stage->add<RoundedRect>(Size{100, 60}, 0);
    const auto areaNow = [this](const Ref<>& shape) {
        return areaOf(engine.renderer().capture(shape, {.area = Bounds::around({}, {128, 128})}));
    };
    // Each shape is drawn in its old form first; otherwise there would be no earlier drawing that
    // could wrongly be used again.
    for (const Ref<>& shape : std::vector<Ref<>>{circle, ring, card}) areaNow(shape);

    circle->setRadius(30);
    ring->setStrokeWidth(20);
    card->setCornerRadius(20);
    const std::vector<std::pair<Ref<>, double>> cases{
        {circle, kPi * 30 * 30}, {ring, 2 * kPi * 40 * 20}, {card, 100 * 60 - (4 - kPi) * 20 * 20}};
    for (const auto& [shape, area] : cases) EXPECT_NEAR(areaNow(shape), area, area / 50) << shape->describe().kind;
}

TEST_F(Drawing, ATranslucentLineIsOneShadeAtItsJointsAndCrossings) {
    // Whole, and grown a point a frame, as a finger draws it.
    for (const bool grown : {false, true}) {
        SCOPED_TRACE(grown);
        // Half red over black gives about 128, and a spot painted twice would give about 191, so
        // the limit of 130 below catches any overlap.
        const auto line = stage->add<Line>(Vec2{100, 300}, Vec2{400, 300}, 100, kRed.withAlpha(0.5));
        for (const Vec2 point : {Vec2{410, 310}, Vec2{410, 310}, Vec2{400, 500}, Vec2{200, 100}}) {
            line->append(point);
            if (grown) screen();
        }

        const Bitmap shot = screen();
        EXPECT_EQ(std::ranges::count_if(shot.pixels(), [](Pixel pixel) { return pixel.r > 130; }), 0);
        // In turn: the first segment, a joint, the crossing, the outer side of the short bend, and
        // the sharp turn at 400, 500, where the point lies past the ends of both segments and only
        // the joint covers it.
        for (const auto& [x, y] : {std::pair{120, 340}, {400, 300}, {300, 300}, {435, 280}, {410, 540}}) {
            EXPECT_THAT(shot.at(x, y), Is(Color{0.5, 0, 0})) << x << " " << y;
        }
        EXPECT_THAT(shot.at(95, 300), Is(kBlack));
        EXPECT_TRUE(line->covers({435, 280}));
        EXPECT_FALSE(line->covers({150, 450}));
        line->remove();
    }
}

TEST_F(Drawing, AStrokeGrownFrameByFrameLooksAsIfDrawnWhole) {
    // A scribble that runs off the screen, turns both ways, crosses itself, and doubles back within what it covers.
    std::vector<Vec2> scribble{{300, 300}, {1100, 200}};
    for (int i = 0; i <= 120; ++i) {
        const double t = i / 12.0;
        scribble.push_back({300 + 40 * t * std::cos(t), 300 + 40 * t * std::sin(2 * t)});
    }
    scribble.insert(scribble.end(), {{350, 320}, {280, 300}, {281, 300}, {400, 260}});
    const std::vector<std::tuple<double, Color, LineCap>> cases{
        {3, kWhite, LineCap::Flat}, {24, kRed.withAlpha(0.6), LineCap::Round}, {100, kGreen, LineCap::Round}};
    for (const auto& [width, color, cap] : cases) {
        SCOPED_TRACE(width);
        const auto whole = stage->add<Line>(scribble, width, color);
        whole->setCap(cap);
        const Bitmap wanted = screen();
        whole->remove();

        const auto grown = stage->add<Line>(std::vector{scribble.front()}, width, color);
        grown->setCap(cap);
        for (const Vec2 point : std::span{scribble}.subspan(1)) {
            grown->append(point);
            engine.renderer().drawFrame();
        }
        EXPECT_TRUE(screen() == wanted) << "pixel for pixel";

        // Of another colour, or moved, it is drawn afresh.
        grown->setColor(kBlue.withAlpha(color.a));
        EXPECT_THAT(screen().at(300, 300), Is(Color{0, 0, color.a}));
        // The frame drawn between the two moves matters: without it they would cancel out before
        // anything was drawn elsewhere.
        grown->moveBy({5, 5});
        screen();
        grown->moveBy({-5, -5});
        grown->setColor(color);
        EXPECT_TRUE(screen() == wanted) << "drawn afresh";
        grown->remove();
    }
}

TEST_F(Drawing, AFillRepeatsOrMirrors) {
    const auto rect = stage->add<Rect>(Bounds{0, 0, 120, 40});
    // The scale is a share of the rect, so three copies lie side by side, each 40 wide with red on
    // its left half. Mirroring keeps the middle copy as it is and flips its neighbours, which puts
    // blue at 10.
    rect->setFill({.frame = striped(40, 40, {kRed, kBlue}), .wrap = Wrap::Repeat, .scale = {1.0 / 3, 1}});
    EXPECT_THAT(screen().at(10, 20), Is(kRed));
    rect->setFill({.frame = striped(40, 40, {kRed, kBlue}), .wrap = Wrap::Mirror, .scale = {1.0 / 3, 1}});
    EXPECT_THAT(screen().at(10, 20), Is(kBlue));
}

TEST_F(Drawing, ShrunkenPicturesKeepTheirThinLinesAndFramesKeepToThemselves) {
    std::vector<Color> hatching;
    // One colour for each of the 512 columns. At a quarter of the size a pixel covers one white
    // and three black columns, hence 0.25 grey; picking a single column would give white or black.
    for (int i = 0; i < 128; ++i) hatching.insert(hatching.end(), {kWhite, kBlack, kBlack, kBlack});
    const auto icon = stage->add<Image>(striped(512, 512, hatching)).with({.scale = 0.25});
    EXPECT_THAT(engine.renderer().capture(icon).at(60, 60), Is(Color::gray(0.25)));

    const auto sheet = ImageSheet::uniform(striped(12, 4, {kRed, kGreen, kBlue}), {4, 4}, 3);
    const Bitmap stretched = engine.renderer().capture(stage->add<Image>(sheet.frame(2), Size{100, 100}));
    EXPECT_THAT(stretched.at(0, 50), Is(kGreen));
    EXPECT_THAT(stretched.at(99, 50), Is(kGreen));
}

TEST_F(Drawing, APictureShownSmallBlendsItsDetailAndKeepsItsPlace) {
    // Odd sides, which do not halve evenly: fine red and blue lines, and then a green half.
    Bitmap fine(511, 63, kGreen);
    for (int y = 0; y < fine.height(); ++y) {
        // Red takes one column in four, hence the 0.25 below. At 64 wide a pixel covers about 8
        // columns: pixel 30 ends near 247, short of the green that starts at 255, and pixel 34
        // begins near 271.
        for (int x = 0; x < fine.width() / 2; ++x) fine.set(x, y, Pixel::of(x % 4 == 0 ? kRed : kBlue));
    }
    for (const bool shownLargeFirst : {false, true}) {
        SCOPED_TRACE(shownLargeFirst);
        const auto image = stage->add<Image>(engine.textures().fromBitmap(fine)).at(300, 100);
        if (shownLargeFirst) screen();
        image->setSize({64, 8});
        const Bitmap small = engine.renderer().capture(image);
        EXPECT_NEAR(small.at(2, 4).color().r, 0.25, 0.06);
        EXPECT_EQ(small.at(30, 4).g, 0);
        EXPECT_THAT(small.at(34, 4), Is(kGreen));
    }
}

TEST_F(Drawing, APictureTexelForPixelShowsItsTexelsAndOneBetweenPixelsBlendsThem) {
    // Lines a texel wide, which any shift or blur would show.
    Bitmap fine(64, 32);
    for (int y = 0; y < fine.height(); ++y) {
        for (int x = 0; x < fine.width(); ++x) fine.set(x, y, Pixel::of((x + y / 2) % 2 ? kRed : kBlue));
    }
    const auto image = stage->add<Image>(engine.textures().fromBitmap(fine)).at(132, 116);
    const Bitmap shown = screen();
    int unlike = 0;
    for (int y = 0; y < fine.height(); ++y) {
        for (int x = 0; x < fine.width(); ++x) unlike += shown.at(100 + x, 100 + y) != fine.at(x, y) ? 1 : 0;
    }
    EXPECT_EQ(unlike, 0);

    image->moveBy({0.5, 0});
    const Pixel between = screen().at(120, 110);
    EXPECT_NEAR(between.r, 128, 8);
    EXPECT_NEAR(between.b, 128, 8);
}

TEST_F(Drawing, BatchesAreFewAndKeepTheOrderOfWhatOverlaps) {
    const TextureRef picture = striped(20, 20, {kGreen});
    // Cards are 50 wide and 60 apart, so none overlaps the next, and all ten shapes can be drawn
    // before all ten pictures: two calls.
    for (int card = 0; card < 10; ++card) {
        stage->add<RoundedRect>(Size{50, 50}, 8, kRed).at(50 + 60 * card, 50);
        stage->add<Image>(picture).at(50 + 60 * card, 50);
    }
    stage->add<Image>(striped(20, 20, {kBlue})).at(-50, 50);
    EXPECT_EQ(drawCalls(), 2);

    stage->add<Circle>(4, kBlue).at(50, 50);
    EXPECT_THAT(screen().at(50, 50), Is(kBlue));

    // An opaque picture over the whole screen hides everything below it, which then costs no call.
    // At half alpha the blue circle must show through again.
    const auto cover = stage->add<Image>(picture, engine.screen().design).at(engine.screen().center());
    EXPECT_EQ(drawCalls(), 1);
    cover->setAlpha(0.5);
    EXPECT_THAT(screen().at(50, 50), Is(Color{0, 0.5, 0.5}));
}

TEST_F(Drawing, AWideWindowShowsTheBackgroundAroundTheDesignSpace) {
    // The rect's 100 units come out 200 pixels wide, a scale of 2. With equal margins of 476, the
    // design space takes 3000 - 2 * 476 = 2048 pixels, or 1024 units.
    engine.resize({3000, 1484});
    engine.renderer().setBackground(kBlue);
    stage->add<Rect>(Bounds{0, 0, 100, 100}, kRed);
    const Bitmap shot = screen();
    EXPECT_EQ(shot.size(), Size(3000, 1484));
    EXPECT_THAT(shot.at(475, 0), Is(kBlue));
    EXPECT_THAT(shot.at(476, 0), Is(kRed));
    EXPECT_THAT(shot.at(675, 199), Is(kRed));
    EXPECT_THAT(shot.at(675, 200), Is(kBlue));
}

TEST_F(Drawing, AnyObjectIsCapturedAtTheDisplaysResolution) {
    engine.resize({2048, 1484});
    // Scale 0.5 in a window at scale 2 gives one pixel per unit, so bounds of 120 by 80 become as
    // many pixels. Being hidden and far off the screen must not affect the capture.
    const auto picture = stage->add().with({.scale = 0.5})->add().at(-900, -900).with({.visible = false});
    picture->add<Rect>(Bounds{0, 0, 120, 40}, kRed.withAlpha(0.5));
    picture->add<Rect>(Bounds{0, 40, 40, 80}, kBlue);

    const Bitmap captured = engine.renderer().capture(picture);
    const auto png = Bitmap::decode(captured.encode(imageFormatOf("a.png")));
    ASSERT_EQ(png, captured);
    EXPECT_EQ(png->size(), Size(120, 80));
    EXPECT_THAT(png->at(100, 20), Is(kRed.withAlpha(0.5)));
    EXPECT_THAT(png->at(100, 60), Is(kTransparent));

    // JPEG has no alpha, so the picture is laid on white: half red becomes 1, 0.5, 0.5 and empty
    // space becomes white.
    const auto jpeg = Bitmap::decode(captured.encode(imageFormatOf("a.JPG")));
    ASSERT_TRUE(jpeg);
    EXPECT_THAT(jpeg->at(100, 20), Is(Color{1, 0.5, 0.5}));
    EXPECT_THAT(jpeg->at(100, 60), Is(kWhite));

    EXPECT_EQ(engine.renderer().capture(picture, {.width = 30}).size(), Size(30, 20));
    picture->remove();
    EXPECT_TRUE(engine.renderer().capture(picture).empty());
}

}  // namespace
}  // namespace plimble
