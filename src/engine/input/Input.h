#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/display/Ref.h"
#include "engine/input/Touch.h"
#include "engine/motion/Signal.h"

namespace plimble {

class Engine;
class KeyHolder;

/// Turns what the window or the driver reports into touches and taps on display objects.
class Input {
public:
    explicit Input(Engine& engine) : engine_(engine) {}

    // Events of a finger that is not down are ignored.
    void fingerDown(int id, Vec2 position);
    void fingerMoved(int id, Vec2 position);
    void fingerUp(int id, Vec2 position);
    void fingerCancelled(int id);
    void cancelAllFingers();
    bool isDown(int id) const { return fingers_.contains(id); }

    /// A key was pressed and released.
    void pressKey(Key key);
    void type(std::string_view text);
    /// The input method's text not yet committed, with its caret as a byte offset; see `KeyHolder::onComposition`.
    void compose(std::string_view text, std::size_t caret);
    /// For the keys that no widget holds.
    Signal<Key> keyPressed;

    /// Keys and text go to the last to hold them, alone, until it lets go.
    void holdKeys(KeyHolder& holder) { keyHolders_.push_back(&holder); }
    void releaseKeys(KeyHolder& holder) { std::erase(keyHolders_, &holder); }
    KeyHolder* keyHolder() const { return keyHolders_.empty() ? nullptr : keyHolders_.back(); }
    const std::vector<KeyHolder*>& keyHolders() const { return keyHolders_; }

    /// Where the caret of the field that takes text lies, in screen coordinates, so that the desktop's input method
    /// puts its window beside it. None while no field takes text, and the desktop then sends none.
    void setTextArea(std::optional<Bounds> area) { textArea_ = area; }
    const std::optional<Bounds>& textArea() const { return textArea_; }

    /// Every touch, before any object is asked.
    Signal<const Touch&> touched;
    /// Takes a finger from the object that has it, to which the touch is cancelled. No tap follows.
    void takeOver(int id, Ref<> captor);

    void capture(int finger, Ref<> captor);
    const Node* captor(int finger) const;
    void release(const Node& captor);
    void releaseAll();

    /// Every object that listens and is hit at a point, in the order in which they would be asked.
    std::vector<Ref<>> listenersAt(Vec2 point) const;

    /// A touch or tap that began before a scene change never acts in the new scene: the fingers that are down are
    /// forgotten until they are lifted, and when a touch brought the change, the fingers that come down later in the
    /// same frame (a child's quick second tap, before the new scene could be seen) are ignored too.
    void sceneChanged();
    /// The engine steps on; what comes now has been seen.
    void newFrame() { sealed_ = false; }

private:
    struct Finger {
        Vec2 start;
        Vec2 position;
        Ref<> captor;
        bool strayed = false;  ///< Too far to be a tap.
    };

    static void collectListeners(const Ref<>& node, Vec2 point, std::vector<Ref<>>& parents, std::vector<Ref<>>& found);
    void track(int id, Vec2 position);
    void deliverTouch(int id, Touch::Phase phase);
    void offer(const Touch& touch, const std::vector<Ref<>>& targets);
    void deliverTap(Vec2 position, const std::vector<Ref<>>& targets);
    /// Dispatches a finger's event, and seals the frame if the event changed the scene.
    void dispatchTouch(const Callback& handler);

    Engine& engine_;
    std::map<int, Finger> fingers_;
    std::vector<KeyHolder*> keyHolders_;
    std::optional<Bounds> textArea_;
    Tap lastTap_{.count = 0};
    Millis lastTapTime_{};
    int sceneChanges_ = 0;
    bool sealed_ = false;  ///< Until the next frame, no finger comes down.
};

}  // namespace plimble
