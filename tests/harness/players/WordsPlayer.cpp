/*
 * Plays picture sorting and word spelling by drags and taps, taking the right answer from the game
 * objects. Sorting goes picture by picture: reach scrolls it towards the middle, any wrong drops
 * come first, then the drop on its bin. moreSorts needs the summary button that sortSet waits for
 * at its end. Spelling handles one word a call.
 */
#include "harness/players/WordsPlayer.h"

#include <cmath>

#include "activities/words/sorting/ActivitySortWords.h"
#include "activities/words/spelling/ActivitySpellWords.h"
#include "app/AppState.h"
#include "engine/scenes/SceneManager.h"

namespace plimble::players {
namespace {

ActivitySortWords* sorter(AppTest& test) { return dynamic_cast<ActivitySortWords*>(test.engine().scenes().current()); }
ActivitySpellWords* speller(AppTest& test) {
    return dynamic_cast<ActivitySpellWords*>(test.engine().scenes().current());
}

/// Slowly enough to be no fling, from a place high on the screen where no picture lies.
void scrollBy(AppTest& test, double dx) {
    const AppState& state = test.app().state();
    // Half the distance lies on each side of the centre, so a scroll of 200 runs from 100 left of
    // it to 100 right.
    const Vec2 from{state.center.x - dx / 2, state.sceneOriginY + 30};
    test.driver().drag(from, from + Vec2{dx, 0}, 700ms);
    test.wait(400ms);
}

}  // namespace

void reach(AppTest& test, const Ref<>& picture) {
    const AppState& state = test.app().state();
    // Returns without a failure after six tries, or once the picture is gone.
    for (int tries = 0; tries < 6 && picture; ++tries) {
        const double x = picture->toScreen().x;
        const double third = state.screenFullW / 3;
        if (x > state.sceneOriginX + third && x < state.maxContentFullX - third) return;
        // The limit is half the screen width: at width 1200, with the centre at 600 and the
        // picture at 1300, -700 is cut to -600.
        scrollBy(test, std::clamp(state.center.x - x, -third * 1.5, third * 1.5));
    }
}

void sortSet(AppTest& test, int mistakes) {
    ActivitySortWords* game = sorter(test);
    ASSERT_TRUE(game) << "no sorting in " << test.sceneName();
    ASSERT_TRUE(test.waitUntil([&] { return game->sorting(); }, 5s));
    const int before = game->setsEnded();
    for (std::size_t i = 0; i < game->pictures().size(); ++i) {
        const DealtPicture& picture = game->pictures()[i];
        if (picture.matched) continue;
        const Ref<WordTile> tile = picture.tile;
        const SortBin* home = nullptr;
        for (const SortBin& bin : game->bins()) {
            if (bin.letter == picture.beginningletter) home = &bin;
        }
        ASSERT_TRUE(home) << tile->name << " has no bin";
        for (int mistake = 0; mistake < mistakes; ++mistake) {
            reach(test, tile);
            // Up and aside, away from every bin and far from home.
            const AppState& state = test.app().state();
            const Vec2 at = tile->toScreen();
            // With the centre at 512, a tile at 700, 500 is dropped at 450, 350; the lower bound
            // keeps the drop at least 40 below the scene's top.
            const Vec2 wrong{at.x + (at.x > state.center.x ? -250 : 250),
                             std::max(at.y - 150, state.sceneOriginY + 40)};
            test.drag(tile, wrong, 400ms);
            test.wait(900ms);
            ASSERT_FALSE(game->pictures()[i].matched) << tile->name << " went into the wrong bin";
        }
        reach(test, tile);
        test.drag(tile, home->center, 400ms);
        // The list may be empty once the last picture is taken, so that is tested before indexing.
        ASSERT_TRUE(test.waitUntil([&] { return game->pictures().empty() || game->pictures()[i].matched; }, 2s))
            << tile->name << " is not taken by its bin " << home->letter;
        test.wait(100ms);
    }
    ASSERT_TRUE(test.waitUntil([&] { return game->setsEnded() > before && test.find({.id = "moreSorts"}); }, 5s))
        << "the set does not end";
}

void moreSorts(AppTest& test) {
    ActivitySortWords* game = sorter(test);
    ASSERT_TRUE(game);
    // The bins drive off first, out of the button's way.
    test.wait(2500ms);
    test.tapOn({.id = "moreSorts"});
    ASSERT_TRUE(test.waitUntil([&] { return game->sorting(); }, 3s)) << "no next set";
}

void spellWord(AppTest& test, int mistakes) {
    ActivitySpellWords* game = speller(test);
    ASSERT_TRUE(game) << "no spelling in " << test.sceneName();
    ASSERT_TRUE(test.waitUntil([&] { return game->active(); }, 5s)) << "no tiles";
    const int index = game->wordIndex();
    // Copied, because the game moves on to another word while this one is still needed for the
    // messages.
    const std::string answer = game->answer();
    for (int mistake = 0; mistake < mistakes; ++mistake) {
        // One tap per mistake, on the first tile that is not the answer; the same tile may be
        // tapped again.
        for (const SpellTile& tile : game->tiles()) {
            if (tile.part == answer) continue;
            test.tap(tile.group);
            test.wait(800ms);
            break;
        }
    }
    Ref<> right;
    for (const SpellTile& tile : game->tiles()) {
        if (tile.part == answer) right = tile.group;
    }
    ASSERT_TRUE(right) << "no tile says " << answer;
    test.drag(right, game->gap()->toScreen(), 400ms);
    test.driver().step();
    // The change of index is waited for first, since active() may still hold for the word just
    // finished.
    ASSERT_TRUE(test.waitUntil([&] { return game->wordIndex() != index; }, 8s) &&
                test.waitUntil([&] { return game->active(); }, 8s))
        << "\"" << answer << "\" does not complete " << game->word().file;
}

}  // namespace plimble::players
