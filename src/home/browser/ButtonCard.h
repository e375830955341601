#pragma once

#include "home/browser/PackCard.h"

namespace plimble {

/// The card of the tabbed browser. It is taller, with a button at its foot, or a label where there is nothing to do.
class ButtonCard : public PackCard {
public:
    ButtonCard() = default;
    ButtonCard(Group& parent, CardParams params);

private:
    Ref<> addControl(PackOffer offer) override;
    Color levelBadgeColor() const override;
    std::string textOf(PackOffer offer) const;
};

}  // namespace plimble
