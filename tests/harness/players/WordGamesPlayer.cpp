#include "harness/players/WordGamesPlayer.h"

#include "activities/words/oddword/ActivityFindOddWord.h"
#include "engine/scenes/SceneManager.h"

namespace plimble::players {
namespace {

template <class Game>
Game* current(AppTest& test) {
    return dynamic_cast<Game*>(test.engine().scenes().current());
}

}  // namespace

void dragOddOneOut(AppTest& test) {
    auto* game = current<ActivityFindOddWord>(test);
    ASSERT_TRUE(game) << "is in " << test.sceneName();
    const int question = game->questionNumber();
    Ref<WordTile> odd;
    ASSERT_TRUE(test.waitUntil(
        [&] {
            for (const Ref<WordTile>& tile : game->tiles()) {
                if (tile->id() == "oddTile" && tile->alpha() == 1 && tile->position() == Vec2{tile->origX, tile->origY})
                    odd = tile;
            }
            return static_cast<bool>(odd);
        },
        5s))
        << "no odd picture stands at home";
    test.drag(odd, game->placeholder()->toScreen(), 300ms);
    test.driver().step();
    EXPECT_EQ(odd->state, "matched");
    ASSERT_TRUE(test.waitUntil(
        [&] {
            game = current<ActivityFindOddWord>(test);
            return game && game->questionNumber() != question && !game->tiles().empty() &&
                   game->tiles().front()->alpha() == 1;
        },
        10s))
        << "no question follows question " << question;
}

}  // namespace plimble::players
