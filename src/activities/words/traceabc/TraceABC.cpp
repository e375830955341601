/*
 * Builds the grid of letter buttons from which a level of the tracing pack is picked, and the
 * descriptor that plugs this grid into the activity. Each button carries a level id, and the first
 * tap hands that id to params.choose; one flag shared by the buttons makes later taps do nothing.
 * A shared hint record holds the same buttons and keeps a timer going that wiggles one of them at
 * random.
 */
#include "activities/words/traceabc/TraceABC.h"

#include "activities/words/traceabc/ActivityTraceABC.h"
#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Colors.h"
#include "app/consts/SceneNames.h"
#include "engine/Random.h"
#include "engine/text/Text.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Buttons.h"
#include "toolkit/animation/Transitions.h"

namespace plimble {
namespace {

constexpr int kColumns = 7;
constexpr double kButtonScale = 0.9;
constexpr double kPictureSize = 70;
constexpr Vec2 kPictureShift{5, 5};
// A fraction of the button's own width and height, so the label keeps its place towards the upper
// left corner whatever the button's size.
constexpr double kLabelShift = 0.32;
constexpr double kStarScale = 0.65;
constexpr double kStarInset = 8;
constexpr double kRowSpacing = 1.2;
constexpr Millis kHintEvery = 3000ms;
constexpr double kWiggle = 20;

/// Every few seconds one letter wiggles, to show that they can be touched.
struct IdleHint {
    App& app;
    Ref<Group> view;
    std::vector<Ref<UiButton>> buttons;
    Task timer;
};

// Starts one wait, then a wiggle, whose end calls this again, so a new wait begins only after the
// wiggle. The buttons must be filled in before the first call, because the draw needs at least
// one.
void hintLater(const std::shared_ptr<IdleHint>& hint) {
    hint->timer.cancel();
    hint->timer = hint->view->after(kHintEvery, [hint] {
        const Ref<UiButton>& button = hint->buttons[hint->app.random().index(hint->buttons.size())];
        utils::rotateTransition(*hint->view, button, kWiggle).call([hint] { hintLater(hint); });
    });
}

}  // namespace

Ref<Group> ABCTraceItemSelectView::create(App& app, const LevelViewParams& params) {
    const AppState& state = app.state();
    // Small letters take the ids that follow the first set: with 26 letters, the third button is
    // id 3, or 29 for small letters.
    const int offset = state.abcOption == ABCOption::SmallLetters ? traceABC::kLetters : 0;
    const double spacing = state.screenW / kColumns;
    const auto view = params.parent->add();
    view->setId("abcTraceView");
    const auto letters = view->add();
    const auto hint = std::make_shared<IdleHint>(IdleHint{app, view, {}, {}});
    auto chosen = std::make_shared<bool>(false);

    for (int i = 1; i <= traceABC::kLetters; ++i) {
        const int id = i + offset;
        const auto button = ui::newTextButton(app, letters, "",
                                              [&app, params, id, chosen] {
                                                  // The exchange returns the old value, so only the
                                                  // first tap gets past, even if two letters are
                                                  // touched in quick succession.
                                                  if (std::exchange(*chosen, true)) return;
                                                  params.choose(app, {.id = id});
                                              },
                                              {.skin = "rectButton2",
                                               .over = "rectButton2",
                                               .text = traceABC::letterOf(id),
                                               .scale = kButtonScale,
                                               .id = "letter" + std::to_string(id)});
        // Coloured by place, not id, so a letter has the same colour in both cases. A skin may be
        // null.
        for (const Ref<Image>& skin : {button->skin(), button->pressedSkin()}) {
            if (skin) skin->setColor(consts::getMenuColor(i));
        }
        const Size size = button->size();
        // The picture's name comes from the second set of letters in both cases.
        app.assetLoader()
            .NewImageRect(button->face(), traceABC::letterOf(traceABC::kLetters + i), {kPictureSize, kPictureSize})
            .at(kPictureShift);
        if (const Ref<Text>& label = button->text()) {
            // The picture was added after the label and would otherwise cover it.
            label->toFront();
            label->moveBy({-kLabelShift * size.width, -kLabelShift * size.height});
        }
        addCompletedStar(app, button->face(), id, kStarScale)
            .at(Vec2{size.width / 2 - kStarInset, size.height / 2 - kStarInset});
        // Both divisions of the place are whole: the ninth button has i - 1 = 8, so column 1 and
        // row 1, counted from 0.
        button->setPosition({spacing * ((i - 1) % kColumns), (i - 1) / kColumns * size.height * kRowSpacing});
        hint->buttons.push_back(button);
    }
    // Centred on what it holds.
    letters->setPosition(params.center - letters->bounds().center());
    hintLater(hint);
    return view;
}

ActivityDescriptor letterTracing() {
    return describe<ActivityTraceABC>(
        {.sceneName = consts::TraceABCSceneName,
         .packTypes = {consts::TraceABCPackName},
         .levelView = LevelSelectView{[](App& app, const LevelViewParams& params) -> Ref<> {
                                          return ABCTraceItemSelectView::create(app, params);
                                      },
                                      {0, 20}},
         .physics = {.gravity = {}},
         .showcase = {{consts::TraceABCSceneName, consts::TraceABCPackName, 1}}});
}

}  // namespace plimble
