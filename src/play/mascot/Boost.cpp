/*
 * Keeps a group level with a figure by copying its position and scale each frame, and removes it
 * once the figure is gone.
 */
#include "play/mascot/Boost.h"

namespace plimble {

Boost::Boost(Group& parent, const Ref<>& figure, Layer layer) : Group(parent) {
    parent.insert(this, parent.indexOf(figure).value_or(0) + (layer == Layer::InFront ? 1 : 0));
    follow(figure);
    eachFrame([this, figure] { follow(figure); });
    setAlpha(0);
    fade_ = tween({.alpha = 1});
}

void Boost::follow(const Ref<>& figure) {
    if (!figure) return remove();
    setPosition(figure->position());
    setScale(figure->xScale(), figure->yScale());
}

void Boost::stop() {
    if (std::exchange(stopping_, true)) return;
    // A fade-in still running would work against the fade-out.
    fade_.cancel();
    tween({.alpha = 0, .thenRemove = true});
}

}  // namespace plimble
