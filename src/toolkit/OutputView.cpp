/*
 * Keeps an on-screen console for developers and feeds it. The view holds a panel with a scroll
 * area between two bars, and each new line is placed at currPos_, the running height of the lines
 * so far. Sliding moves the panel alone. showDebugTools stores its console in the app's DebugTools
 * module, where DEBUG_writeToOutput finds it, and sends unhandled errors the same way.
 */
#include "toolkit/OutputView.h"

#include <fmt/chrono.h>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "engine/Engine.h"
#include "engine/device/StackTrace.h"
#include "engine/display/Shapes.h"
#include "engine/motion/Clock.h"
#include "engine/widgets/PerformanceMeter.h"
#include "engine/widgets/ScrollView.h"
#include "toolkit/Buttons.h"

namespace plimble {
namespace {

constexpr double kHeadroom = 40;  // for the buttons
constexpr double kBar = 4;
constexpr double kGap = 4;
constexpr double kIndent = 12;
constexpr Millis kScrollTime = 100ms;

struct DebugTools {
    Ref<OutputView> logView;
};

}  // namespace

OutputView::OutputView(Group& parent, App& app, const OutputViewOptions& options)
    : Group(parent), app_(&app), options_(options) {
    // The scroll area gives up the headroom and both bars: a console 600 high leaves 600 - 40 - 8
    // = 552.
    const Size area{options.size.width, options.size.height - kHeadroom - 2 * kBar};
    panel_ = add().with({.anchor = options.isVertical ? anchor::kBottomLeft : anchor::kBottom}).at(options.position);
    area_ = panel_->add<ScrollView>(
        ScrollViewOptions{.size = area, .bounces = false, .background = consts::transparentChatViewBackgroundColor});
    // The bars touch the area's edges from outside: at a height of 552 their centres lie 278 above
    // and below the middle.
    for (const int side : {-1, 1})
        panel_->add<Rect>(Size{area.width, kBar}, consts::getFogColor()).at(0, side * (area.height + kBar) / 2);
    if (options.isVertical) addButtons();
}

void OutputView::addButtons() {
    const auto addButton = [this](const char* icon, Callback action) {
        // The buttons belong to the view and not to the panel, so they stay on the screen when the
        // panel slides away and can bring it back.
        return ui::newRoundImageButton(*app_, this, icon, std::move(action), {.scale = 0.4})
            .with({.anchor = anchor::kTopLeft});
    };
    const Vec2 corner = app_->state().safeArea().grown(-kGap).topLeft();
    minButton_ = addButton("go", [this] { slide(!isMinimized_); }).at(corner);
    // The half turn stands for the open state. slide turns the icon to 0 on the way out and back
    // to 180 on the way in.
    minButton_->icon()->setRotation(180);
    addButton("zap", [this] { clear(); }).at(corner + Vec2{minButton_->width() + kGap, 0});
}

void OutputView::writeLine(const std::string& text, Color color) {
    constexpr double kSpare = 30;
    // Without a scroll area, as in a default-made view, the line is dropped altogether and does
    // not reach standard error either.
    if (!area_) return;
    fmt::print(stderr, "writeLine {}\n", text);

    const TextStyle style{.font = app_->consts().chatFontName,
                          .size = consts::messageTextFontSize - (app_->consts().isTablet ? 6 : 4),
                          .color = color,
                          .width = area_->width() - 2 * kIndent};
    const std::string line = fmt::format("{:%F %T} {}", engine().clock().localTime(), text);
    currPos_ += area_->content()
                    ->add<Text>(line, style)
                    .with({.anchor = anchor::kTopLeft, .id = "logLine"})
                    .at(kIndent, currPos_ + kGap)
                    ->height();
    // The new height is set before maxOffset is asked for, so that the scroll goes to the end that
    // includes this line.
    area_->setScrollHeight(currPos_ + kSpare);
    area_->scrollTo(area_->maxOffset(), kScrollTime);
}

void OutputView::clear() {
    // The next line has to start at the top again, or it would lie below the room left by the
    // removed ones.
    currPos_ = 0;
    area_->content()->removeChildren();
    area_->setScrollHeight(0);
    area_->scrollTo(0, kScrollTime);
}

void OutputView::minimize() { slide(true); }

void OutputView::expand() { slide(false); }

void OutputView::slide(bool away) {
    // isMinimized_ changes only when the slide ends, so a running slide is tested as well. A
    // request made during it is dropped, not queued.
    if (away == isMinimized_ || slide_.active()) return;
    const Vec2 offset = options_.isVertical ? Vec2{-options_.size.width, 0} : Vec2{0, options_.size.height};
    minButton_->icon()->tween({.rotation = away ? 0 : 180});
    // The target is reckoned from the position in the options and not from where the panel is now,
    // so repeated slides cannot drift.
    slide_ = panel_->tween({.position = options_.position + (away ? offset : Vec2{}),
                            .onComplete = [this, away] { isMinimized_ = away; }});
}

void OutputView::onDestroy() { area_->remove(); }

void showDebugTools(App& app) {
    constexpr double kConsoleWidth = 800;
    const AppState& state = app.state();
    const Ref<Group>& stage = app.engine().stage();
    const auto logView =
        stage->add<OutputView>(app, OutputViewOptions{.position = {state.sceneOriginX, state.maxContentFullY},
                                                      .size = {kConsoleWidth, state.screenFullH},
                                                      .isVertical = true});
    stage->add<PerformanceMeter>();
    // The console is stored before the error handler is connected, since the handler writes
    // through DEBUG_writeToOutput, which looks for it here.
    app.module<DebugTools>().logView = logView;
    app.engine().unhandledError.connect(*logView, [&app](const std::string& message) {
        DEBUG_writeToOutput(app, "Unhandled error >>> " + message);
        DEBUG_writeToOutput(app, "stackTrace >>> " + stackTrace());
    });
}

void DEBUG_writeToOutput(App& app, const std::string& text) {
    if (const auto& view = app.module<DebugTools>().logView) view->writeLine(text);
}

}  // namespace plimble
