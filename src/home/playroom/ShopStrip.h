#pragma once

#include <functional>
#include <vector>

#include "engine/display/Group.h"
#include "home/playroom/Catalogue.h"

namespace plimble {

class ShopCard;
class TrackedScene;

/// An item as it leaves its card.
struct Purchase {
    SaleItem item;
    Vec2 onScreen;
    double scale = 1;
};

struct ShopOptions {
    std::vector<SaleItem> items;
    double y = 0;           ///< Of the strip's centre line.
    double thumbScale = 1;  ///< Of the pictures on the cards.
    int balance = 0;
    std::function<void(const Purchase&)> onBuy;  ///< At the end of a purchase's show. Paying is for the receiver.
};

/// The star shop: pages of six cards. One that is closed or removed in the middle of a purchase drops that purchase.
/// Its parent must lie at the origin.
class ShopStrip : public Group {
public:
    ShopStrip() = default;
    ShopStrip(Group& parent, TrackedScene& scene, ShopOptions options);

    /// Fades, and is removed.
    void close();

private:
    void buy(const Ref<ShopCard>& card);
    void handOver(const Ref<ShopCard>& card);

    TrackedScene* scene_ = nullptr;
    ShopOptions options_;
    std::vector<Ref<ShopCard>> cards_;  ///< Those still on offer.
    Owner purchase_{*this};
    bool busy_ = false;
};

namespace saleItemSelectView {

inline Ref<ShopStrip> create(TrackedScene& scene, const Ref<Group>& parent, ShopOptions options) {
    return parent->add<ShopStrip>(scene, std::move(options));
}

}  // namespace saleItemSelectView
}  // namespace plimble
