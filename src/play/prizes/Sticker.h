#pragma once

#include <vector>

#include "engine/display/Group.h"
#include "engine/display/Image.h"

namespace plimble {

struct WinItem;

/// The picture of a prize, scaled to be as large as fits into `room`.
class Sticker : public Image {
public:
    Sticker() = default;
    Sticker(Group& parent, const WinItem& item, Size room);

    /// Jumps by `offset` and back with a sound, in front of its parent's neighbours. It turns to `rotation` on the way.
    void play(Vec2 offset, double rotation);
    bool playing() const { return play_.active(); }
    /// Pulses or rocks, to draw the eye.
    void wiggle();

private:
    Task play_;
};

/// Wiggles one of the stickers now, and another every few seconds. The list must last as long as `owner`.
Task keepWiggling(Owner& owner, const std::vector<Ref<Sticker>>& stickers);

}  // namespace plimble
