#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>

#include "engine/display/Geometry.h"
#include "engine/motion/Time.h"

union SDL_Event;

namespace plimble {

class Engine;

/// Runs an engine in its window in real time: logic in fixed steps whatever the display's rate, a picture only when
/// something has changed, at a lower rate when that is only idle scenery, and neither while the window is minimised.
/// While all is steady it sleeps until an event, or until the frame in which something is due, and then runs the
/// frames that waited.
class MainLoop {
public:
    explicit MainLoop(Engine& engine) : engine_(engine) {}

    /// Returns after the device's exit event: when the window is closed, on SIGINT or SIGTERM, or at the app's request.
    /// `poll` is called before each frame, and a few times a second while the window is minimised.
    void run(const Callback& poll = {});

private:
    using Time = std::chrono::steady_clock;

    /// When the next frame is due, or the last that may wait while all is steady.
    Time::time_point wakingTime();
    void handleEventsUntil(Time::time_point deadline);
    void runDueSteps();
    /// Every frame due by now, and none ahead of its time.
    void catchUp();
    Time::duration stepTime() const;
    void drawIfDue();
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void compose(const char* text, int caret);
    /// Lets the desktop's input method send text while a field takes it, and places its window at the caret.
    void followTextArea();
    void setMinimised(bool minimised);
    /// From fractions of the window.
    Vec2 toContent(Vec2 fraction) const;

    Engine& engine_;
    Time::time_point nextStep_;
    Time::time_point lastDrawn_;
    bool minimised_ = false;
    bool resting_ = false;
    std::map<std::int64_t, int> fingerIds_;  ///< By SDL's.
    int lastFingerId_ = 0;
    std::optional<Bounds> textArea_;
};

}  // namespace plimble
