/*
 * Tests the odd-word game, from the rules that draw a question to play by dragging, and the page
 * where a word pack's zones are chosen. The rule tests call the drawing and hint functions with
 * seeded random numbers and small word lists. The game tests enter a zone through the selection
 * page, then move pictures by finger and read tile state, scale and the sounds played. Sounds are
 * taken before an action whose own sounds matter, so that earlier ones do not mix in. The last
 * tests check what the selection page and its levels view show against the pack file itself.
 */
#include <string>
#include <vector>

#include "activities/words/lib/WordsPackSelectPage.h"
#include "activities/words/oddword/ActivityFindOddWord.h"
#include "activities/words/oddword/OddWordRules.h"
#include "app/AppState.h"
#include "app/consts/SceneNames.h"
#include "app/json/Fields.h"
#include "app/json/Json.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "engine/Random.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/scenes/SceneManager.h"
#include "harness/AppTest.h"
#include "harness/players/WordGamesPlayer.h"

namespace plimble {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Flattens sound groups into one list, giving each word its group's sound as its sort: {"k",
// {"kite", "key"}} becomes kite with k and key with k.
std::vector<OddItem> itemsOf(const std::vector<std::pair<std::string, std::vector<std::string>>>& sounds) {
    std::vector<OddItem> items;
    for (const auto& [sound, words] : sounds) {
        for (const std::string& word : words) items.push_back({word, sound});
    }
    return items;
}

// Draws with 300 seeds per zone, since a wrong odd word would turn up only in some draws. The
// groups are chosen to tempt it: c, k and q in zone 1, and sc and sk in zone 4, differ in spelling
// but not in sound.
TEST(OddWordRules, ThreeWordsShareTheSoundAndTheOddOneIsNeverHeardAlike) {
    // c, k and q open alike, as sc and sk do: "king" is no odd one beside "cat", "cow" and "car".
    const std::vector<std::pair<int, std::vector<OddItem>>> zones{{1, itemsOf({{"c", {"cat", "cow", "car"}},
                                                                               {"k", {"kite", "key", "king"}},
                                                                               {"q", {"queen", "quiet", "quilt"}},
                                                                               {"b", {"bus", "bear", "banana"}}})},
                                                                  {4, itemsOf({{"sc", {"scarf", "scooter", "school"}},
                                                                               {"sk", {"skate", "skunk", "skirt"}},
                                                                               {"st", {"star", "stool", "stairs"}}})}};
    for (const auto& [zone, fixture] : zones) {
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            Random random(seed, true);
            // A new copy for each seed, so a change made to the list by one draw cannot reach the
            // next.
            std::vector<OddItem> items = fixture;
            const OddQuestion question = oddWord::drawQuestion(random, items, zone);
            const bool known =
                std::ranges::any_of(fixture, [&](const OddItem& item) { return item.sort == question.sound; });
            if (!known) continue;  // a sound of the zone that the fixture has no words for
            ASSERT_EQ(question.same.size(), oddWord::kSameWords) << seed;
            // The matching words must carry exactly the question's sort, which is stricter than
            // sounding alike: a "k" word does not count as a match for "c".
            for (const OddItem& item : question.same) EXPECT_EQ(item.sort, question.sound);
            ASSERT_TRUE(question.odd) << seed;
            EXPECT_FALSE(oddWord::soundsAlike(question.odd->sort, question.sound))
                << question.odd->file << " against " << question.sound;
        }
    }
    EXPECT_TRUE(oddWord::soundsAlike("k", "q"));
    // A shared first letter is not enough to sound alike, so a word in "s" may stand as the odd
    // one against "sc".
    EXPECT_FALSE(oddWord::soundsAlike("s", "sc"));
}

// "a" has a single word, so such a question offers one match instead of three, and its odd word
// has to come from "e", the other group in the list.
TEST(OddWordRules, ASoundWithFewerThanThreeWordsGivesWhatItHasAndTheHintNamesTheSound) {
    std::vector<OddItem> items = itemsOf({{"a", {"ant"}}, {"e", {"egg", "elf", "elbow", "bed"}}});
    Random random(3, true);
    for (int i = 0; i < 50; ++i) {
        const OddQuestion question = oddWord::drawQuestion(random, items, 3);
        // The sound is drawn at random, hence fifty draws and a check on those that gave "a".
        if (question.sound == "a") {
            EXPECT_EQ(question.same.size(), 1u);
            EXPECT_EQ(question.odd->sort, "e");
        }
    }
    // A hint is three clips in playing order with the sound's own clip in the middle. Zones 1 and
    // 4 share the wording about how words start, zone 2 speaks of the end and zone 3 of the
    // middle.
    EXPECT_THAT(oddWord::hintOf(1, "b"), ElementsAre("threewordsstart.mp3", "sounds/b.mp3", "onedoesnot.mp3"));
    EXPECT_THAT(oddWord::hintOf(2, "t"), ElementsAre("threewordshave.mp3", "sounds/t.mp3", "soundatend.mp3"));
    EXPECT_THAT(oddWord::hintOf(3, "o"), ElementsAre("threewordshave.mp3", "sounds/o.mp3", "soundinmiddle.mp3"));
    EXPECT_THAT(oddWord::hintOf(4, "st"), ElementsAre("threewordsstart.mp3", "sounds/st.mp3", "onedoesnot.mp3"));
}

class FindOddWord : public AppTest {
protected:
    /// From the word packs' zone page, as a child opens it.
    void openZone(int zone) {
        // The pack has to be current before the selection page opens, because that page shows the
        // zones of the current pack.
        app().packManager().SetCurrentPackName(consts::FindOddWordPackName);
        gotoScene(consts::wordsPackSelectScreenName);
        wait(500ms);
        tapOn({.id = "pack" + std::to_string(zone)});
        ASSERT_TRUE(waitUntil([&] { return game() && !game()->tiles().empty(); }, 10s)) << "is in " << sceneName();
        wait(500ms);
    }
    ActivityFindOddWord* game() { return dynamic_cast<ActivityFindOddWord*>(engine().scenes().current()); }
    // Returns the first tile with that id, or an empty reference if there is none.
    Ref<WordTile> tile(std::string_view id) {
        for (const Ref<WordTile>& each : game()->tiles()) {
            if (each->id() == id) return each;
        }
        return {};
    }
    Vec2 middle() { return game()->placeholder()->position(); }
};

TEST_F(FindOddWord, EveryZoneIsPlayedByTouchesSetAfterSetWithTheMascotsReward) {
    for (int zone = 1; zone <= oddWord::kZones; ++zone) {
        SCOPED_TRACE(zone);
        ASSERT_NO_FATAL_FAILURE(openZone(zone));
        EXPECT_EQ(game()->zone(), zone);
        EXPECT_EQ(game()->questionNumber(), 1);
        takeSounds();
        for (int question = 1; question <= ActivityFindOddWord::kSetSize; ++question) {
            // A copy, because solving the question by dragging makes the game move on to another
            // one.
            const OddQuestion asked = game()->question();
            ASSERT_TRUE(asked.odd);
            EXPECT_EQ(game()->tiles().size(), asked.same.size() + 1);
            EXPECT_EQ(asked.same.size(), oddWord::kSameWords);
            ASSERT_NO_FATAL_FAILURE(players::dragOddOneOut(*this));
        }
        const std::vector<std::string> heard = takeSounds();
        EXPECT_THAT(heard, Contains("fireworks"));
        EXPECT_THAT(heard, Contains("cheer"));
        // Solving kSetSize questions brings the number back to 1, and one more solved question
        // takes it to 2, so the new set is shown to be playable and not merely displayed.
        EXPECT_EQ(game()->questionNumber(), 1) << "a new set begins";
        ASSERT_NO_FATAL_FAILURE(players::dragOddOneOut(*this));
        EXPECT_EQ(game()->questionNumber(), 2);
        tapOn({.id = "back"});
        ASSERT_TRUE(waitUntil([&] { return sceneName() == consts::wordsPackSelectScreenName; }, 5s)) << sceneName();
    }
}

TEST_F(FindOddWord, APictureGrowsNearThePlaceAndOnlyTheOddOneDroppedWithin120Stays) {
    ASSERT_NO_FATAL_FAILURE(openZone(1));
    Input& input = engine().input();
    const Ref<WordTile> same = tile("sameTile");
    const Vec2 home{same->origX, same->origY};
    input.fingerDown(1, home);
    // Held at 300 from the middle the picture keeps its size, at 200 it is 1.12 times as large and
    // at 50 it is 1.24. A step follows each move so that the new scale is in place when it is
    // read.
    for (const auto& [distance, scale] : std::vector<std::pair<double, double>>{{300, 1}, {200, 1.12}, {50, 1.24}}) {
        input.fingerMoved(1, middle() + Vec2{distance, 0});
        driver().step();
        EXPECT_NEAR(same->xScale(), scale, 1e-9) << distance;
    }
    // Let go at 50, well within reach of the place, so the picture goes home because it is the
    // wrong one and not because it was dropped too far away.
    input.fingerUp(1, middle() + Vec2{50, 0});
    wait(600ms);
    EXPECT_EQ(same->position(), home) << "a wrong picture goes home";
    EXPECT_EQ(same->xScale(), 1);

    const Ref<WordTile> odd = tile("oddTile");
    // The limit is strict: 120 misses and 119 matches. The miss has to come first, since it sends
    // the tile home and leaves it free to be dragged again, while a match keeps it in the middle.
    for (const double distance : {120.0, 119.0}) {
        const Vec2 oddHome{odd->origX, odd->origY};
        input.fingerDown(1, oddHome);
        input.fingerMoved(1, middle() + Vec2{0, distance});
        driver().step();
        input.fingerUp(1, middle() + Vec2{0, distance});
        driver().step();
        driver().step();
        if (distance == 120) {
            EXPECT_NE(odd->state, "matched");
            wait(600ms);
            EXPECT_EQ(odd->position(), oddHome);
        } else {
            EXPECT_EQ(odd->state, "matched");
            EXPECT_EQ(odd->position(), middle());
        }
    }
}

// Counted from the first tap, the second comes at about 1000 ms, inside the 3600 ms rest, and must
// add nothing. The waits of 1000, 2500 and 200 ms then add up to 3700, just past the rest, so the
// third tap is answered.
TEST_F(FindOddWord, TheHintSaysTheSharedSoundAndRestsForItsBounceAndThreeSeconds) {
    ASSERT_NO_FATAL_FAILURE(openZone(1));
    wait(3000ms);  // past the instruction
    const std::string sound = game()->question().sound;
    takeSounds();
    tap(game()->questionMark()->toScreen());
    wait(1000ms);
    tap(game()->placeholder()->toScreen() + Vec2{60, 60});  // within 3600 ms of the first
    wait(2500ms);
    // The exact list shows that the second tap neither repeated the hint nor cut it short.
    EXPECT_THAT(takeSounds(), ElementsAre("threewordsstart", sound, "onedoesnot"));
    wait(200ms);
    tap(game()->questionMark()->toScreen());
    wait(1000ms);
    EXPECT_THAT(takeSounds(), Contains("threewordsstart"));
}

TEST_F(FindOddWord, DraggingCutsTheInstructionOffAndLeavingStopsIt) {
    ASSERT_NO_FATAL_FAILURE(openZone(2));
    EXPECT_TRUE(game()->instructionPlaying());
    const Ref<WordTile> same = tile("sameTile");
    // Forty units sideways are enough; the picture need not come near the place for the
    // instruction to stop.
    driver().drag(Vec2{same->origX, same->origY}, Vec2{same->origX + 40, same->origY}, 100ms);
    EXPECT_FALSE(game()->instructionPlaying());

    ASSERT_NO_FATAL_FAILURE(openZone(3));
    EXPECT_TRUE(game()->instructionPlaying());
    tapOn({.id = "back"});
    wait(650ms);  // the button's bounce
    // Channels are numbered from 1 up to and including kChannelCount. One with nothing on it gives
    // an empty sound, which is tested before its path is read.
    for (int channel = 1; channel <= Audio::kChannelCount; ++channel) {
        const Sound sound = engine().audio().soundOn(channel);
        EXPECT_FALSE(sound && sound->absolutePath.find("oddball-") != std::string::npos) << "still heard";
    }
    ASSERT_TRUE(waitUntil([&] { return sceneName() == consts::wordsPackSelectScreenName; }, 5s)) << sceneName();
}

class WordsPackPage : public AppTest {};

TEST_F(WordsPackPage, EveryZoneShowsItsNameAndButForOddOneOutHowManyOfItsLevelsAreDone) {
    for (const char* pack : {consts::SpellWordsPackName, consts::FindOddWordPackName}) {
        SCOPED_TRACE(pack);
        app().packManager().SetCurrentPackName(pack);
        gotoScene(consts::wordsPackSelectScreenName);
        wait(500ms);
        const std::vector<Json> zones = app().packManager().readPackFile()["levels"].items();
        ASSERT_EQ(zones.size(), 4u);
        for (int zone = 1; zone <= 4; ++zone) {
            EXPECT_TRUE(find({.id = "pack" + std::to_string(zone)})) << zone;
            // Zones count from 1 and the list from 0, hence the subtraction. With nothing played
            // yet, a zone of twelve levels would read "0/12".
            const std::string count = "0/" + std::to_string(zones[static_cast<std::size_t>(zone - 1)].items().size());
            // Building a std::string makes this compare the text of the names; two plain char
            // pointers would be compared by address. The count must be absent for the odd-word
            // pack and present for the other.
            EXPECT_EQ(static_cast<bool>(find({.text = count})), pack != std::string{consts::FindOddWordPackName})
                << count;
        }
        EXPECT_TRUE(find({.text = "Blends"}));
    }
    tapOn({.id = "back"});
    ASSERT_TRUE(waitUntil([&] { return sceneName() != consts::wordsPackSelectScreenName; }, 3s));
}

TEST_F(WordsPackPage, TheLevelsViewShowsEachLevelOfTheCurrentZoneWithItsLettersOrPicture) {
    for (const char* pack : {consts::SortWordsPackName, consts::SpellWordsPackName, consts::WriteWordsPackName}) {
        SCOPED_TRACE(pack);
        app().packManager().SetCurrentPackName(pack);
        app().character().SetZone(Zone::subPack(2));
        // Index 1 is the second zone, matching the one set on the character just above.
        const std::vector<Json> zone = app().packManager().readPackFile()["levels"].items().at(1).items();
        TrackedScene& scene = blankScene();
        wordsLevelSelectView::create(app(), {.parent = scene.view(), .center = app().state().center});
        wait(1500ms);
        // Finding the last level once and no level after it fixes the end of the list at the
        // zone's own size.
        EXPECT_EQ(findAll({.id = "level" + std::to_string(zone.size())}).size(), 1u);
        EXPECT_FALSE(find({.id = "level" + std::to_string(zone.size() + 1)}));
        if (pack == std::string{consts::SortWordsPackName}) {
            std::string letters;
            // A space follows each letter, the last included, so the text looked for ends in a
            // space: letters b and c give "b c ".
            for (const Json& category : zone.front().items()) letters += decoded<std::string>(category["letter"]) + " ";
            EXPECT_TRUE(find({.text = letters})) << letters;
        }
    }
}

}  // namespace
}  // namespace plimble
