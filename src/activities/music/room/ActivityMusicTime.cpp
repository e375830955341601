/*
 * Puts one instrument at a time on a stage below a bar of icons, and turns touches into sounds,
 * lit pictures and stars. Choosing an icon stops the running loop, builds the new instrument,
 * removes the old one's group and then marks the icon. `layout_` is replaced by every build, so
 * pad and drum handlers keep an index and look their part up when touched. `loop_` holds the index
 * of the one pad that may be running, and that pad's `channel` is what a later stop fades.
 */
#include "activities/music/room/ActivityMusicTime.h"

#include <algorithm>
#include <string>

#include "activities/music/NoteEffects.h"
#include "activities/music/Rays.h"
#include "activities/music/room/RoomInstruments.h"
#include "app/AppState.h"
#include "app/consts/Names.h"
#include "app/consts/SceneNames.h"
#include "app/packs/PackManager.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "media/EmitterEffects.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Buttons.h"
#include "toolkit/Furniture.h"

namespace plimble {
namespace {

using music::MusicKey;

constexpr Millis kLoopFade = 100ms;
// Both how long a drum's glow shows and how long further taps on that drum are ignored.
constexpr Millis kDrumLock = 100ms;
constexpr Millis kStarTime = 250ms;
constexpr int kStarEffects = 2;
/// Each icon of the selector stands so far from the one before, in widths of its holder.
constexpr double kEntryStep = 0.9;

std::string starEffect(int n) { return "star" + std::to_string(n); }

// A part with `showOnPress` keeps its plain picture in sight while lit; for the others the two
// pictures change places.
void showLit(MusicKey& part, bool lit) {
    part.onKey->setVisible(lit);
    part.key->setVisible(!lit || part.showOnPress);
}

}  // namespace

std::vector<Ref<UiButton>> ActivityMusicTime::icons() const {
    std::vector<Ref<UiButton>> icons;
    for (const Entry& entry : entries_) icons.push_back(entry.icon);
    return icons;
}

bool ActivityMusicTime::build() {
    scales_ = music::musicScales(app().state());
    // The instrument below, the top bar above it.
    stage_ = view()->add();
    top_ = view()->add();
    addTopBar();
    // Comes after addTopBar(), because showSelection() marks the icon among `entries_`. The first
    // instrument appears without its name being spoken.
    select(music::roomInstruments.front(), false);
    music::registerNoteEffects(app());
    registerStars();
    return true;
}

void ActivityMusicTime::onDeviceSizeChange() {
    // The art is scaled for the screen's shape, so a window of another shape is laid out afresh; a loop plays on.
    scales_ = music::musicScales(app().state());
    top_->removeChildren();
    // addSelector() places each icon by the size of this list, so with five old entries left in it
    // the first new icon would stand five steps along.
    entries_.clear();
    addTopBar();
    // Taken out first, since buildInstrument() empties `loop_`. stopLoop() is not called, so the
    // sound goes on.
    const std::optional<std::size_t> running = std::exchange(loop_, std::nullopt);
    // A copy, because buildInstrument() replaces `layout_`, and with it the sound names and
    // channels.
    const std::vector<MusicKey> pads = layout_.pads;
    const Ref<Group> old = group_;
    const Ref<Emitter> oldAmbient = ambient_;
    buildInstrument();
    app().emitterEffects().removeParticle(oldAmbient, *this);
    old->remove();
    // The channel is carried over as well, so that stopLoop() can still fade the loop that began
    // on the old pad.
    for (std::size_t i = 0; i < pads.size() && i < layout_.pads.size(); ++i) {
        layout_.pads[i].soundName = pads[i].soundName;  // the saxophone's tune, drawn as it was built
        layout_.pads[i].channel = pads[i].channel;
    }
    if (running) {
        loop_ = running;
        showLit(layout_.pads[*running], true);
    }
    showSelection();
}

void ActivityMusicTime::addTopBar() {
    const music::TopBar bar = music::addTopBar(
        app(), *this, top_, scales_,
        {.switchSkin = "song_button", .onSwitch = [this] {
             app().music().playEventSound("songs");
             // The change of pack waits for a timer, so this handler has returned before it
             // happens.
             after(1ms, [this] { app().packManager().SetCurrentPack(consts::MusicSongsPackName, *this); });
         }});
    addSelector(bar);
}

void ActivityMusicTime::addSelector(const music::TopBar& bar) {
    AssetLoader& assets = app().assetLoader();
    const double scale = scales_.ui;
    // In the bar, which keeps to the top of the window.
    const auto selector = bar.group->add();
    selector->setId("selector");
    double step = 0;
    for (const std::string_view instrument : music::roomInstruments) {
        const std::string id{instrument};
        const auto entry = selector->add();
        const auto holder = assets.NewImage(entry, "instrument_holder", {.scale = scale});
        step = holder->width() * kEntryStep;
        Entry made{.instrument = instrument};
        made.rays = assets.NewImage(entry, "icon_rays", {.scale = scale});
        made.rays->setVisible(false);
        // The captured view stays valid, as it points into the constant `roomInstruments`.
        made.icon = ui::newImageButton(app(), entry, id + "_icon", [this, instrument] { select(instrument); },
                                       {.scale = scale});
        made.off = assets.NewImage(entry, "icon_off", {.scale = scale});
        // The size before the push is the icon's index: the first stands at 0, the second at one
        // step.
        entry->setX(step * static_cast<double>(entries_.size()));
        entries_.push_back(std::move(made));
    }
    // Between the bar's two buttons, which keep to the corners of a resized window.
    const double width = step * static_cast<double>(entries_.size() - 1);
    utils::nowAndOnResize(selector, [&state = app().state(), selector = selector.get(), width, y = bar.middleY] {
        selector->setPosition({state.safeArea().center().x - width / 2, y});
    });
}

void ActivityMusicTime::registerStars() {
    EmitterEffects& effects = app().emitterEffects();
    for (int n = 1; n <= kStarEffects; ++n) {
        auto config = effects.loadParams({.file = "btn_effect.json",
                                          .folder = consts::effectsDir,
                                          .texturePrefix = std::string{consts::musicTimeDir} + "effects/",
                                          .textureName = "star_" + std::to_string(n) + ".png"});
        if (!config) continue;
        // The same name that throwStars() asks for: "star1" shows "star_1.png". An effect already
        // registered under it is replaced.
        config->name = starEffect(n);
        effects.Effects.insert_or_assign(starEffect(n), *std::move(config));
    }
}

void ActivityMusicTime::select(std::string_view instrument, bool sayName) {
    instrument_ = instrument;
    if (sayName) app().music().playEventSound(instrument);
    // The loop is the old instrument's, and goes with it.
    const Ref<Group> old = group_;
    // Both are kept here because buildInstrument() overwrites the members. On the first call, from
    // build(), there is no old group to remove.
    const Ref<Emitter> oldAmbient = ambient_;
    // Must come before the build, while `loop_` and `layout_` still describe the pad that is
    // playing.
    stopLoop();
    buildInstrument();
    if (old) {
        app().emitterEffects().removeParticle(oldAmbient, *this);
        old->remove();
    }
    showSelection();
}

void ActivityMusicTime::buildInstrument() {
    AssetLoader& assets = app().assetLoader();
    loop_.reset();
    // Ends the old bars' timers. It stays empty for an instrument without bars, so callers test it
    // before use.
    equaliser_.reset();
    group_ = stage_->add();
    group_->setId("instrument");

    utils::coverKeepingShape(assets.NewImage(group_, "bg_" + std::string{instrument_}));
    rays_ = music::addRays(app(), group_);
    raysTurning_ = music::turnForever(*this, rays_);
    ambient_ = app().emitterEffects().showBGEffect("air_stars", group_, *this);
    // The surface lies below the art, which lets touches through to it, but for the pads and the drums.
    const auto surfaceLayer = group_->add();
    const auto art = group_->add();
    layout_ = music::layOutInstrument(app(), art, instrument_, scales_.art, app().random());
    surface_ = surfaceLayer->add<music::KeySurface>(
        app(), *this, layout_.keys, layout_.speakers,
        music::KeyRules{.onPress = [this](MusicKey& key, const Touch& touch) { pressKey(key, touch); }});
    if (!layout_.eqBars.empty()) equaliser_.emplace(*this, layout_.eqBars);

    for (std::size_t i = 0; i < layout_.pads.size(); ++i) {
        // A running pad shows its lit picture alone, and is touched again to stop.
        layout_.pads[i].key->setHitWhenHidden(true);
        layout_.pads[i].key->onTouch([this, i](const Touch& touch) {
            // Only the start of a touch toggles the pad; its later phases are taken without
            // effect.
            if (touch.began()) {
                layout_.pads[i].key->capture(touch);
                touchPad(i);
            }
            return true;
        });
    }
    for (std::size_t i = 0; i < layout_.drums.size(); ++i) {
        layout_.drums[i].key->onTap([this, i](const Tap& tap) {
            beat(i, tap.position);
            return true;
        });
    }
}

void ActivityMusicTime::showSelection() {
    for (Entry& entry : entries_) {
        const bool chosen = entry.instrument == instrument_;
        entry.off->setVisible(!chosen);
        entry.rays->setVisible(chosen);
        // Cancelled for the chosen icon too, so that its rays never get a second turn on top of a
        // running one.
        entry.turning.cancel();
        if (chosen) entry.turning = music::turnForever(*this, entry.rays);
    }
}

void ActivityMusicTime::begin() {
    // select() has already started these turns during the build, so only those no longer active
    // are started again.
    if (!raysTurning_.active()) raysTurning_ = music::turnForever(*this, rays_);
    for (Entry& entry : entries_) {
        if (entry.instrument == instrument_ && !entry.turning.active())
            entry.turning = music::turnForever(*this, entry.rays);
    }
}

void ActivityMusicTime::stop() { stopLoop(); }

void ActivityMusicTime::startMusic() { app().music().stopGameBackground(); }

void ActivityMusicTime::pressKey(MusicKey& /*key*/, const Touch& touch) {
    throwStars(touch.position);
    if (equaliser_) equaliser_->run(app().random());
}

void ActivityMusicTime::touchPad(std::size_t index) {
    // Read before stopLoop() empties it. With pad 2 running, touching pad 2 only stops it, while
    // touching pad 0 stops 2 and starts 0; with none running, the comparison always differs.
    const std::optional<std::size_t> running = loop_;
    stopLoop();
    if (running != index) startLoop(index);
}

// Expects no loop to be running, since it overwrites `loop_`; touchPad() stops the old one first.
void ActivityMusicTime::startLoop(std::size_t index) {
    MusicKey& pad = layout_.pads[index];
    showLit(pad, true);
    pad.channel =
        app().music().playEventSound(pad.soundName, {.startChannel = Music::treasureStartChannel, .loops = kForever});
    loop_ = index;
    if (equaliser_) equaliser_->run(app().random());
}

void ActivityMusicTime::stopLoop() {
    if (!loop_) return;
    // Empties `loop_` and yields its old index in one step, so a second call returns early.
    MusicKey& pad = layout_.pads[*std::exchange(loop_, std::nullopt)];
    showLit(pad, false);
    app().music().fadeEventSound(pad.channel, kLoopFade);
}

void ActivityMusicTime::beat(std::size_t index, Vec2 onScreen) {
    MusicKey& drum = layout_.drums[index];
    if (drum.tapped) return;
    drum.tapped = true;
    drum.onKey->setVisible(true);  // a glow over the drum
    drum.channel = app().music().playEventSound(drum.soundName, {.startChannel = Music::treasureStartChannel});
    throwStars(onScreen);
    // The drum is the instrument's, which may be gone by then.
    after(kDrumLock, [this, index, group = group_] {
        // The index is good only for the layout it came from: after a change to the piano, `drums`
        // is empty. Holding the old group lets the two be told apart.
        if (!group->alive() || group != group_) return;
        MusicKey& struck = layout_.drums[index];
        struck.onKey->setVisible(false);
        struck.tapped = false;
    });
}

void ActivityMusicTime::throwStars(Vec2 onScreen) {
    // Touches arrive in screen coordinates, but the stars are placed in the view's own.
    const Vec2 at = view()->toLocal(onScreen);
    for (int n = 1; n <= kStarEffects; ++n)
        app().emitterEffects().startParticle(starEffect(n), at, view(), kStarTime, *this);
}

}  // namespace plimble
