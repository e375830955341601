#include "engine/device/MainLoop.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/device/Window.h"
#include "engine/input/Input.h"
#include "engine/motion/Clock.h"
#include "engine/render/Renderer.h"

namespace plimble {
namespace {

/// After a longer stall, time is lost rather than made up for.
constexpr int kMostStepsAtOnce = 4;
/// What a sum of frame times may be off by.
constexpr double kRounding = 1e-6;
constexpr auto kMinimisedPause = 250ms;
/// Idle scenery moves slowly enough to look the same at this rate.
constexpr auto kIdleFrameTime = 50ms;
/// The longest sleep while all is steady, which is also how long a link that a second launch hands over may wait.
constexpr Millis kLongestRest = 500ms;

}  // namespace

void MainLoop::run(const Callback& poll) {
    nextStep_ = Time::now();
    // Before anything fades in, so that the window need not wait for those pictures to be read.
    engine_.renderer().drawFrame();
    SDL_StopTextInput();
    while (!engine_.device().exitRequested()) {
        handleEventsUntil(minimised_ ? Time::now() + kMinimisedPause : wakingTime());
        if (poll) poll();
        if (minimised_) continue;
        runDueSteps();
        followTextArea();
        drawIfDue();
    }
    engine_.device().exit();
}

MainLoop::Time::time_point MainLoop::wakingTime() {
    const Millis step = engine_.clock().frameTime();
    const Millis steady = engine_.steadyFor();
    // The frame in which something happens comes on time; those before it change nothing, and wait for it.
    const double waiting = steady >= kLongestRest ? std::floor(kLongestRest / step)
                                                  : std::max(0.0, std::ceil(steady / step - kRounding) - 1);
    resting_ = waiting > 0;
    return nextStep_ + static_cast<int>(waiting) * stepTime();
}

void MainLoop::handleEventsUntil(Time::time_point deadline) {
    const auto millisLeft = [&deadline] {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Time::now());
        return std::max(0, static_cast<int>(left.count()));
    };
    SDL_Event event;
    do {
        if (!SDL_WaitEventTimeout(&event, millisLeft())) continue;
        // An event ends a rest. The frames that waited come first, so that it finds the time as it is.
        if (std::exchange(resting_, false)) {
            catchUp();
            deadline = nextStep_;
        }
        handle(event);
        while (SDL_PollEvent(&event)) handle(event);
    } while (millisLeft() > 0);
}

void MainLoop::catchUp() {
    const Time::time_point now = Time::now();
    for (; nextStep_ <= now; nextStep_ += stepTime()) engine_.step();
}

MainLoop::Time::duration MainLoop::stepTime() const {
    return std::chrono::duration_cast<Time::duration>(engine_.clock().frameTime());
}

void MainLoop::runDueSteps() {
    const auto step = stepTime();
    const Time::time_point now = Time::now();
    // After a rest every frame that waited runs; after a stall, the time is lost.
    if (!std::exchange(resting_, false)) nextStep_ = std::max(nextStep_, now - kMostStepsAtOnce * step);
    // A further step must be well overdue, or a display of the same rate would see none and two by turns.
    do {
        engine_.step();
        nextStep_ += step;
    } while (nextStep_ + step / 2 < now);
}

void MainLoop::drawIfDue() {
    const Time::time_point now = Time::now();
    if (engine_.onlyIdleChanged() && now - lastDrawn_ < kIdleFrameTime) return;
    if (!engine_.takeNeedsDrawing()) return;
    engine_.renderer().drawFrame();
    lastDrawn_ = now;
}

void MainLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return engine_.device().requestExit();
        case SDL_WINDOWEVENT: return handleWindow(event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONUP: return handleMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return handleFinger(event);
        case SDL_KEYDOWN: return handleKey(event);
        case SDL_TEXTINPUT: return engine_.input().type(event.text.text);
        case SDL_TEXTEDITING: return compose(event.edit.text, event.edit.start);
        case SDL_TEXTEDITING_EXT: {
            compose(event.editExt.text, event.editExt.start);
            return SDL_free(event.editExt.text);
        }
        default: return;
    }
}

void MainLoop::handleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: return engine_.resize(engine_.window().pixelSize());
        case SDL_WINDOWEVENT_EXPOSED: return engine_.renderer().forgetFrame();
        case SDL_WINDOWEVENT_MINIMIZED: return setMinimised(true);
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return setMinimised(false);
        default: return;
    }
}

void MainLoop::handleMouse(const SDL_Event& event) {
    const Size window = engine_.window().pointSize();
    const auto at = [&](int x, int y) { return toContent({x / window.width, y / window.height}); };
    Input& input = engine_.input();
    if (event.type == SDL_MOUSEMOTION) return input.fingerMoved(kMouseFinger, at(event.motion.x, event.motion.y));
    if (event.button.button != SDL_BUTTON_LEFT) return;
    if (event.type == SDL_MOUSEBUTTONDOWN) return input.fingerDown(kMouseFinger, at(event.button.x, event.button.y));
    input.fingerUp(kMouseFinger, at(event.button.x, event.button.y));
}

void MainLoop::handleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touch pad is not the screen: it moves the mouse.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const auto [known, isNew] = fingerIds_.try_emplace(finger.fingerId, lastFingerId_ + 1);
    if (isNew) ++lastFingerId_;
    const int id = known->second;
    const Vec2 position = toContent({finger.x, finger.y});

    Input& input = engine_.input();
    if (event.type == SDL_FINGERDOWN) return input.fingerDown(id, position);
    if (event.type == SDL_FINGERMOTION) return input.fingerMoved(id, position);
    fingerIds_.erase(known);
    input.fingerUp(id, position);
}

void MainLoop::handleKey(const SDL_Event& event) {
    // These repeat while held.
    static constexpr std::pair<SDL_Keycode, Key> kEditingKeys[]{
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
    };
    const SDL_Keycode key = event.key.keysym.sym;
    for (const auto& [code, meaning] : kEditingKeys) {
        if (key == code) return engine_.input().pressKey(meaning);
    }
    if (event.key.repeat) return;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) engine_.input().pressKey(Key::Back);
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) engine_.input().pressKey(Key::Enter);
}

/// SDL counts the caret in characters.
void MainLoop::compose(const char* text, int caret) {
    const std::string_view composed{text};
    std::size_t at = 0;
    for (int character = 0; character < caret && at < composed.size(); ++character) {
        do ++at;
        while (at < composed.size() && (composed[at] & 0xc0) == 0x80);
    }
    engine_.input().compose(composed, at);
}

void MainLoop::followTextArea() {
    const std::optional<Bounds>& area = engine_.input().textArea();
    if (area == textArea_) return;
    if (area && !textArea_) SDL_StartTextInput();
    if (!area && textArea_) SDL_StopTextInput();
    textArea_ = area;
    if (!area) return;
    const Size window = engine_.window().pointSize();
    const Bounds points = Transform::mapping(engine_.screen().visible(), Bounds::at({}, window))(*area);
    SDL_Rect rect{static_cast<int>(points.left), static_cast<int>(points.top), static_cast<int>(points.width()),
                  static_cast<int>(points.height())};
    SDL_SetTextInputRect(&rect);
}

void MainLoop::setMinimised(bool minimised) {
    if (std::exchange(minimised_, minimised) == minimised) return;
    if (minimised) {
        engine_.input().cancelAllFingers();
        engine_.device().suspend();
    } else {
        nextStep_ = Time::now();
        engine_.renderer().forgetFrame();
        engine_.device().resume();
    }
}

Vec2 MainLoop::toContent(Vec2 fraction) const {
    return Transform::mapping(kUnitSquare, engine_.screen().visible())(fraction);
}

}  // namespace plimble
