#pragma once

#include <functional>
#include <vector>

#include "app/profiles/ProfilesFile.h"
#include "toolkit/rewards/ItemDropEffect.h"

namespace plimble {

class Random;

enum class PrizeKind { Toy, Fruit, Candy, Sticker, Present, Bulb };

/// Something that a reward game can give.
struct PrizeItem {
    PrizeKind id = PrizeKind::Toy;
    WinItem picture;
    utils::PrizePictures rain;

    /// Toys and stickers are for keeping; the other kinds come by the handful, and can rain.
    bool isKeepsake() const { return id == PrizeKind::Toy || id == PrizeKind::Sticker; }
    /// In the sticker book a bulb is kept, unless the prize before it was.
    bool rainsAfter(bool lastWasSticker) const { return id == PrizeKind::Bulb ? lastWasSticker : !isKeepsake(); }
};

/// Told once, by a reward game, which prize it has given.
using PrizeListener = std::function<void(const PrizeItem&)>;

std::vector<PrizeItem> allPrizes();

/// So many different prizes, and at least one, in random order. None of them is won yet, if enough such are left.
std::vector<PrizeItem> drawPrizes(Random& random, const std::vector<WinItem>& won, int count);

}  // namespace plimble
