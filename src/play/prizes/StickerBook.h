#pragma once

#include <vector>

#include "engine/display/Group.h"
#include "play/prizes/Sticker.h"

namespace plimble {

struct BookOptions {
    bool opensAtEnd = false;
    double spaceAtRight = 0;  ///< Kept free for a button: the cards shrink as far as that takes.
};

/// The stickers that have been won, each on a card, in columns of three on pages that are turned by a swipe. Its parent
/// must lie at the origin.
class StickerBook : public Group {
public:
    StickerBook() = default;
    StickerBook(Group& parent, const BookOptions& options = {});

    /// In the order in which they were won.
    const std::vector<Ref<Sticker>>& stickers() const { return stickers_; }
    /// Where on the screen a card, counted from 0, lies while its page is open.
    Vec2 placeOf(int card) const;

private:
    void layOut(double spaceAtRight);
    void addPaper(const Ref<Group>& page) const;
    void play(const Ref<Sticker>& sticker);

    int columns_ = 1;
    double cardScale_ = 1;
    Vec2 center_;
    std::vector<Ref<Sticker>> stickers_;
};

}  // namespace plimble
