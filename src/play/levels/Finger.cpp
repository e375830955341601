#include "play/levels/Finger.h"

namespace plimble {

void followFinger(const Ref<>& object, std::function<void(const Touch&)> onLifted, std::function<bool()> onDown) {
    object->onTouch(
        [node = object.get(), onLifted = std::move(onLifted), onDown = std::move(onDown)](const Touch& touch) {
            if (touch.began()) {
                if (!onDown || onDown()) node->capture(touch);
            } else if (touch.over() && node->holds(touch)) {
                onLifted(touch);
            }
            return true;
        });
}

}  // namespace plimble
