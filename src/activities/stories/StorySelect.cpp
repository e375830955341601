/*
 * Builds the page straight into the parent group from the pack's story record: a floating title,
 * two buttons with a spark by one of them, and the author's name. Both buttons run the same
 * callback, which stores the reading mode in the app state, shows a loading sign and then hands
 * the choice to `params.choose`. A flag shared between them lets only the first tap through.
 */
#include "activities/stories/StorySelect.h"

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Colors.h"
#include "app/consts/Numbers.h"
#include "app/documents/StoryRecord.h"
#include "app/json/Fields.h"
#include "app/packs/PackManager.h"
#include "engine/motion/Sequence.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Buttons.h"
#include "toolkit/Furniture.h"
#include "toolkit/Loading.h"
#include "toolkit/Texts.h"
#include "toolkit/animation/Transitions.h"

namespace plimble {
namespace {

constexpr double kTop = 130;  ///< Below the top of the safe area.
constexpr double kFloat = 10;
constexpr Millis kFloatTime = 3000ms;
constexpr Vec2 kButtonOffset{100, 200};
constexpr double kButtonScale = 0.6;
constexpr Vec2 kSparkOffset{-24, -0.34};  ///< Across in units, and up by a share of the button's height.
constexpr double kSparkScale = 0.5;
constexpr Millis kSparkWait = 5000ms;
constexpr Millis kSparkTime = 1400ms;
constexpr double kSparkAlpha = 0.8;
constexpr double kSparkTurn = 30;
constexpr double kAuthorFromFoot = 40;
constexpr double kLoadingBelow = 320;
constexpr Millis kLoadingShown = 1400ms;

// Expects the spark small, unturned and invisible, as its caller leaves it; each round ends in
// that state, so the repeat shows no jump. A round lasts 5000 + 1400 + 1400 = 7800 ms.
void sparkle(const Ref<Image>& spark) {
    spark->sequence()
        .wait(kSparkWait)
        .tween(spark, {.scale = 1, .rotation = kSparkTurn, .alpha = kSparkAlpha, .time = kSparkTime})
        .tween(spark, {.scale = kSparkScale, .rotation = 0, .alpha = 0, .time = kSparkTime})
        .repeat();
}

}  // namespace

Ref<Group> StoryItemSelectView::create(App& app, const LevelViewParams& params) {
    const AppState& state = app.state();
    const Ref<Group>& parent = params.parent;
    const StoryRecord story = decoded<StoryRecord>(app.packManager().readPackFile());
    const double cx = state.center.x, y0 = state.sceneY + kTop;

    if (story.title_image) {
        if (const auto title = app.assetLoader().NewImage(parent, *story.title_image)) {
            title->setPosition({cx, y0});
            // The moves are relative, so the rise of 10 and the fall of 10 must match, or the
            // title would drift a little further with each repeat.
            title->sequence()
                .tween(title, {.dy = -kFloat, .time = kFloatTime})
                .wait(1ms)
                .tween(title, {.dy = kFloat, .time = kFloatTime})
                .wait(1ms)
                .repeat();
        }
    } else {
        const TextWithBG title =
            utils::createTextWithBG(app, parent, story.pack_display_name, consts::headerFontSize, {cx, y0}, false);
        if (title.text) title.text->setColor(consts::getDarkerBlueColor());
    }

    // Shared, because each button holds its own copy of `choose`, and a plain captured bool would
    // be a separate flag in each. It is never reset, so the page takes one choice.
    const auto chosen = std::make_shared<bool>(false);
    const auto choose = [&app, params, chosen, parent](bool readToMe) {
        if (std::exchange(*chosen, true)) return;
        // Set before `params.choose` runs: both buttons pass it the same id, so the mode travels
        // only through the state.
        app.state().readToMe = readToMe;
        const auto loading = utils::showLoading(
            app, parent, {.centred = true, .yOffset = kLoadingBelow, .size = consts::messageTitleFontSize});
        if (loading) loading->after(kLoadingShown, [loading] { loading->remove(); });
        params.choose(app, {.id = 1});
    };
    Ref<UiButton> toMe;
    // The first pass puts "readittome" at cx - 100 and keeps it in `toMe`, which the spark below
    // is placed by; the second puts the other at cx + 100.
    for (const bool readToMe : {true, false}) {
        const auto button = ui::newImageButton(app, parent, readToMe ? "readittome" : "readitmyself",
                                               [choose, readToMe] { choose(readToMe); },
                                               {.scale = kButtonScale, .id = readToMe ? "readittome" : "readitmyself"});
        button->setPosition({cx + (readToMe ? -kButtonOffset.x : kButtonOffset.x), y0 + kButtonOffset.y});
        utils::scaleButton(*button, button);
        if (readToMe) toMe = button;
    }
    if (const auto spark = app.assetLoader().NewImage(parent, "spark1", {.scale = 1})) {
        spark->setPosition(toMe->position() + Vec2{kSparkOffset.x, kSparkOffset.y * toMe->height()});
        spark->setScale(kSparkScale);
        spark->setAlpha(0);
        sparkle(spark);
    }
    if (!story.author.empty()) {
        ui::newText(app, parent, story.author,
                    {.size = consts::messageTitleFontSize - 4, .color = consts::headerColor, .maxWidth = state.screenW})
            ->setPosition({cx, state.maxContentFullY - kAuthorFromFoot});
    }
    return parent->add();
}

LevelSelectView storyItemSelectView() {
    return {[](App& app, const LevelViewParams& params) -> Ref<> { return StoryItemSelectView::create(app, params); },
            {}};
}

}  // namespace plimble
