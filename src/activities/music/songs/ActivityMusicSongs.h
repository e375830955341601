#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "activities/music/KeySurface.h"
#include "activities/music/MusicScales.h"
#include "activities/music/PianoKeyboard.h"
#include "activities/music/SongNotes.h"
#include "engine/motion/Task.h"
#include "play/standalone/ActivityScene.h"
#include "toolkit/Button.h"

namespace plimble::music {

/// The voices of the songs keyboard, in the order of their buttons. Key k of a voice plays the voice's name and k.
inline constexpr std::array<std::string_view, 4> songInstruments = {"piano", "xyl", "guitar", "sax"};

/// The follow-the-notes keyboard: the child chooses one of twelve songs and plays it by touching the key over which
/// a marker pulses, which then moves on to the next note; the play button lets the song play itself, and four buttons
/// change the keys' voice. It ends no level: the child leaves by the home button, or goes to the music room.
class ActivityMusicSongs : public ActivityScene {
public:
    using ActivityScene::ActivityScene;

    // For the tests and their player.
    const Song* song() const { return song_; }
    /// Of the marked note; 0 before the first.
    std::size_t position() const { return position_; }
    /// The number of the key that is marked, if one is.
    std::optional<int> expectedKey() const { return expected_; }
    bool autoPlaying() const { return autoPlay_; }
    std::optional<std::size_t> voice() const { return voice_; }
    const Ref<>& marker() const { return marker_; }
    const Ref<KeySurface>& surface() const { return surface_; }
    const Ref<Group>& keyboard() const { return keyboard_.group; }

private:
    bool build() override;
    void begin() override;
    Ref<> addBackControl() override { return home_; }
    void startMusic() override;
    void onDeviceSizeChange() override;

    void layOut();
    void addTopBar();
    void addSongButtons(const Ref<Group>& bar, double left, double right, double middleY);
    void addBackground();
    void addKeyboard(double below);
    void addControls();

    void markNextNote();
    /// Over the key that is due.
    void placeMarker();
    void chooseSong(std::size_t index);
    bool acceptsKey(const MusicKey& key) const { return expected_ == key.noteID; }
    void pressedByTouch();
    void togglePlay();
    void stopAutoPlay();
    void step();
    void chooseVoice(std::size_t index);

    MusicScales scales_;
    Ref<Group> background_, top_;
    Ref<> home_;
    Ref<> rays_;
    Task turning_;
    std::vector<Ref<>> songHighlights_;
    std::vector<Ref<UiButton>> songButtons_;
    double songsBottom_ = 0;
    PianoKeyboard keyboard_;
    Ref<KeySurface> surface_;
    std::vector<Ref<>> voiceDimmers_;
    Ref<> playLit_;

    const Song* song_ = nullptr;
    std::size_t position_ = 0;
    std::optional<int> expected_;
    bool autoPlay_ = false;
    std::optional<std::size_t> voice_;
    Ref<> marker_;
    Task pulse_;
    Task autoStep_;
};

}  // namespace plimble::music
