/*
 * Ties the header, the banner, the pause splash and the steering to one mascot. Pausing from the
 * buttons goes through `togglePause` to `InGamePause`, which stops physics, mascot and steering
 * together and sets the shared pause flag. `Pause` and `Resume` change only the HUD's own side.
 * Whether the splash is visible doubles as the record of who paused the game, so showing it for
 * another purpose would mislead `togglePause`.
 */
#include "play/world/Hud.h"

#include "app/App.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Consts.h"
#include "app/language/I10l.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/display/Shapes.h"
#include "engine/physics/Physics.h"
#include "media/assets/AssetLoader.h"
#include "play/levels/Finger.h"
#include "toolkit/Buttons.h"
#include "toolkit/Texts.h"
#include "toolkit/animation/Geometry.h"

namespace plimble {
namespace {

constexpr double kBannerY = 32;
/// Keeps it clear of the strength bar.
constexpr double kBannerWidth = 400;
constexpr Millis kTiltInterval = 10ms;

}  // namespace

Hud::Hud(Group& parent, Ref<PlayerInstance> pivotPlayer) : Group(parent), player_(std::move(pivotPlayer)) {
    App& app = App::of(*this);
    // Added first, so that the header and the splash lie above it and their buttons are not
    // covered by it.
    pad_ = add<Rect>(app.state().visible(), kTransparent);
    header_ = add<HudHeader>([this] { togglePause(); });
    banner_ = ui::newText(app, this, app.i10l().getString("warpSpeed"),
                          {.size = consts::titleFontSize,
                           .color = consts::getIntroGoColor(),
                           .maxWidth = kBannerWidth,
                           .font = app.consts().headerFontName})
                  .at(app.state().center.x, kBannerY)
                  .with({.alpha = 0});
    addSplash();
}

void Hud::addSplash() {
    App& app = App::of(*this);
    splash_ = add().at(app.state().center).with({.visible = false});
    const Size board = app.assetLoader().NewImage(splash_, "endLvlSplash")->size();
    const auto addButton = [&](const std::string& skin, Callback action) {
        return ui::newButton(app, splash_, {.skin = skin, .over = skin + "Over", .id = skin, .onRelease = action});
    };
    // Places are from the splash's centre: this button sits on the middle of the board's lower
    // edge.
    addButton("buttonGo", [this] { togglePause(); }).at(0, board.height / 2);
    addButton("buttonBack", [this, &app] {
        splash_->setVisible(false);
        app.navigation().gotoMainScreen();
    }).at(-board.width / 3, -board.height / 3);
}

void Hud::OnEnterScene(const HudCounts& counts) {
    header_->SetCoins(counts.coins);
    header_->SetLifeValue(counts.life);
    header_->SetStepsValue(counts.steps);
    header_->SetStrength(counts.strength);
    Show(true);
}

void Hud::OnExitScene() {
    // The fade is ended before the alpha is set, or it would go on and bring the banner back.
    bannerFade_.cancel();
    banner_->setAlpha(0);
    Show(false);
}

void Hud::Show(bool shown) {
    header_->Show(shown);
    banner_->setVisible(shown);
}

void Hud::ShowWarpSpeed(bool shown) {
    const double alpha = shown ? 1 : 0;
    // A running fade is not turned round: a change asked for meanwhile is dropped, and takes
    // effect only if the caller asks again once the fade is over. Callers can therefore repeat the
    // call freely.
    if (!bannerFade_.active() && banner_->alpha() != alpha)
        bannerFade_ = banner_->tween({.alpha = alpha, .time = 100ms});
}

void Hud::Pause() {
    header_->pause();
    banner_->setVisible(false);
    // Both ways of steering are switched off, whichever is in use, so the control mode may change
    // during a pause.
    tilt_.cancel();
    pad_->onTouch(nullptr);
}

void Hud::Resume() {
    if (!alive()) return;
    header_->resume();
    banner_->setVisible(true);
    // The mode is read at each resume, which is when a changed setting takes hold.
    App::of(*this).state().controlMode == ControlMode::Tilt ? steerByTilt() : steerByTouch();
}

void Hud::steerByTouch() {
    followFinger(pad_, [this, &state = App::of(*this).state()](const Touch& touch) {
        // The mascot acts when the finger lifts, as only then is the whole travel known. The flags
        // are read at that moment too, so a touch that ends during a pause does nothing.
        if (!touch.ended() || state.pause || !state.runMode) return;
        // A swipe down of at least `swipeThresh` slides. Whatever else ends here jumps, a plain
        // tap and a swipe up included.
        touch.travel().y >= consts::swipeThresh ? player_->slide() : player_->jump();
    });
}

void Hud::steerByTilt() {
    // Ends the watch of an earlier `Resume`, so that calling it twice does not steer twice.
    tilt_.cancel();
    tilt_ = engine().device().watchAccelerometer(*this, kTiltInterval, [this](Vec2 gravity) {
        player_->setMoveAngle(utils::pointAngle({}, {gravity.x, -gravity.y}));
    });
}

void Hud::InGamePause(bool paused) {
    if (!alive()) return;
    App& app = App::of(*this);
    splash_->setVisible(paused);
    app.state().pause = paused;
    if (paused) {
        app.physics().pause();
        player_->pause();
        Pause();
    } else {
        app.physics().start();
        player_->play();
        Resume();
    }
}

void Hud::togglePause() {
    if (!alive()) return;
    // A hidden splash with the pause flag set means that the pause came from elsewhere, and
    // nothing happens. In the other cases the splash's state is turned over.
    const bool pausedHere = splash_->visible();
    if (pausedHere || !App::of(*this).state().pause) InGamePause(!pausedHere);
}

}  // namespace plimble
