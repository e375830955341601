/*
 * Builds modal boxes whose board is fitted to their content. The constructor makes the parts
 * first, adding up their heights in top_ and widening width_ where a part needs it, and only then
 * draws the board behind them. A box with buttons raises popupShowing in the app state and lowers
 * it again when it is removed. The overload for a scene wraps the answers and hands over to the
 * one for the app, which puts the box on the stage.
 */
#include "toolkit/MessageBox.h"

#include <algorithm>

#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Consts.h"
#include "app/language/I10l.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "media/Music.h"
#include "toolkit/Buttons.h"
#include "toolkit/Furniture.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

constexpr double kMargin = 32;
constexpr double kGap = 20;
constexpr double kWidestBoard = consts::designSize.width - 2 * kMargin;
constexpr double kHighestText = 340;
constexpr double kBoardRise = 60;
constexpr Color kInk = consts::getTextBoxTextColor();

/// Stacks its title, text and buttons on a board that grows around them.
class MessageBox : public Group {
public:
    MessageBox() = default;

    MessageBox(Group& parent, App& app, const MessageBoxParams& params)
        : Group(parent), width_(params.width.value_or(0.7 * consts::designSize.width)) {
        setId("messageBox");
        // The blocker is not drawn but still takes hits, so touches beside the board do not reach
        // the scene. It is added before the panel and so lies under the buttons, which must get
        // their touches first.
        const auto blocker = utils::addDimmer(app, this).with({.visible = false});
        blocker->setHitWhenHidden(true);
        blocker->swallowInput();

        panel_ = add();
        if (!params.title.empty()) addTitle(app, params.title);
        // The buttons are made before the text although they are stacked below it: their row may
        // widen width_, and the text wraps to that width.
        const auto buttons = params.showButton ? addButtons(app, params) : Ref<Group>{};
        if (!params.text.empty()) addText(app, params.text);
        if (buttons) stack(buttons);

        // Each part leaves a gap below it, and the last one is taken off again. Parts 40, 100 and
        // 60 high bring top_ to 260, so the board is 260 - 20 + 64 = 304 high. An empty box has
        // top_ at 0, and the max keeps its height from falling below the two margins.
        const Size board{width_, std::max(top_ - kGap, 0.0) + 2 * kMargin};
        // With a height of 304 the centre lies at 152 - 32 = 120, which puts the upper edge 32
        // above the first part. The board is made last, so it has to be sent behind the parts.
        utils::addPinboard(app, panel_, board).at(0, board.height / 2 - kMargin)->toBack();
        panel_.with({.anchor = anchor::kCenter}).at(params.position.value_or(app.state().center) - Vec2{0, kBoardRise});
        app.music().playEventSound("blup3");
    }

private:
    void addTitle(App& app, const std::string& text) {
        const auto title =
            ui::newText(app, panel_, text,
                        {.size = consts::messageTitleFontSize, .color = kInk, .maxWidth = kWidestBoard - 2 * kMargin});
        // A 300 wide title in a 240 wide box passes 240 - 32 = 208, so the box becomes 420 wide,
        // or kWidestBoard if that is less.
        if (title->width() > width_ - kMargin) width_ = std::min(title->width() + 120, kWidestBoard);
        stack(title);
    }

    void addText(App& app, const std::string& text) {
        stack(ui::newText(app, panel_, text,
                          {.size = consts::textFontSize,
                           .color = kInk,
                           .maxWidth = width_ - 2 * kMargin,
                           .maxHeight = kHighestText,
                           .wrap = true}));
    }

    Ref<Group> addButtons(App& app, const MessageBoxParams& params) {
        const auto row = panel_->add();
        const auto addButton = [&](const std::string& key, const Callback& answer, bool gated) {
            const auto close = [this, answer] {
                // The box is removed before the answer runs. An answer that opens another box
                // would otherwise have that box's popupShowing cleared by this one's removal.
                remove();
                if (answer) answer();
            };
            return ui::newTextButton(app, row, key, close,
                                     {.scale = 0.6, .size = consts::messageTitleFontSize, .gated = gated});
        };
        const auto ok = addButton(params.okText, params.onok, params.gated);
        // Cancel's centre lies one and a half OK widths to the right of OK's, and the row as a
        // whole is centred later by stack.
        if (params.oncancel) addButton(params.cancelText, params.oncancel, false)->setX(1.5 * ok->width());
        width_ = std::max(width_, row->width() + 2 * kMargin);

        state_ = &app.state();
        state_->popupShowing = true;
        return row;
    }

    void stack(const Ref<>& part) { top_ += part.with({.anchor = anchor::kTop}).at(0, top_)->height() + kGap; }

    void onRemove() override {
        // A box without buttons never set the flag, so it must not clear one that another box has
        // set.
        if (state_) state_->popupShowing = false;
    }

    AppState* state_ = nullptr;  ///< Set in a box with buttons.
    Ref<Group> panel_;
    double width_ = 0;
    double top_ = 0;
};

// An empty action stays empty instead of being wrapped, because a wrapped oncancel would bring up
// a Cancel button that nobody asked for. The view is tested when the answer comes, not when the
// box opens.
Callback whileShown(TrackedScene& scene, Callback action) {
    if (!action) return {};
    return [view = scene.view(), action = std::move(action)] {
        if (view) action();
    };
}

}  // namespace

Ref<Group> utils::messageBox(App& app, MessageBoxParams params) {
    return app.engine().stage()->add<MessageBox>(app, params);
}

Ref<Group> utils::messageBox(TrackedScene& scene, MessageBoxParams params) {
    params.onok = whileShown(scene, std::move(params.onok));
    params.oncancel = whileShown(scene, std::move(params.oncancel));
    return messageBox(scene.app(), std::move(params));
}

Ref<Group> utils::createPopupBG(App& app, const Ref<Group>& parent, Size content) {
    return addPinboard(app, parent, Bounds::around({}, content).grown(12).size());
}

void LoadExitPopUp(App& app) {
    const auto quit = [&app] {
        Navigation& navigation = app.navigation();
        // The scene is looked up when OK is pressed, so the choice fits the scene showing at that
        // moment.
        if (navigation.currentSceneName() != navigation.getMainScreenName()) return navigation.gotoMainScreen();
        app.engine().device().requestExit();
    };
    // The empty oncancel does nothing when run, but it has to be there for the box to get its
    // Cancel button.
    utils::messageBox(
        app,
        {.title = app.i10l().getString("QuitMsg"), .showButton = true, .width = 240, .onok = quit, .oncancel = [] {}});
}

}  // namespace plimble
