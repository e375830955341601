#include <cstdlib>
#include <thread>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "desktop/VirtualDesktop.h"
#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/device/SharedFrame.h"
#include "engine/device/Window.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/render/Renderer.h"
#include "engine/render/Textures.h"
#include "support/TempFolder.h"

namespace plimble {
namespace {

using namespace std::chrono_literals;

Bitmap checks(int width, int height) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            bitmap.set(x, y, Pixel::of((x / 8 + y / 8) % 2 ? Color{0.2, 0.5, 0.9} : Color{1, 0.9, 0.3}));
    }
    return bitmap;
}

/// A real window on a desktop that nobody sees, for an engine in this process.
class OnADesktop : public testing::Test {
protected:
    OnADesktop() {
        const std::string display = desktop.display();
        setenv("DISPLAY", display.substr(display.find('=') + 1).c_str(), 1);
        // An engine without a window tells SDL to show nothing.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

    /// What the window shows, once the display has taken in what was last handed to it.
    Bitmap shown(const Bitmap& drawn) const {
        Bitmap picture;
        for (int tries = 0; tries < 100 && (picture = desktop.picture()) != drawn; ++tries)
            std::this_thread::sleep_for(10ms);
        return picture;
    }

    VirtualDesktop desktop;
    TempFolder folder;
};

TEST_F(OnADesktop, AWindowShowsEveryFrameAsItWasDrawnThoughOnlyWhatChangedIsHandedOver) {
    Engine engine({.designSize = {320, 240}, .windowSize = {320, 240}, .title = "Frames", .temporary = folder.path()});
    ASSERT_NE(engine.window().sharedFrame(), nullptr) << "a software renderer on a display that shares memory";
    ASSERT_TRUE(desktop.findWindow("Frames"));
    engine.stage()->add<Image>(engine.textures().fromBitmap(checks(320, 240)));
    const auto ball = engine.stage()->add<Circle>(12, Color{0.9, 0.1, 0.2}.withAlpha(0.7));
    ball->setPosition({40, 60});

    Renderer& renderer = engine.renderer();
    renderer.drawFrame();
    EXPECT_EQ(shown(renderer.lastFrame()), renderer.lastFrame()) << "whole";
    for (const Vec2 by : {Vec2{3, 1}, Vec2{50, 20}, Vec2{0.5, 0.5}, Vec2{200, 140}}) {
        ball->moveBy(by);
        renderer.drawFrame();
        EXPECT_LT(renderer.stats().pixelsDrawn, 320 * 240 / 4) << by.x << ", " << by.y;
        const Bitmap drawn = renderer.lastFrame();
        EXPECT_EQ(shown(drawn), drawn) << by.x << ", " << by.y;
    }
    // Uncovered, the window is given all of it again.
    renderer.forgetFrame();
    ball->setColor(Color{0.1, 0.8, 0.2});
    renderer.drawFrame();
    EXPECT_EQ(renderer.stats().pixelsDrawn, 320 * 240);
    EXPECT_EQ(shown(renderer.lastFrame()), renderer.lastFrame());
}

}  // namespace
}  // namespace plimble
