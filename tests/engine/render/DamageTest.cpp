#include "RenderTest.h"
#include "engine/display/Canvas.h"
#include "engine/display/Group.h"

namespace plimble {
namespace {

class Damage : public RenderTest {
protected:
    Damage() { engine.renderer().setKeepsFrames(true); }

    /// Draws a frame over the last one, and counts the pixels in which it differs from a frame drawn whole.
    int stalePixels() {
        engine.renderer().drawFrame();
        drawCalls_ = engine.renderer().stats().drawCalls;
        const Bitmap kept = engine.renderer().lastFrame();
        const Bitmap whole = screen();
        if (kept.size() != whole.size()) return -1;
        int stale = 0;
        for (std::size_t i = 0; i < kept.pixels().size(); ++i) stale += kept.pixels()[i] != whole.pixels()[i] ? 1 : 0;
        return stale;
    }
    double pixelsDrawn() const { return engine.renderer().stats().pixelsDrawn; }
    double screenPixels() const { return engine.screen().pixels.width * engine.screen().pixels.height; }

    int drawCalls_ = 0;  ///< Of the frame that `stalePixels` drew.
};

TEST_F(Damage, AFrameDrawnOverTheLastIsTheFrameDrawnWhole) {
    // Half a pixel to a unit, so that edges fall between pixels too.
    engine.resize({512, 371});
    stage->add<Image>(striped(64, 64, {kBlue, kGreen, kWhite}))->setSize(engine.screen().visible().size());
    const auto card = stage->add<Rect>(Size{120, 80}, kRed).with({.rotation = 10});
    const auto ball = stage->add<Circle>(30, kGreen.withAlpha(0.6));
    ball->setPosition({300, 200});
    const auto picture = stage->add<Image>(striped(40, 20, {kRed, kBlue}));
    picture->setPosition({500, 300});
    // A group with a cutter is drawn by way of a layer of its own.
    const auto stencilled = stage->add<Group>();
    const auto inside = stencilled->add<Rect>(Size{100, 100}, kBlue);
    inside->setPosition({200, 450});
    const auto cutter = stencilled->add<Circle>(40);
    cutter->setPosition({200, 450});
    cutter->setBlend(Blend::DestinationIn);
    const auto window = stage->add<Container>(Size{200, 100});
    window->setPosition({700, 500});
    const auto slider = window->add<Rect>(Size{60, 60}, kWhite);
    const auto canvas = stage->add<Canvas>(Size{200, 200});
    canvas->setPosition({800, 200});
    const auto brush = stage->add<Circle>(10, kRed).with({.visible = false});
    ASSERT_EQ(stalePixels(), 0);
    EXPECT_EQ(pixelsDrawn(), screenPixels());

    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"moving",
         [&] {
             card->moveBy({37, 11});
         }},
        {"moving by a fraction of a pixel",
         [&] {
             ball->moveBy({0.3, 0.2});
         }},
        {"turning and scaling", [&] { card->setPose({.scale = 1.3, .rotation = 55}); }},
        {"tinting", [&] { picture->setColor(kGreen); }},
        {"fading", [&] { ball->setAlpha(0.2); }},
        {"hiding", [&] { picture->setVisible(false); }},
        {"showing", [&] { picture->setVisible(true); }},
        {"going under", [&] { ball->setPosition(card->position()), card->toFront(); }},
        {"coming over", [&] { ball->toFront(); }},
        {"moving inside a layer",
         [&] {
             inside->moveBy({25, -15});
         }},
        {"moving the cutter",
         [&] {
             cutter->moveBy({-20, 10});
         }},
        {"moving out of a window",
         [&] {
             slider->moveBy({90, 30});
         }},
        {"stamping a canvas", [&] { canvas->stamp(brush.with({.visible = true})); }},
        {"stamping again in the same place", [&] { canvas->stamp(brush); }},
        {"leaving the screen",
         [&] {
             card->setPosition({-30, -20});
         }},
        {"being added",
         [&] {
             stage->add<Rect>(Size{30, 30}, kBlue)->setPosition({620, 90});
         }},
        {"being removed", [&] { picture->remove(); }},
        {"a new background", [&] { engine.renderer().setBackground(kWhite), stage->children().front()->remove(); }},
        {"a new window size",
         [&] {
             engine.resize({900, 700});
         }},
        {"nothing", [] {}},
    };
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_EQ(stalePixels(), 0) << name;
    }
}

TEST_F(Damage, AFrameDrawsOnlyWhatChangedAndNothingWhenNothingDid) {
    stage->add<Image>(striped(64, 64, {kBlue, kGreen}))->setSize(engine.screen().pixels);
    const auto ball = stage->add<Circle>(20, kRed);
    const auto far = stage->add<Rect>(Size{20, 20}, kWhite);
    ball->setPosition({100, 100});
    far->setPosition({900, 600});
    engine.renderer().drawFrame();

    ball->moveBy({3, 0});
    engine.renderer().drawFrame();
    EXPECT_GT(pixelsDrawn(), 0);
    EXPECT_LT(pixelsDrawn(), 100 * 100);

    // Two small changes far apart are drawn apart, not as the box around both.
    ball->moveBy({3, 0});
    far->moveBy({0, 3});
    engine.renderer().drawFrame();
    EXPECT_LT(pixelsDrawn(), 2 * 100 * 100);

    engine.renderer().drawFrame();
    EXPECT_EQ(pixelsDrawn(), 0);
    EXPECT_EQ(engine.renderer().stats().drawCalls, 0);

    // Changed and changed back before it is drawn: the picture is the same.
    ball->moveBy({50, 0});
    ball->moveBy({-50, 0});
    engine.renderer().drawFrame();
    EXPECT_EQ(pixelsDrawn(), 0);
}

TEST_F(Damage, WhatLiesUnderAllThatChangesIsCopiedFromABackdropForAsLongAsItStaysTheSame) {
    // Layers that each reach under the moving ball, so that each of them is drawn for it unless a backdrop stands in.
    stage->add<Image>(striped(64, 64, {kBlue, kGreen, kWhite}))->setSize(engine.screen().visible().size());
    const auto veil = stage->add<Rect>(engine.screen().visible().size(), kRed.withAlpha(0.3));
    veil->setPosition(engine.screen().visible().center());
    const auto picture = stage->add<Image>(striped(300, 300, {kRed, kBlue}));
    picture->setPosition({300, 300});
    const auto pane = stage->add<Circle>(200, kWhite.withAlpha(0.4));
    pane->setPosition({320, 280});
    const auto ball = stage->add<Image>(striped(30, 30, {kGreen, kWhite}));
    ball->setPosition({250, 250});
    ball->setAlpha(0.7);
    ASSERT_EQ(stalePixels(), 0);

    // It reaches new tiles in every frame, which the backdrop is drawn with as they are needed.
    const auto moveBall = [&](const char* when, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            ball->moveBy({7, 3});
            EXPECT_EQ(stalePixels(), 0) << when << ", frame " << frame;
        }
    };
    // The calls of a frame that only moves the ball within the tiles that it has reached.
    const auto wiggleBall = [&] {
        for (const double by : {1, -1}) {
            ball->moveBy({by, 0});
            EXPECT_EQ(stalePixels(), 0);
        }
        return drawCalls_;
    };
    ball->moveBy({1, 0});
    EXPECT_EQ(stalePixels(), 0);
    const int withoutBackdrop = drawCalls_;
    moveBall("at first", 6);
    wiggleBall();
    EXPECT_EQ(wiggleBall(), 2) << "the backdrop and the ball, rather than " << withoutBackdrop;

    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"tinting a layer under the ball", [&] { picture->setColor(kGreen); }},
        {"moving a layer under the ball",
         [&] {
             pane->moveBy({-15, 10});
         }},
        {"taking a layer away", [&] { veil->remove(); }},
        {"bringing the ball under a layer", [&] { ball->toBack(), stage->children().front()->toBack(); }},
        {"a new background", [&] { engine.renderer().setBackground(kWhite), stage->children().front()->remove(); }},
        {"a new window size",
         [&] {
             engine.resize({900, 700});
         }},
    };
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_EQ(stalePixels(), 0) << name;
        moveBall(name, 5);
    }
}

TEST_F(Damage, WhatAnOpaquePictureHidesWholeIsNotDrawnAgainWhenItChangesUnderIt) {
    stage->add<Image>(striped(64, 64, {kBlue, kGreen}))->setSize(engine.screen().pixels);
    const auto ball = stage->add<Circle>(20, kRed);
    // Opaque but for a window in its middle and its corners, at no whole pixel.
    Bitmap framed = stripes(320, 240, {kWhite, kBlue, kGreen});
    for (int y = 0; y < framed.height(); ++y) {
        for (int x = 0; x < framed.width(); ++x) {
            const bool window = std::abs(x - 160) < 40 && std::abs(y - 120) < 40;
            const bool corner = std::min(x, 319 - x) < 12 && std::min(y, 239 - y) < 12;
            if (window || corner) framed.set(x, y, Pixel::of(kRed.withAlpha(0.5)));
        }
    }
    const Vec2 middle{500.3, 380.6};
    const auto card = stage->add<Image>(engine.textures().fromBitmap(framed));
    card->setPosition(middle);
    ball->setPosition(middle + Vec2{-100, 0});
    ASSERT_EQ(stalePixels(), 0);

    const auto moved = [&](Vec2 by) {
        ball->moveBy(by);
        return std::pair{stalePixels(), pixelsDrawn()};
    };
    EXPECT_EQ(moved({3, 2}), std::pair(0, 0.0)) << "hidden";
    const auto [staleInWindow, drawnInWindow] = moved({100, -2});
    EXPECT_EQ(staleInWindow, 0) << "seen through the window";
    EXPECT_GT(drawnInWindow, 0);
    // Out by a clear corner, and beside the card.
    for (const Vec2 by : {Vec2{150, -115}, Vec2{100, 0}}) {
        const auto [stale, drawn] = moved(by);
        EXPECT_EQ(stale, 0) << by.x << ", " << by.y;
        EXPECT_GT(drawn, 0) << by.x << ", " << by.y;
    }

    // Faded or blended, the picture hides nothing.
    ball->setPosition(middle + Vec2{-100, 0});
    ASSERT_EQ(stalePixels(), 0);
    for (const auto& change : std::vector<std::function<void()>>{
             [&] { card->setAlpha(0.9); }, [&] { card->setAlpha(1), card->setBlend(Blend::Add); }}) {
        change();
        ASSERT_EQ(stalePixels(), 0);
        const auto [stale, drawn] = moved({0, 3});
        EXPECT_EQ(stale, 0);
        EXPECT_GT(drawn, 0);
    }
}

TEST_F(Damage, WhatAnOpaquePictureHidesIsNotDrawnWhereOnlyWhatIsOverItChanges) {
    stage->add<Image>(striped(64, 64, {kBlue, kGreen}))->setSize(engine.screen().pixels);
    const auto hidden = stage->add<Circle>(30, kRed.withAlpha(0.5));
    hidden->setPosition({300, 300});
    const auto card = stage->add<Image>(striped(200, 200, {kWhite, kBlue}));
    card->setPosition({300.4, 300.7});
    const auto marker = stage->add<Rect>(Size{10, 10}, kGreen);
    marker->setPosition({300, 300});
    ASSERT_EQ(stalePixels(), 0);
    // What the card hides changes in every frame too, which draws nothing, and keeps a backdrop from standing in for
    // what lies under the marker.
    int frame = 0;
    const auto drawCallsOfAFrame = [&] {
        hidden->setColor(++frame % 2 ? kBlue : kRed);
        return drawCalls();
    };

    marker->setColor(kRed);
    EXPECT_EQ(drawCallsOfAFrame(), 2) << "the card and the marker";
    EXPECT_EQ(stalePixels(), 0);
    // Half out of the card, beside which the background shows, drawn or copied from a backdrop.
    marker->setPosition({200, 300});
    drawCallsOfAFrame();
    EXPECT_EQ(stalePixels(), 0);
    marker->setColor(kBlue);
    EXPECT_EQ(drawCallsOfAFrame(), 3) << "the background, the card and the marker";
    EXPECT_EQ(stalePixels(), 0);
}

TEST_F(Damage, AForgottenFrameIsDrawnWhole) {
    stage->add<Rect>(Size{20, 20}, kRed);
    engine.renderer().drawFrame();
    engine.renderer().forgetFrame();
    engine.renderer().drawFrame();
    EXPECT_EQ(pixelsDrawn(), screenPixels());
}

}  // namespace
}  // namespace plimble
