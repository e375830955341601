/*
 * Plays the music room through simulated touches and checks what it sounds, shows and keeps
 * running. A fixture opens the room before the test body and keeps a plain pointer to the scene,
 * which has to be fetched again once the scene has been left. The helpers choose an instrument or
 * touch a loop pad, and the tests then read the sounds played since the last takeSounds(), so the
 * order of taking and touching matters. A second fixture puts off the opening, so that a test can
 * set the window's size first.
 */
#include <gmock/gmock.h>

#include "activities/music/room/ActivityMusicTime.h"
#include "activities/music/room/RoomInstruments.h"
#include "app/AppState.h"
#include "app/consts/SceneNames.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/scenes/SceneManager.h"
#include "harness/AppTest.h"
#include "harness/players/MusicRoomPlayer.h"
#include "media/EmitterEffects.h"
#include "media/Music.h"

namespace plimble {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class MusicRoom : public AppTest {
protected:
    void SetUp() override { enter(); }

    // Also called by tests themselves, to come back after leaving or to open in a window of their
    // own. A failed ASSERT returns from this function alone, so such callers wrap it in
    // ASSERT_NO_FATAL_FAILURE. The sounds of arriving are taken at the end, and a test starts with
    // an empty list.
    void enter() {
        driver().play(consts::MusicTimePackName);
        ASSERT_TRUE(waitUntil([this] { return dynamic_cast<ActivityMusicTime*>(engine().scenes().current()); }));
        room = dynamic_cast<ActivityMusicTime*>(engine().scenes().current());
        wait(1s);
        takeSounds();
    }

    // Finds the icon by the instrument's place in roomInstruments, so the icons have to stand in
    // that same order. The sounds of choosing are thrown away, and a later takeSounds() holds only
    // what the test did afterwards.
    void choose(std::string_view instrument) {
        const auto at = std::ranges::find(music::roomInstruments, instrument) - music::roomInstruments.begin();
        tap(room->icons().at(static_cast<std::size_t>(at)));
        wait(1500ms);  // for its name
        takeSounds();
    }
    const music::MusicKey& pad(std::size_t index) const { return room->layout().pads.at(index); }
    // Takes 70 ms in all, which counts towards the times that the tests wait for a fade.
    void touchPad(std::size_t index) {
        const Vec2 middle = pad(index).key->bounds().center();
        engine().input().fingerDown(1, middle);
        wait(50ms);
        engine().input().fingerUp(1, middle);
        wait(20ms);
    }
    Vec2 middleOfKey(std::size_t index) { return room->surface()->keys().at(index).key->bounds().center(); }
    bool sounding(int channel) { return engine().audio().isActive(channel); }

    // Not owned. It is good only while the scene lives, so a test that leaves the room sets it to
    // null or to the next room.
    ActivityMusicTime* room = nullptr;
};

TEST_F(MusicRoom, TheCreateSectionOpensTheRoomOnThePianoWithoutAWordSaid) {
    gotoScene(consts::NewPacksPageName, {.fromScene = consts::NewMenuScreenName, .section = "Create"});
    wait(1s);
    takeSounds();
    ASSERT_EQ(sceneName(), consts::NewPacksPageName);
    tapOn({.id = consts::MusicTimePackName});
    ASSERT_TRUE(waitUntil([&] {
        // Replaces the pointer that SetUp() stored, since that room was left for the menu page.
        room = dynamic_cast<ActivityMusicTime*>(engine().scenes().current());
        return room != nullptr;
    }));
    wait(1s);
    EXPECT_EQ(room->instrument(), "piano");
    // Choosing an instrument by its icon plays its name as a sound; opening the room on the piano
    // must not.
    EXPECT_THAT(takeSounds(), testing::Not(testing::Contains("piano")));
}

TEST_F(MusicRoom, EveryInstrumentSoundsEachOfItsKeysDrumsAndLoopsOnceWhenPlayed) {
    players::playMusicRoom(*this);
    std::vector<std::string> expected;
    // The seed need not match the app's: the draw decides only which saxophone tune is named, and
    // both names are made one before comparing.
    Random draws(1);
    for (const std::string_view instrument : music::roomInstruments) {
        expected.emplace_back("select2");  // the icon's own
        expected.emplace_back(instrument);
        // The expected order within an instrument is that of playing: icon, name, keys, drums if
        // it is the drum, then loop pads.
        for (const music::PartArt& key : music::keysOf(instrument)) expected.push_back(key.sound);
        if (instrument == "drum") {
            for (const music::KitDrum& drum : music::drumKit) expected.emplace_back(drum.id);
        }
        for (const music::PartArt& loop : music::loopPadsOf(instrument, draws)) expected.push_back(loop.sound);
    }
    std::vector<std::string> heard = takeSounds();
    // The saxophone's tune is drawn each time it is built.
    for (auto* sounds : {&heard, &expected}) std::ranges::replace(*sounds, "sax_tune2", "sax_tune1");
    EXPECT_THAT(heard, ElementsAreArray(expected));
    EXPECT_EQ(room->runningLoop(), std::nullopt);
}

TEST_F(MusicRoom, APadStartsReplacesAndStopsTheOneLoopWithAShortFade) {
    touchPad(0);
    ASSERT_EQ(room->runningLoop(), 0u);
    const int first = room->loopChannel();
    EXPECT_GE(first, Music::treasureStartChannel);
    EXPECT_TRUE(pad(0).onKey->visible());
    EXPECT_FALSE(pad(0).key->visible());
    wait(3s);
    EXPECT_TRUE(sounding(first)) << "a loop plays on";

    touchPad(1);
    EXPECT_EQ(room->runningLoop(), 1u);
    const int second = room->loopChannel();
    // The new loop needs a channel of its own, as the old one is still fading out when it starts.
    EXPECT_NE(second, first);
    EXPECT_FALSE(pad(0).onKey->visible());
    EXPECT_TRUE(pad(0).key->visible());
    // With the 70 ms of touchPad() the old loop has at most 170 ms from the new touch to fall
    // silent.
    wait(100ms);
    EXPECT_FALSE(sounding(first)) << "the replaced loop has faded out";
    EXPECT_TRUE(sounding(second));

    touchPad(1);
    EXPECT_EQ(room->runningLoop(), std::nullopt);
    EXPECT_FALSE(pad(1).onKey->visible());
    wait(100ms);
    EXPECT_FALSE(sounding(second));
    // Three touches but two sounds: the one that stops a loop plays nothing.
    EXPECT_THAT(takeSounds(), ElementsAre("piano_button1", "piano_button2"));
}

TEST_F(MusicRoom, ChoosingAnInstrumentAlsoTheSameOneStopsTheLoop) {
    // The order matters: the room opens on the piano, so the first round chooses the same
    // instrument again and the second a different one.
    for (const std::string_view instrument : {"piano", "guitar"}) {
        SCOPED_TRACE(instrument);
        touchPad(0);
        const int channel = room->loopChannel();
        choose(instrument);
        EXPECT_EQ(room->instrument(), instrument);
        EXPECT_EQ(room->runningLoop(), std::nullopt);
        EXPECT_FALSE(sounding(channel));
        EXPECT_FALSE(room->layout().pads.at(0).onKey->visible());
    }
}

TEST_F(MusicRoom, LeavingByTheHomeOrTheSongsButtonFadesTheLoop) {
    for (const char* button : {"song_button", "back"}) {  // the home button is the way back
        SCOPED_TRACE(button);
        if (!room) {
            ASSERT_NO_FATAL_FAILURE(enter());
        }
        touchPad(2);
        // Read before leaving, because the room cannot be asked once its scene is gone.
        const int channel = room->loopChannel();
        tapOn({.id = button});
        // Only compares the address, so it does not matter whether the old room still exists.
        ASSERT_TRUE(waitUntil([&] { return engine().scenes().current() != room; }, 3s));
        // Makes the next round enter the room again, and keeps the old pointer from being used.
        room = nullptr;
        wait(100ms);
        EXPECT_FALSE(sounding(channel));
    }
}

TEST_F(MusicRoom, ADrumTappedAgainWithinATenthOfASecondSoundsOnce) {
    choose("drum");
    const music::MusicKey& drum = room->layout().drums.at(4);
    tap(drum.key);
    EXPECT_TRUE(drum.onKey->visible());
    wait(30ms);
    // About 30 ms after the first tap, inside the tenth of a second, so it adds no second
    // "drum_red".
    tap(drum.key);
    EXPECT_THAT(takeSounds(), ElementsAre("drum_red"));
    // Brings the time since the first tap to about 130 ms: the drum is no longer lit and may sound
    // again.
    wait(100ms);
    EXPECT_FALSE(drum.onKey->visible());
    tap(drum.key);
    EXPECT_THAT(takeSounds(), ElementsAre("drum_red"));
}

TEST_F(MusicRoom, ASlideAcrossTheKeysSoundsEachOnceAsTheFingerComesOntoIt) {
    for (const std::string_view instrument : {"guitar", "saxophone", "xylophone", "piano"}) {
        SCOPED_TRACE(instrument);
        choose(instrument);
        Input& input = engine().input();
        const auto& keys = room->surface()->keys();
        input.fingerDown(1, middleOfKey(0));
        wait(50ms);  // held still
        std::vector<std::string> expected;
        for (std::size_t k = 0; k < keys.size(); ++k) {
            input.fingerMoved(1, middleOfKey(k));
            // A second move within the same key, which must not sound it again. For k = 0 the
            // finger has rested on the key since it came down, so both moves must add nothing
            // there.
            input.fingerMoved(1, middleOfKey(k) + Vec2{1, 1});
            wait(20ms);
            expected.push_back(keys[k].soundName);
        }
        input.fingerUp(1, middleOfKey(keys.size() - 1));
        EXPECT_THAT(takeSounds(), ElementsAreArray(expected));
        EXPECT_EQ(room->surface()->held(), std::nullopt);
    }
}

TEST_F(MusicRoom, TouchesThrowStarsAndOnlyInstrumentsWithSpeakersBlowNotes) {
    auto& effects = app().emitterEffects().Effects;
    for (const char* name : {"star1", "star2"}) {
        ASSERT_TRUE(effects.contains(name));
        EXPECT_EQ(effects.at(name).name, name);
    }
    EXPECT_NE(effects.at("star1").textureFileName, effects.at("star2").textureFileName);
    // Stars and notes each, from a press of a key or a tap on a drum.
    for (const auto& [instrument, notes] :
         {std::pair{"piano", 8}, {"guitar", 4}, {"saxophone", 4}, {"xylophone", 0}, {"drum", 0}}) {
        SCOPED_TRACE(instrument);
        choose(instrument);
        // Lets what earlier touches threw die away, so that the counts below start from the one
        // ambient emitter.
        wait(2100ms);
        ASSERT_THAT(room->emitters, testing::SizeIs(1)) << "the ambient stars alone";
        if (room->layout().drums.empty()) {
            engine().input().fingerDown(1, middleOfKey(0));
            engine().input().fingerUp(1, middleOfKey(0));
            wait(20ms);
        } else {
            tap(room->layout().drums.front().key);
        }
        // One ambient emitter, two of stars and the notes: 11 for the piano, 7 for the guitar, 3
        // for the drum. After 800 ms the two of stars are gone, which leaves 9, 5 and 1.
        EXPECT_EQ(room->emitters.size(), 1u + 2 + notes);
        wait(800ms);
        EXPECT_EQ(room->emitters.size(), 1u + notes) << "the stars go first";
    }
}

TEST_F(MusicRoom, ThePianosEqualiserRisesAndFallsAndAnotherNoteKeepsItUp) {
    const music::Equaliser& equaliser = *room->equaliser();
    // Counts the columns lit in one row, where row 0 is the lowest; a full row gives kColumns.
    const auto litBars = [&](int row) {
        int lit = 0;
        for (int column = 0; column < music::Equaliser::kColumns; ++column) lit += equaliser.isLit(column, row);
        return lit;
    };
    const auto press = [&] {
        engine().input().fingerDown(1, middleOfKey(2));
        engine().input().fingerUp(1, middleOfKey(2));
    };
    EXPECT_EQ(litBars(0), 0);
    press();
    wait(20ms);
    EXPECT_EQ(litBars(0), music::Equaliser::kColumns) << "every column lights its lowest bar at once";
    wait(400ms);
    for (int row = 0; row < music::Equaliser::kRows; ++row) EXPECT_EQ(litBars(row), 0) << row;

    press();
    wait(200ms);
    press();
    // Now 450 ms after the first press and 250 ms after the second. A single press was dark after
    // 420 ms, so bars still lit here are owed to the second press, which must outlast the first
    // one's switching off.
    wait(250ms);  // past the first switching off of the lowest bars
    EXPECT_EQ(litBars(0), music::Equaliser::kColumns);
    wait(200ms);
    EXPECT_EQ(litBars(0), 0);
    // A loop starting on the piano runs it too.
    touchPad(3);
    EXPECT_EQ(litBars(0), music::Equaliser::kColumns);
}

class MusicRoomWindows : public MusicRoom {
protected:
    // Left empty on purpose of order: options.size has to be set before the app opens the room, so
    // each test calls enter() itself.
    void SetUp() override {}

    /// Everything of the bar and of the instrument lies on the screen, and no icon covers one of the bar's buttons.
    void expectAllOnTheScreen() {
        const Bounds screen = app().state().visible();
        const auto buttons = {find({.id = "back"}), find({.id = "song_button"})};
        for (const Ref<UiButton>& icon : room->icons()) {
            EXPECT_TRUE(screen.contains(icon->bounds()));
            for (const Ref<>& button : buttons) EXPECT_FALSE(icon->bounds().overlaps(button->bounds())) << button->id();
        }
        // Asked of the room on each call, since a resize may have laid the parts out anew.
        const music::RoomLayout& layout = room->layout();
        const std::vector<music::MusicKey>& keys = room->surface()->keys();
        for (const auto* parts : {&keys, &layout.pads, &layout.drums}) {
            for (const music::MusicKey& part : *parts)
                EXPECT_TRUE(screen.contains(part.key->bounds())) << part.key->id();
        }
    }
};

TEST_F(MusicRoomWindows, InATallWindowEveryInstrumentAndTheBarFitTheScreenWithoutCoveringEachOther) {
    options.size = {800, 1000};
    ASSERT_NO_FATAL_FAILURE(enter());
    for (const std::string_view instrument : music::roomInstruments) {
        SCOPED_TRACE(instrument);
        choose(instrument);
        expectAllOnTheScreen();
    }
}

TEST_F(MusicRoomWindows, AWindowOfAnotherShapeIsLaidOutAfreshAndTheLoopPlaysOn) {
    options.size = {2520, 1080};
    ASSERT_NO_FATAL_FAILURE(enter());
    choose("guitar");
    touchPad(2);
    // Read once, before the resizes: the loop must stay on this very channel, as a restart on
    // another would be heard as a break.
    const int channel = room->loopChannel();
    for (const Size window : {Size{1024, 742}, Size{800, 1000}}) {
        SCOPED_TRACE(window.width);
        engine().resize(window);
        wait(100ms);
        EXPECT_EQ(room->instrument(), "guitar");
        expectAllOnTheScreen();
        EXPECT_EQ(room->runningLoop(), 2u);
        EXPECT_EQ(room->loopChannel(), channel);
        EXPECT_TRUE(sounding(channel));
        EXPECT_TRUE(pad(2).onKey->visible());
    }
    // A touch on the pad of the new layout stops the loop begun on the old one, which shows that
    // the two are still tied together.
    touchPad(2);
    wait(150ms);
    EXPECT_FALSE(sounding(channel));
}

}  // namespace
}  // namespace plimble
