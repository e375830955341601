#pragma once

#include "app/consts/Enums.h"
#include "engine/display/Group.h"
#include "play/prizes/Prize.h"

namespace plimble {

/// Where a sticker that has been won is to go.
struct StickerDelivery {
    Ref<> album;             ///< Hidden until the sticker is about to fly.
    Ref<> sticker;           ///< Its picture in the album, which is hidden until the prize lands on it.
    Vec2 place;              ///< Where on the screen that picture will be by then.
    bool gameStays = false;  ///< The reward game only shrinks, and does not fade.
    double room = 0;         ///< The greatest height that the shrunk game may have; 0 for no bound.
    Callback onLanded;
    Callback onDone;  ///< A moment later.
};

/// A reward game over a fresh draw of prizes, and the giving of the one that is won. Its parent must lie at the origin.
class PrizeShow : public Group {
public:
    PrizeShow() = default;
    /// `onWon` answers with `rain` or with `stick`.
    PrizeShow(Group& parent, LevelEndActivity game, PrizeListener onWon);

    /// Showers the child with the prize; the whole show has faded when `onDone` runs.
    void rain(const PrizeItem& prize, Callback onDone);
    /// Holds the prize up, and flies it into the album under fireworks.
    void stick(const PrizeItem& prize, const StickerDelivery& delivery);

private:
    void addRays();
    void openAlbum(const StickerDelivery& delivery);

    Ref<Group> game_;
    Ref<> play_;  ///< The wheel or the scratch card inside the game.
    Ref<> rays_;
};

}  // namespace plimble
