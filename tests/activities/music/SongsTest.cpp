/*
 * Plays the songs keyboard by touch and by its own play button, and checks the sounds, the marker
 * and the position in the song. The fixture opens the keyboard through its pack and waits until a
 * first song is chosen, because the keys and the play button do nothing before that. Tests then
 * compare the sounds, or the sounds with their times, to the names worked out from the song's
 * notes. Key numbers and positions count from 1, while the lists of keys and notes are indexed
 * from 0.
 */
#include <cmath>
#include <filesystem>
#include <set>

#include <gmock/gmock.h>

#include "activities/music/songs/ActivityMusicSongs.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/SceneNames.h"
#include "app/packs/PackManager.h"
#include "engine/input/Input.h"
#include "engine/motion/Clock.h"
#include "harness/players/MusicPlayer.h"

namespace plimble::music {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// A sound by its file's name without folder or ending, and the time that the driver gave the
// event, from which gaps between notes are measured.
struct Heard {
    std::string sound;
    Millis time;
};

class Songs : public AppTest {
protected:
    /// Opens the keyboard as the music room does, and waits until the first song has been chosen.
    ActivityMusicSongs& open() {
        // The pack is opened from whatever scene is current, so this also works after going back
        // to the menu page.
        app().packManager().SetCurrentPack(consts::MusicSongsPackName, *app().navigation().currentScene());
        EXPECT_TRUE(
            waitUntil([&] { return dynamic_cast<ActivityMusicSongs*>(app().navigation().currentScene()); }, 3s));
        ActivityMusicSongs& songs = *players::songsKeyboard(*this);
        // The first song comes only after the spoken invitation has ended, hence the longer limit.
        EXPECT_TRUE(waitUntil([&] { return songs.song() != nullptr; }, 5s));
        takeSounds();
        return songs;
    }

    std::vector<Heard> takeHeard() {
        std::vector<Heard> heard;
        // Takes all of the driver's events, not only the sounds: events of other kinds are dropped
        // here and cannot be read afterwards.
        for (const DriverEvent& event : driver().takeEvents()) {
            if (const auto* sound = std::get_if<DriverEvent::SoundPlayed>(&event.what))
                heard.push_back({std::filesystem::path(sound->file).stem().string(), event.time});
        }
        return heard;
    }

    // Also clears the sounds so far, including the song's spoken title, so that what is taken next
    // belongs to the tune.
    void chooseSong(const Song& song) {
        tapOn({.id = song.id});
        EXPECT_THAT(takeSounds(), testing::Contains("song_" + std::string{song.id}));
    }

    Input& input() { return engine().input(); }
    Vec2 key(int number) { return players::keyPoint(*this, number); }
};

/// What the keys of a song's notes play in a voice.
std::vector<std::string> soundsOf(const Song& song, std::string_view voice = "piano") {
    std::vector<std::string> sounds;
    // A note "C" in the voice "piano" becomes "piano1", and "C_1" becomes "piano8". The note must
    // name a white key, as the result of noteKey() is used without a check.
    for (const SongNote& note : song.notes) sounds.push_back(std::string{voice} + std::to_string(*noteKey(note.name)));
    return sounds;
}

TEST_F(Songs, EachSongIsPlayedByTouchingTheMarkedKeyWhileEveryOtherKeyStaysSilent) {
    ActivityMusicSongs& songs = open();
    EXPECT_EQ(songs.song()->id, "do_re_mi");
    EXPECT_EQ(songs.voice(), 0u);
    for (const Song& song : songNotes) {
        SCOPED_TRACE(song.id);
        chooseSong(song);
        // Position 1 is the first note, before anything has been played.
        EXPECT_EQ(songs.position(), 1u);
        std::vector<std::string> heard;
        for (std::size_t n = 0; n < song.notes.size(); ++n) {
            const int marked = *noteKey(song.notes[n].name);
            ASSERT_EQ(songs.expectedKey(), marked);
            // Keys are numbered from 1, so key 1 stands at index 0.
            const Ref<>& markedKey = songs.surface()->keys()[static_cast<std::size_t>(marked - 1)].key;
            EXPECT_NEAR(songs.marker()->toScreen().x, markedKey->toScreen().x, 0.5);
            // A finger that comes down beside the key and slides onto it.
            const int beside = marked == 1 ? 2 : marked - 1;
            // Coming down on a key that is not due must neither sound nor light it, yet the finger
            // must stay tracked for the slide that follows.
            input().fingerDown(1, key(beside));
            EXPECT_THAT(takeSounds(), IsEmpty());
            EXPECT_FALSE(songs.surface()->keys()[static_cast<std::size_t>(beside - 1)].onKey->visible());
            input().fingerMoved(1, key(marked));
            for (std::string& sound : takeSounds()) heard.push_back(sound);
            input().fingerUp(1, key(marked));
            // As quickly as a child plays: each note rings out, and a faster hand would run out of channels.
            wait(150ms);
        }
        EXPECT_THAT(heard, ElementsAreArray(soundsOf(song)));
        // After the last note the keyboard is silent.
        EXPECT_EQ(songs.expectedKey(), std::nullopt);
        // Gives the marker time to fade away after the last note.
        wait(200ms);
        EXPECT_FALSE(songs.marker());
        EXPECT_THAT(findAll({.id = "marker"}), IsEmpty());
        for (int k = 1; k <= 8; ++k) tap(key(k));
        EXPECT_THAT(takeSounds(), IsEmpty());
    }
}

TEST_F(Songs, ARepeatedNoteNeedsTheFingerToComeBackOntoItsKey) {
    ActivityMusicSongs& songs = open();
    const Song& birthday = *findSong("happy_birthday");
    chooseSong(birthday);
    input().fingerDown(1, key(1));
    // Still on key 1. The second note is due on this same key, but moving about within it must not
    // play it.
    input().fingerMoved(1, key(1) + Vec2{4, -30});
    wait(100ms);
    EXPECT_THAT(takeSounds(), ElementsAre("piano1"));
    EXPECT_EQ(songs.expectedKey(), 1);

    // Off, onto the next key which is not yet due, and back.
    input().fingerMoved(1, key(2));
    input().fingerMoved(1, key(1));
    // The first move to key 2 is silent, since key 1 is due. Coming back to key 1 plays the second
    // note, and this move plays the third, so the position goes from 2 to 4.
    input().fingerMoved(1, key(2));
    EXPECT_THAT(takeSounds(), ElementsAre("piano1", "piano2"));
    input().fingerUp(1, key(2));
    EXPECT_EQ(songs.position(), 4u);
}

TEST_F(Songs, ASongPlaysItselfWithTheGapsOfItsNotesAndEndsWithThePlayButtonDark) {
    ActivityMusicSongs& songs = open();
    // Notes can start only on a step of the clock, so a gap may be off by as much as one frame.
    const Millis frame = engine().clock().frameTime();
    for (const Song& song : songNotes) {
        SCOPED_TRACE(song.id);
        chooseSong(song);
        tapOn({.asset = "play_button_off"});
        ASSERT_TRUE(songs.autoPlaying());
        EXPECT_TRUE(find({.asset = "play_button_on"}));
        ASSERT_TRUE(waitUntil([&] { return !songs.autoPlaying(); }, 60s));
        EXPECT_FALSE(find({.asset = "play_button_on"}));

        std::vector<std::string> sounds;
        std::vector<Millis> times;
        for (const Heard& heard : takeHeard()) {
            sounds.push_back(heard.sound);
            times.push_back(heard.time);
        }
        ASSERT_THAT(sounds, ElementsAreArray(soundsOf(song)));
        for (std::size_t n = 1; n < times.size(); ++n) {
            // The pause belongs to the earlier note: the gap before note n uses the pause of note
            // n - 1. A pause of 0 leaves the plain 500 ms.
            const Millis gap = 500ms + song.notes[n - 1].pause * kPauseUnit;
            EXPECT_NEAR((times[n] - times[n - 1]).count(), gap.count(), frame.count()) << "after note " << n;
        }
        // The song's end is found one step after its last note.
        EXPECT_EQ(songs.expectedKey(), std::nullopt);
        // A song that has played itself to the end leaves the keys silent, just as one played by
        // hand does.
        tap(key(1));
        EXPECT_THAT(takeSounds(), IsEmpty());
    }
}

TEST_F(Songs, StoppingLeavesTheMarkerAndStartingAgainWithinANotePlaysOneTuneFromTheStart) {
    ActivityMusicSongs& songs = open();
    const Song& lamb = *findSong("little_lamb");
    chooseSong(lamb);
    tapOn({.asset = "play_button_off"});
    wait(700ms);
    EXPECT_EQ(songs.position(), 2u);
    // The picture "play_button_off" is found while the tune plays as well, so the same query
    // starts and stops it.
    tapOn({.asset = "play_button_off"});
    EXPECT_FALSE(songs.autoPlaying());
    // The marker stays on the note that was played last, and the child goes on from there.
    EXPECT_EQ(songs.expectedKey(), noteKey(lamb.notes[1].name));
    tap(key(*songs.expectedKey()));
    EXPECT_EQ(songs.position(), 3u);

    tapOn({.asset = "play_button_off"});
    wait(100ms);
    // Start, stop and start again, all within the first note's 500 ms. Were the first run's next
    // step still pending, it would play into the second run.
    tapOn({.asset = "play_button_off"});
    // Throws away the note of the run that was stopped; the list below begins with the last start.
    takeHeard();
    tapOn({.asset = "play_button_off"});
    wait(4s);
    const std::vector<Heard> heard = takeHeard();
    const std::vector<std::string> expected = soundsOf(lamb);
    ASSERT_GE(heard.size(), 6u);
    for (std::size_t n = 0; n < heard.size(); ++n) {
        EXPECT_EQ(heard[n].sound, expected[n]) << n;
        if (n > 0) {
            // The shortest gap is 500 ms, and 10 ms are allowed for the clock's steps. Two tunes
            // running together would bring notes closer than this.
            EXPECT_GE(heard[n].time - heard[n - 1].time, 490ms) << n;
        }
    }
}

TEST_F(Songs, AVoiceChangesTheKeysSoundAndNothingElse) {
    ActivityMusicSongs& songs = open();
    // Counts the dimmed instruments. It stays at 3 when the voice changes, as the old one dims
    // while the new one lights up.
    const auto dimmed = [&] { return findAll({.asset = "instrument_off"}).size(); };
    EXPECT_EQ(dimmed(), 3u);
    tapOn({.id = "xyl"});
    EXPECT_EQ(songs.voice(), 1u);
    EXPECT_EQ(dimmed(), 3u);
    EXPECT_EQ(songs.position(), 1u);
    tap(key(1));
    EXPECT_THAT(takeSounds(), ElementsAre("xyl1"));
    tapOn({.id = "sax"});
    // A second tap on the chosen voice must leave it chosen, and not switch back to another.
    tapOn({.id = "sax"});
    tap(key(2));
    EXPECT_THAT(takeSounds(), ElementsAre("sax2"));
    // Only the two keys played, 1 and then 2, have moved the song on; the taps on the voices have
    // not.
    EXPECT_EQ(songs.position(), 3u);
}

TEST_F(Songs, NothingIsChosenUntilTheInvitationHasEndedAndWithoutSoundNothingIsChosenAtAll) {
    app().packManager().SetCurrentPack(consts::MusicSongsPackName, *app().navigation().currentScene());
    ASSERT_TRUE(waitForScene("activityMusicSongsLevel1", 3s));
    ActivityMusicSongs& songs = *players::songsKeyboard(*this);
    EXPECT_THAT(takeSounds(), testing::Contains("followNotes"));
    // Tapped while the invitation is still being spoken: with no song chosen there is nothing to
    // play.
    tapOn({.asset = "play_button_off"});
    EXPECT_FALSE(songs.autoPlaying());
    ASSERT_TRUE(waitUntil([&] { return songs.song() != nullptr; }, 5s));
    EXPECT_THAT(takeSounds(), testing::Contains("song_do_re_mi"));

    tapOn({.id = "back"});
    ASSERT_TRUE(waitForScene(consts::NewPacksPageName, 2s));
    // With the volume at 0 the invitation does not lead on to a song, and so the keyboard stays
    // without one.
    app().state().SFXVolume = 0;
    app().packManager().SetCurrentPack(consts::MusicSongsPackName, *app().navigation().currentScene());
    ASSERT_TRUE(waitForScene("activityMusicSongsLevel1", 3s));
    // As long as open() allows for the first song to be chosen, so a song that was merely slow
    // would show up.
    wait(5s);
    // Fetched again, as this is a new scene and the earlier reference belongs to the one that was
    // left.
    EXPECT_EQ(players::songsKeyboard(*this)->song(), nullptr);
    takeSounds();
    tap(key(1));
    EXPECT_THAT(takeSounds(), IsEmpty());
}

TEST_F(Songs, TheSwitchButtonStopsTheTuneAndOpensTheMusicRoomsPack) {
    ActivityMusicSongs& songs = open();
    tapOn({.asset = "play_button_off"});
    ASSERT_TRUE(songs.autoPlaying());
    // Clears the tune's own notes, so that "keyboard" can only come from the switch button.
    takeSounds();
    tapOn({.id = "instrument_button"});
    EXPECT_FALSE(songs.autoPlaying());
    EXPECT_FALSE(find({.asset = "play_button_on"}));
    const std::size_t position = songs.position();
    wait(100ms);
    EXPECT_THAT(takeSounds(), testing::Contains("keyboard"));
    EXPECT_EQ(app().packManager().GetCurrentPackName(), consts::MusicTimePackName);
    // A pack of the app's own, which a level of its activity plays.
    const PackData* room = app().packManager().GetCurrentPackData();
    ASSERT_TRUE(room);
    EXPECT_EQ(room->pack_type, consts::MusicTimePackName);
    EXPECT_EQ(room->scene_type, "standalone");
    EXPECT_TRUE(room->isPreloadedPack);
    EXPECT_EQ(songs.position(), position);
}

}  // namespace
}  // namespace plimble::music

namespace plimble::music {
namespace {

TEST_F(Songs, TheSongsStandInOneRowWhereTwelveFitInFourFifthsOfTheWidthElseInTwoOfSix) {
    for (const auto& [size, rows] : {std::pair{Size{1024, 742}, 2u}, {Size{1920, 1080}, 2u}, {Size{2560, 1080}, 1u}}) {
        SCOPED_TRACE(size.width);
        // Has to be set before start(), which builds the app at this size; each round starts it
        // afresh.
        options.size = size;
        start();
        open();
        std::set<double> heights;
        // Songs in one row share a height, so the number of different heights is the number of
        // rows. Rounding keeps tiny differences in position from counting as rows of their own.
        for (const Song& song : songNotes) heights.insert(std::round(find({.id = song.id})->toScreen().y));
        EXPECT_EQ(heights.size(), rows);
        // The keyboard stays clear of the songs, and on the screen.
        const Bounds keyboard = find({.asset = "piano_base"})->bounds();
        EXPECT_GE(keyboard.top, find({.id = "songs"})->bounds().bottom);
        EXPECT_TRUE(app().state().visible().contains(keyboard));
    }
}

}  // namespace
}  // namespace plimble::music

namespace plimble::music {
namespace {

TEST_F(Songs, TheTopBarAndTheKeyboardsSheetFollowTheWindow) {
    options.size = {1920, 1080};
    start();
    ActivityMusicSongs& songs = open();
    for (const Size window : {Size{1024, 742}, Size{800, 1000}, Size{2520, 1080}}) {
        SCOPED_TRACE(window.width);
        engine().resize(window);
        // A single step after the resize has to be enough for the new layout to be in place.
        driver().step();
        const Bounds screen = app().state().visible();
        for (const char* id : {"back", "instrument_button"})
            EXPECT_TRUE(screen.contains(find({.id = id})->bounds())) << id;
        EXPECT_NEAR(find({.asset = "top_bar"})->bounds().top, screen.top, 0.01);
        EXPECT_NEAR(find({.asset = "top_bar"})->bounds().width(), screen.width(), 0.01);
        const Bounds sheet = songs.surface()->bounds();
        EXPECT_NEAR(sheet.left, screen.left, 0.01);
        EXPECT_NEAR(sheet.bottom, screen.bottom, 0.01);
        // Laid out afresh for the new shape, with the song and its marker where they were.
        const Bounds songsRow = find({.id = "songs"})->bounds();
        EXPECT_LT(find({.id = "back"})->bounds().right, songsRow.left);
        EXPECT_GT(find({.id = "instrument_button"})->bounds().left, songsRow.right);
        // Read anew in each round, because the tap below moves the song on by one note.
        const int due = *songs.expectedKey();
        EXPECT_NEAR(songs.marker()->toScreen().x,
                    songs.surface()->keys()[static_cast<std::size_t>(due - 1)].key->toScreen().x, 0.5);
        tap(key(due));
        EXPECT_THAT(takeSounds(), Contains("piano" + std::to_string(due)));
    }
    // It began at 1 and each of the three windows played one note. A resize that restarted the
    // song would leave it at 2.
    EXPECT_EQ(songs.position(), 4u);
    // The chosen song alone is lit, also after being laid out three times.
    EXPECT_EQ(findAll({.asset = "song_icon_on"}).size(), 1u);
    tapOn({.id = "back"});
    EXPECT_TRUE(waitForScene(consts::NewPacksPageName, 1s));
}

}  // namespace
}  // namespace plimble::music
