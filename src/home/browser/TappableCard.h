#pragma once

#include "home/browser/PackCard.h"

namespace plimble {

/// The card of the section browser. All of it can be tapped, and its control is only a mark.
class TappableCard : public PackCard {
public:
    TappableCard() = default;
    TappableCard(Group& parent, CardParams params);

    /// Clicks and bounces. False while it is still bouncing from the last time.
    bool press();

private:
    Ref<> addControl(PackOffer offer) override;
    Color levelBadgeColor() const override;

    Task bounce_;
};

}  // namespace plimble
