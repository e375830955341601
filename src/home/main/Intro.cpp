/*
 * Plays the opening: the mascot rises, the greeting is typed out, and a tap on a curtain sends
 * both away and opens the curtains. The phase moves from Greeting to Waiting to Opening and never
 * back, and only Waiting accepts a tap. The callbacks hold a pointer to this object, so it must
 * stay where it was built.
 */
#include "home/main/Intro.h"

#include "app/AppState.h"
#include "app/TrackedScene.h"
#include "app/consts/Numbers.h"
#include "app/language/I10l.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Curtains.h"
#include "toolkit/animation/AnimatedText.h"

namespace plimble {
namespace {

constexpr double kMascotMargin = 6;
/// So much of the mascot stays below the screen's edge.
constexpr double kMascotSunk = 28;
constexpr double kGreetingWidth = 500;
/// From the mascot's right edge to the greeting's centre.
constexpr double kGreetingGap = 240;

}  // namespace

Intro::Intro(TrackedScene& scene, const Ref<Group>& layer, Cues cues)
    : scene_(scene), cues_(std::move(cues)), curtainLayer_(layer->add()), corner_(layer->add()) {
    App& app = scene.app();
    fitScreen();
    mascot_ = app.assetLoader().NewImage(corner_, "zuboL1").with({.anchor = anchor::kTopLeft}).at(kMascotMargin, 0);
    scene.after(150ms, [&app] { app.music().playEventSound("eqPop"); });
    // The mascot starts with its top on the corner's origin, out of sight below. With a height of
    // 300 it rises to y -272, and the greeting starts after 500 + 700 ms.
    scene.sequence()
        .tween(mascot_, {.y = kMascotSunk - mascot_->height(), .time = 700ms, .delay = 500ms, .ease = Ease::OutBack})
        .call([this] { greet(); });
}

void Intro::fitScreen() {
    // Once the curtains are opening, they must not be loaded afresh.
    if (phase_ == Phase::Opening) return;
    const AppState& state = scene_.app().state();
    corner_.at(state.sceneX, state.maxContentY);
    utils::loadCurtain(scene_, curtainLayer_);
    for (const Ref<>& curtain : {scene_.leftCurtain, scene_.rightCurtain})
        curtain->whenTapped([this] { onCurtainTap(); });
}

void Intro::greet() {
    App& app = scene_.app();
    greeting_ = utils::createAnimatedText(scene_, corner_, app.i10l().getString("introMessage"),
                                          {.wrapWidth = kGreetingWidth, .font = "FONT2"})
                    .at(mascot_->x() + mascot_->width() + kGreetingGap, -app.state().screenH / 2);
    // Taps count only from the last character on, so bowOut can rely on greeting_ being there.
    greeting_->animateIn({.pose = {.scale = 1.25, .time = 500ms, .ease = Ease::OutQuad},
                          .interval = 60ms,
                          .onCharacter = [&app] { app.music().playEventSound("beep"); },
                          .onComplete = [this] { phase_ = Phase::Waiting; }});
    scene_.after(250ms, [&app] { app.music().playEventSound("introMessage"); });
}

void Intro::onCurtainTap() {
    if (phase_ != Phase::Waiting) return;
    // Set before anything moves, so a second tap on either curtain does nothing.
    phase_ = Phase::Opening;
    bowOut();
}

void Intro::bowOut() {
    Music& music = scene_.app().music();
    music.playEventSound("pop");
    music.playMenuBackground();
    greeting_->animateOut(
        {.pose = {.dy = consts::designSize.height, .rotation = 180, .time = 750ms, .ease = Ease::InQuad},
         .interval = 30ms,
         .onComplete = [this] { greeting_->remove(); }});
    // The cue onOpening follows directly on the start of the curtains, while onOpened is handed to
    // openCurtain.
    scene_.sequence()
        .tween(mascot_, {.y = 0, .time = 500ms, .ease = Ease::InBack, .thenRemove = true})
        .call([this] { utils::openCurtain(scene_, 900ms, cues_.onOpened); })
        .call(cues_.onOpening);
}

}  // namespace plimble
