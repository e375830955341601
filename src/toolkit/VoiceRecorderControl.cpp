/*
 * Records into one file and plays it back, with recording and playback kept from running together.
 * The player exists from the start, the recorder from the first `record`, and both are dropped in
 * `onRemove`. The buttons, a scene change and removal all end a recording through
 * `finishRecording`, which does nothing when none is running. After a change of state, `refresh`
 * derives the icon colours and the notice from the recorder and the player, so no separate state
 * has to be kept in step.
 */
#include "toolkit/VoiceRecorderControl.h"

#include "app/App.h"
#include "app/consts/Consts.h"
#include "app/language/I10l.h"
#include "engine/Engine.h"
#include "engine/scenes/SceneManager.h"
#include "engine/storage/Storage.h"
#include "media/Music.h"
#include "toolkit/Buttons.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

constexpr Color kActiveColor = consts::colors[0];
constexpr Color kIdleColor = consts::colors[3];
constexpr double kGap = 32;
constexpr double kTitleGap = 8;
constexpr double kStatusRoom = 160;
constexpr Millis kPulseTime = 700ms;

Ref<UiButton> addButton(const Ref<Group>& row, std::string_view icon, double scale, Callback onRelease) {
    const auto button = ui::newRectImageButton(App::of(*row), row, icon, std::move(onRelease), {.scale = scale});
    button->icon()->setColor(kIdleColor);
    // The row is centred as a whole, so only the spacing matters here: a button 100 wide at scale
    // 0.5 takes 100 + 16 = 116.
    return button.at(row->children().size() * (button->width() + kGap * scale), 0);
}

// Sets its own starting values, so a new pulse does not depend on where an earlier one was cut
// off. One round takes 2.1 seconds, and it repeats until the notice's tasks are cancelled.
void pulse(const Ref<>& notice) {
    constexpr double kSmall = 0.9;
    notice.with({.scale = kSmall, .alpha = 0})
        ->sequence()
        .tween(notice, {.scale = 1, .alpha = 1, .time = kPulseTime, .ease = Ease::InOutQuad})
        .wait(kPulseTime)
        .tween(notice, {.scale = kSmall, .alpha = 0, .time = kPulseTime, .ease = Ease::InOutQuad})
        .repeat();
}

}  // namespace

VoiceRecorderControl::VoiceRecorderControl() = default;
VoiceRecorderControl::~VoiceRecorderControl() = default;

VoiceRecorderControl::VoiceRecorderControl(Group& parent, VoiceRecorderOptions options)
    : Group(parent), options_(std::move(options)), player_(engine()) {
    App& app = App::of(*this);
    const Ref<Group> row = add().with({.anchor = anchor::kCenter});
    recordIcon_ = addButton(row, "record", options_.scale, [this] { record(); })->icon();
    addButton(row, "stop", options_.scale, [this] { stop(); });
    playIcon_ = addButton(row, "play", options_.scale, [this] { play(); })->icon();

    if (!options_.titleKey.empty()) {
        ui::newText(app, this, app.i10l().getString(options_.titleKey),
                    {.size = consts::messageTitleFontSize, .color = consts::getHeaderColor(), .maxWidth = row->width()})
            .with({.anchor = anchor::kBottom})
            .at(0, -row->height() / 2 - kTitleGap);
    }
    // Centres the notice in a space of 160 to the right of the row. For a row 300 wide that is
    // 230: 150 to its edge and 80 more.
    status_ = ui::newText(app, this, "", {.size = consts::messageTextFontSize, .color = consts::getDarkRedColor()})
                  .at((row->width() + kStatusRoom) / 2, 0);

    // Its view outlives a scene that is left, and by then the next one has chosen its own music.
    engine().scenes().leaving.connect(*this, [this] { finishRecording(); });
}

void VoiceRecorderControl::record() {
    // After removal `player_` is empty, and the next line would reach into it.
    if (!alive()) return;
    player_->stop();
    if (!recorder_) recorder_.emplace(engine(), options_.file);
    if (recording()) return finishRecording();

    engine().storage().makeFolder(options_.file.parent());
    // The music stops only if the microphone has really started; otherwise no `finishRecording`
    // would follow to bring it back.
    if (recorder_->start()) App::of(*this).music().stopGameBackground();
    refresh();
}

void VoiceRecorderControl::stop() {
    finishRecording();
    if (player_ && player_->playing()) player_->pause();
}

void VoiceRecorderControl::play() {
    finishRecording();
    // Also true after removal, when the player is gone as well, so this return protects the calls
    // on `player_` below.
    if (!recorder_) return;
    // Active but not playing means paused. Anything else starts the file from the beginning,
    // provided that it exists.
    if (player_->active() && !player_->playing()) {
        player_->resume();
    } else if (engine().storage().isFile(options_.file)) {
        player_->play(options_.file, [this] { refresh(); });
    }
    refresh();
}

void VoiceRecorderControl::finishRecording() {
    if (!recording()) return;
    const bool written = recorder_->stop();
    refresh();
    App::of(*this).music().resumeMusic();
    // A copy, as the callback may remove this control.
    if (const Callback onRecorded = options_.onRecorded; written && onRecorded) onRecorded();
}

void VoiceRecorderControl::refresh() {
    recordIcon_->setColor(recording() ? kActiveColor : kIdleColor);
    playIcon_->setColor(player_->active() ? kActiveColor : kIdleColor);
    // Ends the running pulse first, or each refresh during a recording would add another on the
    // same text.
    status_->cancelAll();
    status_->setText(recording() ? "Recording" : "");
    if (recording()) pulse(status_);
}

void VoiceRecorderControl::onRemove() {
    // Must come before the resets: it needs the recorder to close the file, the player for
    // `refresh`, and the options for the callback.
    finishRecording();
    recorder_.reset();
    player_.reset();
    // Lets go of the callback and whatever it has captured.
    options_ = {};
}

}  // namespace plimble
