#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "activities/music/KeySurface.h"
#include "activities/music/MusicScales.h"
#include "activities/music/MusicTopBar.h"
#include "activities/music/room/Equaliser.h"
#include "activities/music/room/RoomLayouts.h"
#include "engine/display/Emitter.h"
#include "engine/display/Image.h"
#include "play/standalone/ActivityScene.h"
#include "toolkit/Button.h"

namespace plimble {

/// The music room: a stage with five instruments to choose from a row of icons. Keys, strings and buttons sound under
/// the finger, pads loop one accompaniment at a time, drums beat when tapped, and the room never ends.
class ActivityMusicTime : public ActivityScene {
public:
    using ActivityScene::ActivityScene;

    /// What is on the stage, for the tests' player.
    std::string_view instrument() const { return instrument_; }
    const music::RoomLayout& layout() const { return layout_; }
    /// That plays the instrument's keys, and keeps them.
    const Ref<music::KeySurface>& surface() const { return surface_; }
    /// The index of the pad whose loop is playing.
    std::optional<std::size_t> runningLoop() const { return loop_; }
    int loopChannel() const { return loop_ ? layout_.pads[*loop_].channel : kNoChannel; }
    const music::Equaliser* equaliser() const { return equaliser_ ? &*equaliser_ : nullptr; }
    /// The selector's icons, in the order of `roomInstruments`.
    std::vector<Ref<UiButton>> icons() const;

private:
    /// One instrument of the selector.
    struct Entry {
        std::string_view instrument;
        Ref<UiButton> icon;
        Ref<Image> rays, off;
        Task turning;
    };

    bool build() override;
    void begin() override;
    void stop() override;
    Ref<> addBackControl() override { return {}; }  // the top bar's home button leads out
    void startMusic() override;

    void onDeviceSizeChange() override;
    void addTopBar();
    void addSelector(const music::TopBar& bar);
    void registerStars();
    void select(std::string_view instrument, bool sayName = true);
    void buildInstrument();
    void showSelection();

    void pressKey(music::MusicKey& key, const Touch& touch);
    void touchPad(std::size_t index);
    void startLoop(std::size_t index);
    void stopLoop();
    void beat(std::size_t index, Vec2 onScreen);
    void throwStars(Vec2 onScreen);

    music::MusicScales scales_;
    Ref<Group> stage_, top_;
    std::vector<Entry> entries_;
    std::string_view instrument_;
    Ref<Group> group_;  ///< All of the instrument on the stage.
    Ref<Image> rays_;
    Task raysTurning_;
    Ref<Emitter> ambient_;
    music::RoomLayout layout_;
    Ref<music::KeySurface> surface_;
    std::optional<music::Equaliser> equaliser_;
    std::optional<std::size_t> loop_;
};

}  // namespace plimble
