/*
 * Lays out a song chooser, a piano keyboard and its controls, and walks a marker through the notes
 * of the chosen song. `markNextNote()` is the one way forward: an accepted touch reaches it
 * through `pressedByTouch()`, and a song that plays itself through the timed `step()`. Both depend
 * on `song_`, `position_` and `expected_`, which outlive a new layout, while the pictures do not.
 * The top bar has to be laid out before the keyboard, and the keyboard before its controls, as
 * each needs measurements from the one before.
 */
#include "activities/music/songs/ActivityMusicSongs.h"

#include <algorithm>
#include <string>

#include "activities/music/MusicTopBar.h"
#include "activities/music/NoteEffects.h"
#include "activities/music/Rays.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/SceneNames.h"
#include "app/packs/PackManager.h"
#include "engine/Random.h"
#include "engine/motion/Sequence.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Buttons.h"
#include "toolkit/Furniture.h"

namespace plimble::music {
namespace {

/// Each song's holder is smaller than the top bar's buttons, so that twelve find room.
constexpr double kSongScale = 0.75;
/// Twelve songs stand in one row where they take no more than this share of the screen's width, else in two of six.
constexpr double kOneRowShare = 0.8;
// The number of songs in each of the two rows, not the number of rows.
constexpr std::size_t kTwoRows = 6;
/// The keyboard sits this far below the middle of the screen, unless the songs reach lower.
constexpr double kKeyboardDrop = 70;

constexpr Millis kHighlightFade = 200ms;
constexpr Millis kMarkerFade = 100ms;
// Between the two ends of the pulse, which starts and finishes here, so that its repeat shows no
// jump.
constexpr double kMarkerScale = 0.5;
constexpr double kMarkerAboveKey = 50;
constexpr int kMarkerPictures = 3;
/// The marker breathes: smaller, larger, and back, for ever.
constexpr double kPulseLow = 0.45, kPulseHigh = 0.55;
constexpr Millis kPulseIn = 500ms, kPulseOut = 1000ms, kPulseBack = 500ms;

/// A song that plays itself holds each key down this long, and waits this long before the next note, and more by the
/// note's pause.
constexpr Millis kAutoHold = 300ms;
// With a pause of 0 the next press comes 200 ms after the release at 300 ms, so a note that is
// repeated finds its key up again.
constexpr Millis kAutoNote = 500ms;
/// The song starts this long after the invitation to play has ended.
constexpr Millis kFirstSongDelay = 100ms;
// Takes the change of pack out of the button's own callback and into a later timer call.
constexpr Millis kSwitchDelay = 1ms;

/// The voices' buttons stand around the play button, this far apart, in the art's units.
constexpr double kControlGap = 16;

}  // namespace

bool ActivityMusicSongs::build() {
    scales_ = musicScales(app().state());
    background_ = view()->add();
    background_->setId("background");
    top_ = view()->add();
    top_->setId("top");
    layOut();
    registerNoteEffects(app());
    return true;
}

// `addTopBar()` leaves the lower edge of the songs in `songsBottom_`, which the keyboard must
// clear. `addControls()` then draws into the keyboard's group and lines up with its speakers.
void ActivityMusicSongs::layOut() {
    addTopBar();
    addBackground();
    addKeyboard(songsBottom_);
    addControls();
}

void ActivityMusicSongs::onDeviceSizeChange() {
    // The art is scaled for the screen's shape, so a window of another shape is laid out afresh, and play goes on
    // where it was.
    scales_ = musicScales(app().state());
    background_->removeChildren();
    top_->removeChildren();
    // The lists are filled by appending and read by index, so entries left from the last layout
    // would shift each new one.
    songHighlights_.clear();
    songButtons_.clear();
    voiceDimmers_.clear();
    layOut();
    // New dimmers all start visible. Comparing with an empty `voice_` is true for each index, so
    // without a voice all of them stay on.
    for (std::size_t i = 0; i < voiceDimmers_.size(); ++i) voiceDimmers_[i]->setVisible(voice_ != i);
    if (song_) {
        // `song_` points into `songNotes`, so the distance from its start is the song's index, and
        // also that of its highlight.
        const auto chosen = static_cast<std::size_t>(song_ - songNotes.data());
        songHighlights_.at(chosen)->setAlpha(1);
    }
    // A step that is still pending is left to run: it looks up `surface_` only then, and so
    // presses the new keys.
    playLit_->setVisible(autoPlay_);
    pulse_.cancel();
    // The old marker went with the background's children, so only the reference is dropped.
    // `expected_` still names the key, and the new marker goes over it without moving the song on.
    marker_ = {};
    if (expected_) placeMarker();
    turning_.cancel();
    turning_ = turnForever(*this, rays_);
}

void ActivityMusicSongs::addTopBar() {
    const TopBar bar = music::addTopBar(
        app(), *this, top_, scales_,
        {.switchSkin = "instrument_button", .onSwitch = [this] {
             stopAutoPlay();
             app().music().playEventSound("keyboard");
             after(kSwitchDelay, [this] { app().packManager().SetCurrentPack(consts::MusicTimePackName, *this); });
         }});
    home_ = bar.home;
    // Assigned afresh, so that the value of an earlier layout is lost; `addSongButtons()` can then
    // only raise it.
    songsBottom_ = bar.bottom;
    addSongButtons(bar.group, bar.left, bar.right, bar.middleY);
}

// Draws each song as a holder, a hidden highlight and a button, in that order, so that the
// highlight lies between the other two. The highlights keep the order of `songNotes`, on which
// `chooseSong()` relies.
void ActivityMusicSongs::addSongButtons(const Ref<Group>& bar, double left, double right, double middleY) {
    const double scale = kSongScale * scales_.ui;
    AssetLoader& assets = app().assetLoader();
    const auto songs = bar->add();
    songs->setId("songs");
    std::vector<Ref<Group>> entries;
    for (std::size_t i = 0; i < songNotes.size(); ++i) {
        const std::string id{songNotes[i].id};
        const auto entry = songs->add();
        assets.NewImage(entry, "instrument_holder", {.scale = scale});
        songHighlights_.push_back(assets.NewImage(entry, "song_icon_on", {.scale = scale}).with({.alpha = 0}));
        songButtons_.push_back(
            ui::newImageButton(app(), entry, id, [this, i] { chooseSong(i); }, {.scale = scale, .id = id}));
        entries.push_back(entry);
    }
    // The first holder's size stands for all of them, and there has to be at least one song.
    const Size holder = entries.front()->size();
    // With holders 60 wide, twelve take 720: a screen 1000 wide allows 800 and gets one row, one
    // 800 wide allows 640 and gets two.
    const bool oneRow = static_cast<double>(entries.size()) * holder.width <= kOneRowShare * app().state().screenW;
    const std::size_t perRow = oneRow ? entries.size() : kTwoRows;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Centres the row on 0. With six to a row the columns run from -2.5 to 2.5, and song 7
        // (counted from 0) gets column -1.5 in the second row.
        const double column = static_cast<double>(i % perRow) - static_cast<double>(perRow - 1) / 2;
        entries[i]->setPosition({column * holder.width, static_cast<double>(i / perRow) * holder.height});
    }
    // On a window taller than it is wide even six would reach the buttons at the corners, and are made smaller.
    songs->setPosition({(left + right) / 2, middleY});
    // Six holders of 60 need 360, so a gap of 300 shrinks them to 0.83; a wider gap never enlarges
    // them.
    songs->setScale(std::min(1.0, (right - left) / (static_cast<double>(perRow) * holder.width)));
    // Measured last, because the position and the scale both change where the songs end.
    songsBottom_ = std::max(songsBottom_, songs->bounds().bottom);
}

void ActivityMusicSongs::addBackground() {
    utils::coverKeepingShape(app().assetLoader().NewImage(background_, "bg_piano"));
    rays_ = addRays(app(), background_);
    turning_ = turnForever(*this, rays_);
}

void ActivityMusicSongs::addKeyboard(double below) {
    const AppState& state = app().state();
    keyboard_ =
        addPianoKeyboard(app(), background_, {.scale = scales_.art, .center = state.center + Vec2{0, kKeyboardDrop}});
    // If the songs end at 260 and the keyboard's base starts at 240, the whole group moves down by
    // 20. A negative overlap leaves it where it is.
    const double overlap = below - keyboard_.base->bounds().top;
    if (overlap > 0) keyboard_.group->moveBy({0, overlap});

    surface_ = background_->add<KeySurface>(app(), *this, keyboard_.keys, keyboard_.speakers,
                                            KeyRules{.accepts = [this](const MusicKey& key) { return acceptsKey(key); },
                                                     .soundOf =
                                                         [this](const MusicKey& key) {
                                                             // Voice 1 and key 5 give "xyl5". The voice is looked
                                                             // up at the time of the call, so a change of voice
                                                             // needs no new surface.
                                                             return voice_ ? std::string{songInstruments[*voice_]} +
                                                                                 std::to_string(key.noteID)
                                                                           : key.soundName;
                                                         },
                                                     .onPress = [this](MusicKey&, const Touch&) { pressedByTouch(); }});
    // Takes the keyboard group's place in the drawing order, so that the group, with the play and
    // voice buttons in it, lies in front of the surface.
    background_->insert(surface_, background_->indexOf(keyboard_.group));
}

void ActivityMusicSongs::addControls() {
    AssetLoader& assets = app().assetLoader();
    const ImageOptions scaled{.scale = scales_.art};
    const Ref<Group>& group = keyboard_.group;
    const double speakersY = keyboard_.speakers.front()->y();

    const auto play = assets.NewImage(group, "play_button_off", scaled).at(0, speakersY);
    play->whenTapped([this] { togglePlay(); });
    // Only a picture over the button: the tap handler sits on the unlit one, which stays in place
    // in both states.
    playLit_ = assets.NewImage(group, "play_button_on", scaled).at(0, speakersY).with({.visible = false});

    for (std::size_t i = 0; i < songInstruments.size(); ++i) {
        const std::string voice{songInstruments[i]};
        const auto button = assets.NewImage(group, voice + "_song_button", scaled);
        const Size size = button->size();
        // Voices 0 and 1 stand above, 2 and 3 below; the even ones are on the left. At scale 1,
        // buttons 40 high lie 28 above and below the speakers' middle, which leaves the gap of 16
        // between them.
        const double side = i % 2 == 0 ? -1 : 1;
        const double row = i < 2 ? -1 : 1;
        const Vec2 place{side * (play->width() / 2 + scales_.art * kControlGap + size.width / 2),
                         speakersY + row * (size.height + scales_.art * kControlGap) / 2};
        button->setPosition(place);
        button->setId(voice);
        button->whenTapped([this, i] { chooseVoice(i); });
        voiceDimmers_.push_back(assets.NewImage(group, "instrument_off", scaled).at(place));
    }
}

void ActivityMusicSongs::startMusic() { app().music().stopGameBackground(); }

// Returns to the state before any song and keeps the layout. The first song follows only when the
// spoken invitation has ended.
void ActivityMusicSongs::begin() {
    song_ = nullptr;
    pulse_.cancel();
    if (marker_) marker_->remove();
    marker_ = {};
    expected_.reset();
    surface_->letGoHeld();
    position_ = 0;
    stopAutoPlay();
    turning_.cancel();
    turning_ = turnForever(*this, rays_);
    chooseVoice(0);
    app().music().playEventSound(*this, "followNotes", {}, [this] {
        after(kFirstSongDelay, [this] {
            // By now the buttons may be gone, and then no song is chosen.
            if (!songButtons_.empty() && songButtons_.front()->alive()) chooseSong(0);
        });
    });
}

// `position_` counts from 1, with 0 for not started. In a song of three notes, calls one to three
// mark `notes[0]` to `notes[2]`; the fourth finds 4 > 3, clears `expected_` and ends the
// self-play. With `expected_` empty, `acceptsKey()` is false for every key.
void ActivityMusicSongs::markNextNote() {
    if (marker_) {
        pulse_.cancel();
        // `marker_` is emptied at once, so that the next marker can take its place while the old
        // one fades and removes itself.
        std::exchange(marker_, {})->tween({.alpha = 0, .time = kMarkerFade, .thenRemove = true});
    }
    ++position_;
    if (!song_ || position_ > song_->notes.size()) {
        expected_.reset();
        stopAutoPlay();
        return;
    }
    expected_ = noteKey(song_->notes[position_ - 1].name);
    if (expected_) placeMarker();
}

// Call it only while `expected_` holds a key. Keys are numbered from 1, so key 1 is `keys[0]`.
void ActivityMusicSongs::placeMarker() {
    const double scale = scales_.art;
    const std::string picture = "note_" + std::to_string(app().random().draw(1, kMarkerPictures));
    const Ref<>& key = keyboard_.keys.at(static_cast<std::size_t>(*expected_ - 1)).key;
    marker_ = app().assetLoader().NewImage(keyboard_.group, picture).at(key->position() - Vec2{0, kMarkerAboveKey});
    marker_->setScale(kMarkerScale * scale);
    marker_->setId("marker");
    pulse_ = sequence()
                 .tween(marker_, {.scale = kPulseLow * scale, .time = kPulseIn})
                 .tween(marker_, {.scale = kPulseHigh * scale, .time = kPulseOut})
                 .tween(marker_, {.scale = kMarkerScale * scale, .time = kPulseBack})
                 .repeat();
}

void ActivityMusicSongs::chooseSong(std::size_t index) {
    stopAutoPlay();
    song_ = &songNotes.at(index);
    app().music().playEventSoundOnce("song_" + std::string{song_->id}, "musictime");
    // `markNextNote()` adds one before it reads, so 0 leads to the first note. Choosing the same
    // song again therefore restarts it.
    position_ = 0;
    markNextNote();
    for (std::size_t i = 0; i < songHighlights_.size(); ++i)
        songHighlights_[i]->tween({.alpha = i == index ? 1.0 : 0.0, .time = kHighlightFade});
}

void ActivityMusicSongs::pressedByTouch() {
    // While the song plays itself `step()` alone moves it on; a press counted here as well would
    // skip a note.
    if (!autoPlay_) markNextNote();
}

// Self-play starts from the first note, wherever the child was. Stopping it leaves `position_` and
// the marker alone, so the child can go on from the marked note.
void ActivityMusicSongs::togglePlay() {
    if (!song_) return;
    if (autoPlay_) {
        stopAutoPlay();
        return;
    }
    autoPlay_ = true;
    playLit_->setVisible(true);
    position_ = 0;
    step();
}

void ActivityMusicSongs::stopAutoPlay() {
    autoPlay_ = false;
    // A step that is still to come would start a second tune over the next one.
    autoStep_.cancel();
    if (playLit_) playLit_->setVisible(false);
}

// Marks a note, presses its key and books the next step. The chain ends when self-play is off,
// another scene is current or no key is due.
void ActivityMusicSongs::step() {
    if (!autoPlay_ || !song_ || app().navigation().currentScene() != this) return;
    markNextNote();
    if (!expected_) return;
    const auto index = static_cast<std::size_t>(*expected_ - 1);
    surface_->press(index);
    // Holds on to the surface that was pressed, so a keyboard laid out in the meantime is not told
    // to release a key it never had down.
    surface_->after(kAutoHold, [surface = surface_.get(), index] { surface->letGo(index); });
    // The pause belongs to the note just pressed, and lengthens the wait for the one after it.
    const double pause = song_->notes[position_ - 1].pause;
    autoStep_ = after(kAutoNote + pause * kPauseUnit, [this] { step(); });
}

void ActivityMusicSongs::chooseVoice(std::size_t index) {
    if (voice_ == index) return;
    voice_ = index;
    for (std::size_t i = 0; i < voiceDimmers_.size(); ++i) voiceDimmers_[i]->setVisible(i != index);
}

}  // namespace plimble::music
