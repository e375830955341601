/*
 * Shows toasts and bare texts that fade out by themselves. Both forms of notify end in showToast,
 * which lays the lines out on a plate and then runs one sequence: drop in, wait, rise and vanish.
 * They differ in the parent, which is a scene's view or the stage, and in the scene form's
 * wrapping of the callback to keep isNotifying up to date. A temporary text has no plate and is a
 * single text with a delayed fade.
 */
#include "toolkit/Notices.h"

#include "app/AppState.h"
#include "app/TrackedScene.h"
#include "app/consts/Consts.h"
#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "media/Music.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

constexpr double kLineWidth = 0.7 * consts::designSize.width;

/// The lines from the origin down, on their plate.
void layOut(App& app, const Ref<Group>& view, const Toast& toast) {
    constexpr double kLeastShrink = 0.8;  // a line that would be smaller wraps instead
    constexpr double kTitleGap = 12;
    constexpr double kCornerRadius = 16;
    constexpr Vec2 kPadding{16, 20};
    const double size = consts::messageTextFontSize - (app.consts().isIPad ? 8 : 0);

    double top = 0;
    const auto addLine = [&](const std::string& text, double fontSize, double gapBelow) {
        // An empty line takes no room, not even the gap below it.
        if (text.empty()) return;
        TextParams params{.size = fontSize, .color = toast.color, .maxWidth = kLineWidth};
        // The fitted size is worked out before wrapping is decided. At size 20 the limit is 16: a
        // line that fits at 17 stays on one line, while one that would need 15 wraps.
        params.wrap = ui::fittedSize(app, text, params) < kLeastShrink * fontSize;
        top += ui::newText(app, view, text, params).with({.anchor = anchor::kTop}).at(0, top)->height() + gapBelow;
    };
    addLine(toast.title, size + 6, kTitleGap);
    addLine(toast.text, size, 0);
    addLine(toast.secondText, size, 0);

    // The bounds are taken while the view holds only the lines. The plate is then centred on them
    // and sent behind, or it would cover them.
    const Bounds lines = view->localBounds();
    const Size plate{lines.width() + 2 * kPadding.x, lines.height() + 2 * kPadding.y};
    view->add<RoundedRect>(plate, kCornerRadius, consts::getTransparentTextBackgroundColor())
        .at(lines.center())
        ->toBack();
}

Ref<Group> showToast(App& app, const Ref<Group>& parent, Toast toast) {
    constexpr double kDrop = 50;
    constexpr double kRise = 25;
    const auto view = parent->add().with({.id = "toast"});
    layOut(app, view, toast);
    // The toast starts transparent and 50 above its place, and the first tween brings it down by
    // the same 50. The anchor is set after layOut, when the view has its full size.
    view.with({.anchor = anchor::kCenter, .alpha = 0})
        .at(app.state().center.x, toast.y.value_or(app.state().center.y) - kDrop);
    app.music().playEventSound("blup3");

    view->sequence()
        .tween(view, {.dy = kDrop, .alpha = 1})
        .wait(toast.duration)
        .tween(view, {.dy = -kRise, .alpha = 0, .onComplete = std::move(toast.onComplete), .thenRemove = true});
    return view;
}

// A number is taken as the y itself. With maxContentY at 320, Bottom gives 220.
double heightOf(const AppState& state, const std::variant<TempTextOptions::Place, double>& place) {
    using enum TempTextOptions::Place;
    if (const double* y = std::get_if<double>(&place)) return *y;
    const auto named = std::get<TempTextOptions::Place>(place);
    return named == Top ? 30 : named == Bottom ? state.maxContentY - 100 : state.center.y;
}

}  // namespace

Ref<Group> utils::notify(TrackedScene& scene, Toast toast) {
    scene.isNotifying = true;
    // The caller's callback is moved into the wrapper before the wrapper takes its place in the
    // toast. The flag falls before the callback runs, so a toast started from there can raise it
    // again. In a closed scene the callback is left out.
    toast.onComplete = [&scene, onComplete = std::move(toast.onComplete)] {
        scene.isNotifying = false;
        if (onComplete && !scene.closed()) onComplete();
    };
    return showToast(scene.app(), scene.view(), std::move(toast));
}

Ref<Group> utils::notify(App& app, Toast toast) { return showToast(app, app.engine().stage(), std::move(toast)); }

Ref<Text> utils::tempTextMessage(App& app, std::string text, const TempTextOptions& options) {
    const AppState& state = app.state();
    const auto message = ui::newText(app, app.engine().stage(), std::move(text),
                                     {.size = options.size,
                                      .color = options.color,
                                      .maxWidth = state.screenW,
                                      .embossed = false,
                                      .font = options.font})
                             .at(state.center.x, heightOf(state, options.place));
    // The fade comes on top of the duration: with the default of 3 s the text is gone after 5.5 s.
    // Without the tween nothing here removes it, so the caller has to do so through the returned
    // reference.
    if (options.duration > 0ms)
        message->tween({.alpha = 0, .time = 2500ms, .delay = options.duration, .thenRemove = true});
    return message;
}

}  // namespace plimble
