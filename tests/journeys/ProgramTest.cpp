/*
 * Runs the built programs as separate processes and judges them from outside, by exit code,
 * output, window pixels and the files they write. The window tests start the program on a virtual
 * desktop with a temporary documents folder, and wait for files or pixels to appear, since they
 * cannot look into the other process. The app inside the test process serves only to supply
 * positions and constants.
 */
#include <algorithm>
#include <csignal>
#include <filesystem>

#include "app/consts/Consts.h"
#include "desktop/VirtualDesktop.h"
#include "harness/AppTest.h"

namespace plimble {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

TEST(Program, WhatCannotStartSaysWhyInOneLine) {
    const TempFolder folder;
    const std::string plimble = siblingProgram("plimble");
    const std::string strayCopy = folder.write("bin/plimble", "");
    // The write above has already put an empty file at this path, so the copy would fail without
    // leave to overwrite. The copy stands in a folder without the program's resources.
    std::filesystem::copy_file(plimble, strayCopy, std::filesystem::copy_options::overwrite_existing);
    const VirtualDesktop desktop;

    struct Case {
        std::vector<std::string> command;
        std::vector<std::string> environment;
        const char* reason;
    };
    for (auto [command, environment, reason] :
         {Case{{plimble, "--loud"}, {}, "--loud"},
          Case{{plimble},
               {"DISPLAY", "WAYLAND_DISPLAY"},
               "display to open a window on: start it from a desktop session, or without one under xvfb-run"},
          Case{{plimble}, {desktop.display(), "WAYLAND_DISPLAY", "LIBGL_DRIVERS_PATH=" + folder.path()}, "OpenGL"},
          Case{{strayCopy}, {}, "resources"}, Case{{siblingProgram("plimble-drive"), "--size", "big"}, {}, "size"}}) {
        // The cases are taken by value, so the documents folder can be added to the command here.
        command.insert(command.end(), {"--documents", folder / "documents"});
        Process program{command, environment};
        EXPECT_EQ(program.finish(), 1) << reason;
        // MatchesRegex must match the whole output, so a second line, or a message that does not
        // begin with the program's name, fails the case.
        EXPECT_THAT(program.output(), testing::AllOf(MatchesRegex("plimble[^\n]+\n"), HasSubstr(reason)));
    }
}

TEST(Program, TheSameSeedAndCommandsGiveTheSameScreenshot) {
    const TempFolder folder;
    const auto shoot = [&](const char* seed) {
        Process driver{{siblingProgram("plimble-drive"), "--seed", seed}};
        driver.write("play Colors 3\nwait 900\ntap 390 371\nwait 500\nshot " + folder / "shot.png" + "\n");
        EXPECT_EQ(driver.finish(), 0) << driver.output();
        return folder.read("shot.png");
    };
    const std::string first = shoot("7");
    // Compared inside EXPECT_TRUE, so that a failure does not print the bytes of two images. The
    // other seed below shows that the picture depends on the seed at all.
    EXPECT_TRUE(first == shoot("7"));
    EXPECT_FALSE(first == shoot("8"));
}

class InAWindow : public AppTest {
protected:
    std::unique_ptr<Process> open(std::vector<std::string> arguments = {}) {
        arguments.insert(arguments.end(), {"--documents", folder.path()});
        auto program = desktop.launch(arguments);
        const auto showsWhite = [this] { return desktop.pixelAt({5, 5}) == Pixel::of(kWhite); };
        // The window alone is not enough: the packs folder must exist and the corner must have
        // lost its white before a test goes on.
        EXPECT_TRUE(eventually([&] { return desktop.findWindow("Plimble") && folder.has("packs") && !showsWhite(); }))
            << program->output();
        return program;
    }

    VirtualDesktop desktop;
    TempFolder folder;
};

TEST_F(InAWindow, ItResizesTakesTheMouseAndSavesWhenClosed) {
    options.size = {1400, 800};
    wait(10s);
    const Screen screen = engine().screen();
    // From content units to window pixels: with the visible area's left edge at -100 and a scale
    // of 1.25, a centre at x = 300 lies at (300 + 100) * 1.25 = 500. This holds because the window
    // below gets the same size.
    const Vec2 daily = (find({.id = "Daily"})->bounds().center() - screen.visible().topLeft()) * screen.scale();

    const auto program = open();
    desktop.resize(options.size);
    // Starting a level writes the settings.
    EXPECT_TRUE(eventually([&] {
        desktop.click(daily);
        return eventually([this] { return folder.has("plimbleDB.json"); }, 1s);
    }));
    // Removed so that finding it again after the close proves a new save.
    std::filesystem::remove(folder / "plimbleDB.json");
    desktop.close();
    EXPECT_EQ(program->finish(), 0) << program->output();
    EXPECT_TRUE(folder.has("plimbleDB.json"));
}

TEST_F(InAWindow, ASecondLaunchHandsItsLinkOverAndSigtermEndsTheFirst) {
    const auto program = open();
    EXPECT_EQ(desktop.launch({"--documents", folder.path(), app().consts().bundleID + "://farmpuzzle"})->finish(), 0);
    EXPECT_TRUE(eventually([this] { return folder.has("packs/farmpuzzle/levels.json"); }));
    // An exit code of 0 below means that the program ended in its own way and was not killed by
    // the signal.
    program->signal(SIGTERM);
    EXPECT_EQ(program->finish(), 0) << program->output();
    EXPECT_TRUE(folder.has("character.json"));
}

TEST_F(InAWindow, ItFillsTheScreenSavesWhenMinimisedAndRunsOnWhenRestored) {
    const auto program = open({"--fullscreen"});
    // The last pixel of a desktop of 1920 by 1080, which only a window filling it to the corner
    // covers.
    EXPECT_TRUE(eventually([this] { return desktop.pixelAt({1919, 1079}).a > 0; }));

    desktop.minimise();
    EXPECT_TRUE(eventually([this] { return folder.has("character.json"); }));
    desktop.restore();
    // A link is followed a second later, so only by an app whose time has started again.
    EXPECT_EQ(desktop.launch({"--documents", folder.path(), app().consts().bundleID + "://farmpuzzle"})->finish(), 0);
    EXPECT_TRUE(eventually([this] { return folder.has("packs/farmpuzzle/levels.json"); }));
}

}  // namespace
}  // namespace plimble
