/*
 * Checks the word spelling game at two levels: the spelling rules as plain functions, and the
 * whole activity played by simulated touch. The fixture picks pack, zone and level on the
 * character, starts the scene and waits until it takes input. The tests then spell words through
 * the shared player and read back the scene, the sounds and the character's progress. Progress
 * belongs to the character and not to the scene, so it can be checked after the scene has been
 * left and opened again.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "activities/words/spelling/ActivitySpellWords.h"
#include "activities/words/spelling/SpellRules.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/SceneNames.h"
#include "app/json/Json.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "engine/Random.h"
#include "engine/input/Input.h"
#include "engine/scenes/SceneManager.h"
#include "harness/AppTest.h"
#include "harness/players/WordsPlayer.h"

namespace plimble {
namespace {

using testing::Contains;
using testing::Not;

constexpr const char* kPack = consts::SpellWordsPackName;

TEST(SpellRules, EachZoneLeavesOutItsPartAndOffersNothingThatSoundsLikeIt) {
    // One word in one zone, with the tile that fits, the text left beside the gap, and the tiles
    // that must not be dealt because they could pass for the answer. In zone 4 "skunk" gives the
    // answer "sk" and shows "unk" after two spaces, and "sc" may not appear.
    struct Case {
        int zone;
        SpellEntry entry;
        std::string answer, shown;
        std::vector<std::string> never;
    };
    const std::vector<Case> cases{
        {1, {"bear", ""}, "b", "  ear", {"d", "p"}},
        {1, {"pig", ""}, "p", "  ig", {"b", "q"}},
        {2, {"cat", "t"}, "t", "ca", {}},
        {2, {"duck", "k"}, "k", "duc", {"c"}},
        {3, {"cat", "a"}, "a", "c        t", {}},
        {4, {"skunk", "sk"}, "sk", "  unk", {"sc"}},
        {4, {"scarf", "sc"}, "sc", "  arf", {"sk"}},
    };
    // One generator runs on through every case, so the hundred deals of a case differ by its
    // advancing state. The loop variable seed only counts the repeats.
    Random random(3, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.file);
        EXPECT_EQ(spelling::answerOf(c.zone, c.entry), c.answer);
        EXPECT_EQ(spelling::shownWord(c.zone, c.entry.file), c.shown);
        for (int seed = 0; seed < 100; ++seed) {
            const std::vector<std::string> tiles = spelling::dealTiles(random, c.zone, c.answer);
            // Stops the test on a wrong count before the tiles are looked at: vowels come four at
            // a time, the other zones deal five.
            ASSERT_EQ(tiles.size(), c.zone == 3 ? 4u : 5u);
            EXPECT_EQ(std::ranges::count(tiles, c.answer), 1);
            // A set drops duplicates, so equal sizes mean that no two tiles are alike.
            EXPECT_EQ(std::set<std::string>(tiles.begin(), tiles.end()).size(), tiles.size());
            for (const std::string& partner : c.never) EXPECT_THAT(tiles, Not(Contains(partner)));
            if (c.zone == 3) {
                for (const std::string& tile : tiles) EXPECT_THAT(std::string("aeiou"), testing::HasSubstr(tile));
            }
        }
    }
    // A blend outside the table still gets its own tile.
    EXPECT_THAT(spelling::dealTiles(random, 4, "qu"), Contains("qu"));
    // A single letter gets a suffix for its sound, while a blend is its own key.
    EXPECT_EQ(spelling::soundKey(1, "b"), "b_sound");
    EXPECT_EQ(spelling::soundKey(4, "st"), "st");
}

TEST(SpellRules, TheHintComesEveryFourteenSecondsButNotSoonAfterADealOrASnap) {
    // A hint needs a second that is a multiple of 14, other than 0, and a clock at least 7 seconds
    // back. At second 14 a clock of 8 is 6 seconds old and blocks the hint, while a clock of 7 is
    // just old enough.
    for (const auto& [second, clock, due] : std::vector<std::tuple<int, int, bool>>{{0, 0, false},
                                                                                    {14, 0, true},
                                                                                    {13, 0, false},
                                                                                    {28, 14, true},
                                                                                    {28, 23, false},
                                                                                    {42, 23, true},
                                                                                    {14, 8, false},
                                                                                    {14, 7, true}}) {
        EXPECT_EQ(spelling::hintDue(second, clock), due) << second << " after " << clock;
    }
    // Words of up to five letters keep the tiles where they are. The lift then grows unevenly, 1,
    // 3 and 4, and stays at 4 from eight letters to twelve.
    for (const auto& [letters, lift] :
         std::vector<std::pair<std::size_t, double>>{{1, 0}, {5, 0}, {6, 1}, {7, 3}, {8, 4}, {12, 4}}) {
        EXPECT_EQ(spelling::tileLift(letters), lift) << letters;
    }
}

class SpellWords : public AppTest {
protected:
    // Null whenever another kind of scene is current, which is what the waits in open and leave
    // rely on.
    ActivitySpellWords* game() { return dynamic_cast<ActivitySpellWords*>(engine().scenes().current()); }
    // Makes the spelling pack current as a side effect, since the pack file is read through the
    // current pack. Zones count from 1 and the levels array from 0, hence the subtraction.
    int wordsIn(int zone) {
        app().packManager().SetCurrentPackName(kPack);
        return static_cast<int>(
            app().packManager().readPackFile()["levels"].items()[static_cast<std::size_t>(zone - 1)].items().size());
    }
    /// As the zone page and the level page would: the zone, then the level within it.
    void open(int zone, int level) {
        // Kept so that a spelling scene still showing from before is not taken for the new one.
        const Scene* before = engine().scenes().current();
        driver().download(kPack);
        // A fatal failure here returns from this helper only, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well. The pack must be current before its data is
        // dereferenced below.
        ASSERT_TRUE(app().packManager().SetCurrentPackName(kPack));
        Character& child = app().character();
        child.SetActivity(kPack, app().packManager().GetCurrentPackData()->pack_type, app().state().currentGameType);
        child.SetZone(Zone::subPack(zone));
        child.SetLevel(level);
        ASSERT_TRUE(app().navigation().StartGame(app().navigation().getMainScreenName()));
        driver().step();
        ASSERT_TRUE(waitUntil([&] { return game() && game() != before && game()->active(); }, 10s))
            << "is in " << sceneName();
    }
    void leave() {
        pressBack();
        ASSERT_TRUE(waitUntil([&] { return !game(); }, 5s));
    }
    bool completed(int word) { return app().character().IsCompletedItem(word, kPack); }
    // Gives 0 when the level ID holds no number, which matches no word because words count from 1.
    int current() { return static_cast<int>(app().character().GetLevelID().number().value_or(0)); }
};

TEST_F(SpellWords, EachZoneIsSpeltByTouchWordAfterWordAndComesRoundFromItsLast) {
    for (int zone = 1; zone <= 4; ++zone) {
        SCOPED_TRACE(testing::Message() << "zone " << zone);
        const int last = wordsIn(zone);
        // Starting at the last word lets a single spelling reach the wrap to word 1 in every zone.
        ASSERT_NO_FATAL_FAILURE(open(zone, last));
        // The same scene deals word after word, so this reference serves for both words. It must
        // not be used after leave.
        ActivitySpellWords& spelling = *game();
        EXPECT_EQ(spelling.zone(), zone);
        EXPECT_EQ(spelling.wordIndex(), last);
        EXPECT_EQ(spelling.tiles().size(), zone == 3 ? 4u : 5u);
        EXPECT_TRUE(find({.id = "title"}));
        // Throws away the sounds of the opening, so the snap found below comes from the spelling.
        takeSounds();
        ASSERT_NO_FATAL_FAILURE(players::spellWord(*this));
        EXPECT_TRUE(completed(last));
        EXPECT_EQ(spelling.wordIndex(), 1) << "after the last word the first";
        EXPECT_EQ(current(), 1);
        EXPECT_THAT(takeSounds(), Contains("partSnap"));
        // A tap on a wrong tile is a miss: the word is spelt without praise.
        ASSERT_NO_FATAL_FAILURE(players::spellWord(*this, 1));
        EXPECT_TRUE(completed(1));
        EXPECT_EQ(current(), 2);
        ASSERT_NO_FATAL_FAILURE(leave());
    }
}

TEST_F(SpellWords, LeavingJustAfterASnapMarksNothingAndTheWordIsThereOnTheNextVisit) {
    ASSERT_NO_FATAL_FAILURE(open(1, 4));
    ActivitySpellWords& spelling = *game();
    for (const SpellTile& tile : spelling.tiles()) {
        if (tile.part == spelling.answer()) drag(tile.group, spelling.gap()->toScreen(), 200ms);
    }
    // The scene stops being active once the tile has snapped in, and the test leaves in that gap,
    // before the word is marked.
    ASSERT_TRUE(waitUntil([&] { return !spelling.active(); }, 2s)) << "the tile does not fill the gap";
    ASSERT_NO_FATAL_FAILURE(leave());
    // Gives anything still pending from the snap time to run, so a late completion would show up.
    wait(3s);
    EXPECT_FALSE(completed(4));
    ASSERT_NO_FATAL_FAILURE(open(1, 4));
    wait(2s);
    // Asks for the scene again, because the earlier reference belongs to the visit that has ended.
    EXPECT_EQ(game()->wordIndex(), 4);
    EXPECT_TRUE(game()->active()) << "the word waits to be spelt";
    EXPECT_FALSE(completed(4));
}

TEST_F(SpellWords, EveryFifthWordIsCelebratedCountingAcrossVisits) {
    ASSERT_NO_FATAL_FAILURE(open(1, 1));
    for (int word = 0; word < 3; ++word) ASSERT_NO_FATAL_FAILURE(players::spellWord(*this));
    ASSERT_NO_FATAL_FAILURE(leave());
    // Three words are done, so this visit begins at word 4. A count that restarted with the visit
    // would make the fifth word only its second, and no cheer would follow.
    ASSERT_NO_FATAL_FAILURE(open(1, current()));
    takeSounds();
    ASSERT_NO_FATAL_FAILURE(players::spellWord(*this));
    // Taking the sounds here also empties the record, so the cheer below can only belong to the
    // fifth word.
    EXPECT_THAT(takeSounds(), Not(Contains("cheer")));
    ASSERT_NO_FATAL_FAILURE(players::spellWord(*this));
    EXPECT_THAT(takeSounds(), Contains("cheer")) << "the fifth word";
    EXPECT_EQ(current(), 6);
}

}  // namespace
}  // namespace plimble
