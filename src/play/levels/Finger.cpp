/*
 * Captures a touch that begins on an object and reports its end only if the object still holds it.
 */
#include "play/levels/Finger.h"

namespace plimble {

void followFinger(const Ref<>& object, std::function<void(const Touch&)> onLifted, Callback onDown) {
    object->onTouch(
        [node = object.get(), onLifted = std::move(onLifted), onDown = std::move(onDown)](const Touch& touch) {
            if (touch.began()) {
                node->capture(touch);
                if (onDown) onDown();
            } else if (touch.over() && node->holds(touch)) {
                // Released first, so the object no longer holds the touch when `onLifted` runs.
                node->releaseTouches();
                onLifted(touch);
            }
            return true;
        });
}

}  // namespace plimble
