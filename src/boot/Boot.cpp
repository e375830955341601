/*
 * Takes the program from its start to the main screen. launch checks the resources, builds the
 * engine and the app, and creates the Boot module. Its constructor prepares the engine, fills the
 * scene and activity tables, shows the splash and schedules start. start loads the saved files,
 * initialises the modules and opens the main screen; the splash fades when the init callback is
 * called.
 */
#include "boot/Boot.h"

#include <filesystem>

#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Consts.h"
#include "app/documents/BgManager.h"
#include "app/packs/PackManager.h"
#include "app/saves/DBManager.h"
#include "boot/Lifecycle.h"
#include "boot/Tables.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/display/Shapes.h"
#include "engine/motion/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/scenes/SceneManager.h"
#include "engine/text/Fonts.h"
#include "media/EmitterEffects.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "media/assets/BitmapFonts.h"
#include "remote/AnalyticsClient.h"
#include "toolkit/Loading.h"
#include "toolkit/OutputView.h"

namespace plimble {
namespace {

namespace fs = std::filesystem;

constexpr Millis kSplashTime = 500ms;
constexpr Millis kSplashFade = 300ms;
constexpr double kLoadingTextDrop = 180;

/// build/content, seen from build/release/plimble.
std::string contentBesideProgram() {
    // The link leads to the running program itself, so the result does not depend on the working
    // directory.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

}  // namespace

std::unique_ptr<App> launch(EngineOptions engineOptions, LaunchOptions launchOptions) {
    if (engineOptions.resources.empty()) engineOptions.resources = contentBesideProgram();
    // Checked before the engine is made, so a failed launch has nothing to take down.
    if (!fs::is_directory(engineOptions.resources + "/res")) {
        throw std::runtime_error("no resources in " + engineOptions.resources + "; scripts/build makes them");
    }
    engineOptions.designSize = consts::designSize;
    auto app = std::make_unique<App>(std::make_unique<Engine>(engineOptions), std::move(launchOptions));
    // Asking for the module is what constructs Boot, and with that the whole start-up begins.
    app->module<Boot>();
    return app;
}

Boot::Boot(App& app) : app_(app) {
    constexpr double kSampleFontSize = 24;
    Engine& engine = app.engine();
    engine.clock().setFramesPerSecond(app.consts().gameFPS);
    engine.renderer().setBackground(consts::getSkyColor());
    engine.device().setIdleTimer(false);
    app.state().pixelHeightToFontRatio =
        engine.fonts().lineHeight(app.consts().fontName, kSampleFontSize) / kSampleFontSize;

    Analytics::install(app, std::make_unique<AnalyticsClient>(app));
    addScenes(app);
    addActivities(app);
    app.module<Lifecycle>();
    if (app.state().debug) showDebugTools(app);
    showSplash();
    // The delay equals the logo's fade-in, so the loading work begins about when the logo is fully
    // visible.
    app.after(kSplashTime, [this] { start(); });
}

void Boot::showSplash() {
    const AppState& state = app_.state();
    splash_ = app_.engine().stage()->add().with({.id = "splash"});
    splash_->swallowInput();
    const auto sheet = splash_->add<Rect>(state.visible());
    // The sheet has to cover the whole visible area, so it takes the new size when the engine is
    // resized.
    app_.engine().resized.connect(*sheet, [&state, sheet] { sheet->setSize(state.visible().size()); });
    const auto logo =
        app_.assetLoader().NewImage(splash_, "intro_logo", {.scale = 0.5}).at(state.center).with({.alpha = 0});
    logo->tween({.alpha = 1, .time = kSplashTime});
    utils::showLoading(app_, splash_, {.centred = true, .yOffset = kLoadingTextDrop});
}

void Boot::start() {
    // Comes first so that the steps below find the saved settings, such as the packs and the
    // volumes, already in the state.
    app_.dbManager().loadGame();
    app_.packManager().init();
    app_.bgManager().init();
    app_.music().init();
    // Has to be set before initData below, which is handed this callback.
    app_.state().onInitCompleteCB = [this] { fadeSplash(); };
    registerBitmapFonts(app_);
    app_.emitterEffects().Init();
    app_.module<Lifecycle>().takeDeepLink(app_.launch().url);

    app_.navigation().gotoMainScreen();
    app_.navigation().initData(app_.state().onInitCompleteCB);
}

void Boot::fadeSplash() {
    // A second call during the fade does not start another tween. Once the fade has removed the
    // splash, `splash_` is empty and started() returns true.
    if (!splashFade_.active()) splashFade_ = splash_->tween({.alpha = 0, .time = kSplashFade, .thenRemove = true});
}

}  // namespace plimble
